/*
 * Maps the 31 positional rows of the ayarlar table to the controls that hold them, and moves
 * values between the table and the program. ayarlariOku reads each row's ayar in rowid order.
 * ayarlariYaz first adds any missing rows and then writes captions and values, all inside one
 * transaction. The date and check-box helpers convert the stored text forms of the values.
 */
#include "mainwindow/ayarsatirlari.h"

#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace anapencere {

// The position in this array is the row number in the table, so entries must never be reordered or
// removed. Row 21 is the one entry with no control.
const std::array<AyarSatiri, ayarSatirSayisi>& ayarSatirlari() {
    static const std::array<AyarSatiri, ayarSatirSayisi> satirlar = {{
        {AyarTuru::Metin, "txtAyar(0)"},      {AyarTuru::Metin, "txtAyar(1)"},
        {AyarTuru::Metin, "txtAyar(2)"},      {AyarTuru::Metin, "txtAyar(3)"},
        {AyarTuru::Metin, "txtAyar(4)"},      {AyarTuru::Metin, "txtAyar(5)"},
        {AyarTuru::Metin, "txtAyar(6)"},      {AyarTuru::Metin, "txtAyar(7)"},
        {AyarTuru::Metin, "txtAyar(8)"},      {AyarTuru::Metin, "txtAyar(9)"},
        {AyarTuru::Tarih, "chkDtDonem(10)"},  {AyarTuru::Tarih, "chkDtDonem(11)"},
        {AyarTuru::Isaret, "chkGecikme"},     {AyarTuru::Isaret, "chkAcilis"},
        {AyarTuru::Isaret, "chkUpdate"},      {AyarTuru::Isaret, "chkKapat"},
        {AyarTuru::Isaret, "chkSinif"},       {AyarTuru::Isaret, "ChkVIP(0)"},
        {AyarTuru::Isaret, "ChkVIP(1)"},      {AyarTuru::Metin, "txtAyar(10)"},
        {AyarTuru::Isaret, "chkBloke"},       {AyarTuru::Yok, ""},
        {AyarTuru::Isaret, "chkBarkodKitap"}, {AyarTuru::Isaret, "chkBarkodUye"},
        {AyarTuru::Isaret, "chkKayittar"},    {AyarTuru::Isaret, "chkSureUzat"},
        {AyarTuru::Liste, "cmbBuyukKucuk"},   {AyarTuru::Isaret, "chkOduncVerilmez"},
        {AyarTuru::Isaret, "chkVipProfil"},   {AyarTuru::Klasor, "lblKitapKapakPath"},
        {AyarTuru::Isaret, "chkCokluOdunc"},
    }};
    return satirlar;
}

QString ayarSorgusu() {
    // The table has no key column: the rows keep the order in which they were added.
    return QStringLiteral("select * from ayarlar order by rowid");
}

std::vector<QVariant> ayarlariOku() {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    // The read uses a read-only keyset cursor. Writing is done separately, through ayarlariYaz.
    rs.open(ayarSorgusu(), cn, db::CursorType::Keyset, db::LockType::ReadOnly);
    std::vector<QVariant> degerler;
    degerler.reserve(size_t(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext())
        degerler.push_back(rs.value(QStringLiteral("ayar")));
    return degerler;
}

void ayarlariYaz(const std::array<AyarYazimi, ayarSatirSayisi>& satirlar) {
    core::veritabaniGuncelleme(QStringLiteral("ayarlar"));
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Transaction islem(cn);
    {
        db::Recordset rs;
        rs.open(ayarSorgusu(), cn);
        // With 25 rows present, eksik is 6 and rows captioned ayar2 to ayar7 are added. With 31 or
        // more rows, eksik is zero or negative and nothing is added.
        const int eksik = ayarSatirSayisi - rs.recordCount();
        for (int k = 1; k <= eksik; ++k) {
            rs.addNew();
            rs.setValue(QStringLiteral("ayaradi"), QStringLiteral("ayar") + QString::number(k + 1));
            rs.setValue(QStringLiteral("ayar"), QVariant());
            rs.update();
        }
    }
    db::Recordset rs;
    // The table is reopened so the rows just added are included, in rowid order.
    rs.open(ayarSorgusu(), cn);
    // The loop stops after 31 rows or at the end of the table, whichever comes first.
    for (int i = 0; i < ayarSatirSayisi && !rs.eof(); ++i, rs.moveNext()) {
        const AyarYazimi& yazim = satirlar[size_t(i)];
        // An empty entry, such as row 21, leaves both columns of that row unchanged.
        if (!yazim) continue;
        rs.setValue(QStringLiteral("ayaradi"), yazim->first);
        rs.setValue(QStringLiteral("ayar"), yazim->second);
        rs.update();
    }
    rs.close();
    // The commit comes last, so an error thrown earlier leaves no partial write committed.
    islem.commit();
}

QString ayarTarihMetni(const QDate& tarih) {
    return tarih.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> ayarTarihiOku(const QString& metin) {
    // " 5.9.2019 " splits into 5, 9 and 2019. "5.9" has too few parts and "31.02.2019" is not a
    // valid date, so both give nothing.
    const QStringList parcalar = metin.trimmed().split(u'.');
    if (parcalar.size() != 3) return std::nullopt;
    bool g = false, a = false, y = false;
    const int gun = parcalar[0].trimmed().toInt(&g);
    const int ay = parcalar[1].trimmed().toInt(&a);
    const int yil = parcalar[2].trimmed().toInt(&y);
    if (!g || !a || !y) return std::nullopt;
    const QDate tarih(yil, ay, gun);
    if (!tarih.isValid()) return std::nullopt;
    return tarih;
}

bool ayarIsaretiOku(const QString& metin) {
    // Only "1" ticks the box; "true", "2" and an empty text all leave it unticked.
    return metin.trimmed() == QLatin1String("1");
}

} // namespace anapencere
