// The annex cards Ek-1 (member card) and Ek-5 (book control card), filled from the record windows' boxes.
#include "core/ayarlar.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "platform/report/bellekkaynagi.h"
#include "platform/report/rapor.h"
#include "reports/istekkaynagi.h"
#include "reports/listeraporlari.h"
#include "reports/raporbaglamalari.h"

#include <QWidget>

namespace raporlar {

namespace {

// One row without fields: the card prints once, whatever the window shows.
std::shared_ptr<rapor::BellekKaynagi> tekKart() {
    return std::make_shared<rapor::BellekKaynagi>(QStringList{}, std::vector<QVariantList>{QVariantList{}});
}

// A label text's CR LF line ends as the engine's line breaks.
QString satirlar(QString metin) {
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return metin;
}

void yaz(rapor::Rapor& rapor, const char* etiket, const QString& metin) {
    rapor.kontrol(QStringLiteral("Section2"), QLatin1String(etiket)).metin = satirlar(metin);
}

// The member card's six values (surname, name, class, number, telephone, address) and the Ek-1 text.
void ek1Yaz(rapor::Rapor& rapor, const QStringList& degerler) {
    rapor.setKaynak(tekKart());
    rapor.setYon(rapor::Yon::Varsayilan);
    static const char* const etiketler[] = {"lblSoyad", "lblAdi", "lblSinif", "lblNumara", "lblTelefon", "lblAdres"};
    for (int i = 0; i < 6; ++i)
        yaz(rapor, etiketler[i], u':' + degerler.value(i));
    yaz(rapor, "lblBilgi", core::Ayarlar::txtEk1());
}

// The book card's four values (title, number, inventory number, author) under the institution's name.
void ek5Yaz(rapor::Rapor& rapor, const QStringList& degerler) {
    rapor.setKaynak(tekKart());
    rapor.setYon(rapor::Yon::Varsayilan);
    yaz(rapor, "lblRoduzaviv", core::Ayarlar::txtAyar(0) + QStringLiteral("\r\nKütüphanesi"));
    yaz(rapor, "lblAdi", QStringLiteral(" Kitap Adı:") + degerler.value(0));
    yaz(rapor, "lblKitapNo", QStringLiteral(" Kitap No:") + degerler.value(1));
    yaz(rapor, "lblDNo", QStringLiteral(" Demirbaş No:") + degerler.value(2));
    yaz(rapor, "lblYazar", QStringLiteral(" Yazarı:") + degerler.value(3));
}

// The fields of the one row of the table with this id, read on shared pair 2, which is closed again whatever
// happens; empty texts for a Null field, a Null id, no row or a failed read.
QStringList tekSatir(const QString& tablo, const QVariant& id, const QStringList& alanlar) {
    QStringList sonuc;
    for (int i = 0; i < alanlar.size(); ++i)
        sonuc << QString();
    struct Kapat {
        ~Kapat() { core::baglantiKapat(2); }
    } kapat;
    if (id.isNull()) return sonuc;
    core::sqlAc2(QStringLiteral("select * from %1 where id=?").arg(tablo), false, {id});
    try {
        db::Recordset& rs = core::ortakRs2();
        if (!rs.isOpen() || rs.eof()) return sonuc;
        for (int i = 0; i < alanlar.size(); ++i)
            sonuc[i] = rs.value(alanlar.at(i)).toString();
    } catch (const db::DbError&) {
        for (QString& d : sonuc)
            d.clear();
    }
    return sonuc;
}

} // namespace

bool ek1Bagla(rapor::Rapor& rapor, const QString&) {
    const QWidget* uye = istekPenceresi(QStringLiteral("frmUye"));
    QStringList degerler;
    for (const char* kutu : {"txtSoyadi", "txtAdi", "cmbSinif", "txtNumara", "txtTelefon", "txtAdres"})
        degerler << kutuMetni(uye, QLatin1String(kutu));
    ek1Yaz(rapor, degerler);
    return true;
}

bool ek5Bagla(rapor::Rapor& rapor, const QString&) {
    const QWidget* kitap = istekPenceresi(QStringLiteral("frmKitapKayit"));
    QStringList degerler;
    for (const char* kutu : {"txtKitapAdi", "txtBarkod", "txtDno", "cmbYazar"})
        degerler << kutuMetni(kitap, QLatin1String(kutu));
    ek5Yaz(rapor, degerler);
    return true;
}

void ek1ListedenBagla(rapor::Rapor& rapor, const QVariant& uyeId) {
    ek1Yaz(rapor, tekSatir(QStringLiteral("uye"), uyeId, {"soyadi", "ad", "sinif", "numara", "telefon", "adres"}));
}

void ek5ListedenBagla(rapor::Rapor& rapor, const QVariant& kitapId) {
    ek5Yaz(rapor, tekSatir(QStringLiteral("kitap"), kitapId, {"adi", "barkod", "demirbas", "yazari"}));
}

} // namespace raporlar
