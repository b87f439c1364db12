/*
 * Builds the SQL and display texts of the cash list: an optional date condition from a
 * widgets::Donem, the list and income-total queries that take it, the formatted counts and
 * amounts, and the Excel layout with its field names. kasaTahsilatToplami runs the total query on
 * core's second shared recordset and closes that connection again.
 */
#include "circulation/kasalistesi.h"

#include "circulation/para.h"
#include "core/veritabani.h"
#include "platform/db/jetfunctions.h"

namespace dolasim {

QString kasaTarihKosulu(const widgets::Donem& donem) {
    // "All periods" gives an empty condition, which both query builders then leave out.
    if (donem.tumu) return QString();
    return QStringLiteral("tarih between ") + core::sqlTarih(donem.baslangic) + QStringLiteral(" and ") +
           core::sqlTarih(donem.bitis);
}

QString kasaListesiSorgusu(const QString& tarihKosulu) {
    QString sql = QStringLiteral("select * from kasa");
    if (!tarihKosulu.isEmpty()) sql += QStringLiteral(" where ") + tarihKosulu;
    return sql;
}

QString kasaToplamSorgusu(const QString& tarihKosulu) {
    QString sql = QStringLiteral("select sum(miktar) as toplam from kasa where ");
    if (!tarihKosulu.isEmpty()) sql += tarihKosulu + QStringLiteral(" and ");
    // Only rows whose girdi is 'Girdi' are summed. With a condition the text reads "... where
    // tarih between X and Y and girdi='Girdi'", and without one "... where girdi='Girdi'".
    return sql + QStringLiteral("girdi='Girdi'");
}

double kasaTahsilatToplami(const QString& tarihKosulu) {
    // The pair is closed whichever way the read ends.
    struct CiftiKapat {
        ~CiftiKapat() { core::baglantiKapat(2); }
    } kapat;
    core::sqlAc2(kasaToplamSorgusu(tarihKosulu), false);
    const QVariant toplam = core::ortakRs2().value(QStringLiteral("toplam"));
    // A NULL sum, meaning no row matched, gives 0; anything else is rounded by paraYuvarla.
    return toplam.isNull() ? 0.0 : paraYuvarla(toplam.toDouble());
}

QString kasaKayitSayisiYazisi(int kayitSayisi) {
    return QStringLiteral("Toplam ") + QString::number(kayitSayisi) + QStringLiteral(" adet kayıt listelendi");
}

QString kasaToplamYazisi(double toplam) {
    // The total's format has no thousands grouping, unlike the per-row "#,##0.00 TL".
    return db::jet::format(toplam, QStringLiteral("0.00 TL")).toString();
}

QString kasaMiktarYazisi(const QVariant& miktar) {
    // An invalid or NULL miktar gives an empty text rather than a formatted zero.
    if (!miktar.isValid() || miktar.isNull()) return QString();
    return db::jet::format(miktar, QStringLiteral("#,##0.00 TL")).toString();
}

widgets::ExcelDuzeni kasaListesiExcelDuzeni() {
    widgets::ExcelDuzeni d;
    d.baslik = QStringLiteral("Kasa Listesi");
    d.siraNoGenislik = 8;
    d.sutunlar = {
        {QStringLiteral("Miktar"), 12, false, QStringLiteral("#,##0.00 TL")},
        {QStringLiteral("Bilgi"), 10, false, QString()},
        {QStringLiteral("Kullanıcı"), 25, true, QString()},
        {QStringLiteral("Tarih"), 15, false, QStringLiteral("dd.mm.yyyy")},
        {QStringLiteral("Açıklama"), 55, true, QString()},
    };
    d.hataKodu = QStringLiteral("KasaExcel002");
    d.yuzde = widgets::YuzdeBicimi::Yuvarla;
    return d;
}

QStringList kasaListesiExcelAlanlari() {
    // Listed in the same order as the column headings of kasaListesiExcelDuzeni.
    return {QStringLiteral("miktar"), QStringLiteral("girdi"), QStringLiteral("tahsileden"), QStringLiteral("tarih"),
            QStringLiteral("bilgi")};
}

} // namespace dolasim
