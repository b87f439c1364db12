/*
 * Reads sheet cells as text in one fixed way and runs an import row by row, where a subclass's
 * isle() handles each row and the base class keeps the row cursor and the counts. The constructor
 * sizes the column map to the field count and puts the cursor on the first data row. baslat()
 * opens the connection before satirIsle() is called repeatedly. SutunDegerleri turns collected
 * column names into parameterised insert and update statements.
 */
#include "excelimport/aktarmacalismasi.h"

#include "core/veritabani.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/excel/sayibicimi.h"

namespace excelaktarma {

// An error cell gives nullopt so callers can tell it apart from an empty cell, which gives an
// empty string.
std::optional<QString> hucreMetni(const platform::ExcelHucre& hucre) {
    using Tur = platform::ExcelHucre::Tur;
    switch (hucre.tur) {
    case Tur::Bos: return QString();
    case Tur::Metin: return hucre.metin;
    case Tur::Sayi: return platform::SayiBicimi::genel(hucre.deger.toDouble());
    case Tur::Tarih: return platform::SayiBicimi::tarihMetni(hucre.deger.toDateTime());
    case Tur::Mantiksal: return hucre.deger.toBool() ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
    case Tur::Hata: return std::nullopt;
    }
    // Reached only for a type value outside the listed cases, which is treated like an error
    // value.
    return std::nullopt;
}

QString gorunenMetin(const platform::ExcelHucre& hucre) {
    // For an error value it falls back to the text stored in the cell.
    return hucreMetni(hucre).value_or(hucre.metin);
}

AktarmaCalismasi::AktarmaCalismasi(Tur tur, const platform::ExcelOkuyucu& okuyucu, const AktarmaAyarlari& ayarlar)
    : m_tur(tur), m_okuyucu(okuyucu), m_ayarlar(ayarlar) {
    // resize pads with zeros or drops extra entries, so the map has exactly one entry per field.
    m_ayarlar.sutunlar.resize(alanSayisi(tur));
    // Example: start row 3 with headings gives first data row 4.
    m_satir = m_ayarlar.ilkVeriSatiri();
}

AktarmaCalismasi::~AktarmaCalismasi() = default;

void AktarmaCalismasi::baslat() {
    // An empty connection string falls back to core::baglantiCumlesi().
    m_cn.open(m_ayarlar.baglanti.isEmpty() ? core::baglantiCumlesi() : m_ayarlar.baglanti);
}

const platform::ExcelHucre& AktarmaCalismasi::hucre(int alanNo) const {
    // value() yields 0 for a field number outside the map. The cell is kept in m_hucre so the
    // returned reference stays valid until the next call overwrites it.
    m_hucre = m_okuyucu.hucre(m_satir, m_ayarlar.sutunlar.value(alanNo - 1));
    return m_hucre;
}

SatirSonucu AktarmaCalismasi::satirIsle() {
    SatirSonucu s = isle();
    s.satir = m_satir;
    // A Son result leaves the counters and the cursor unchanged, so a further call rereads the
    // same row.
    if (s.durum == SatirSonucu::Son) return s;
    ++m_okunan;
    if (s.durum == SatirSonucu::Kaydedildi)
        ++m_kaydedilen;
    else
        ++m_basarisiz;
    ++m_satir;
    return s;
}

QStringList AktarmaCalismasi::listeMetinleri(int satir) const {
    QStringList metinler;
    for (int f = 1; f <= alanSayisi(m_tur); ++f)
        metinler << gosterim(m_tur, f, gorunenMetin(m_okuyucu.hucre(satir, m_ayarlar.sutunlar.value(f - 1))));
    return metinler;
}

QString SutunDegerleri::ekleme(const QString& tablo) const {
    QStringList yerler;
    // One placeholder per column; the values bind in degerler order.
    for (int i = 0; i < sutunlar.size(); ++i)
        yerler << QStringLiteral("?");
    return QStringLiteral("insert into ") + tablo + QStringLiteral(" (") + sutunlar.join(QStringLiteral(", ")) +
           QStringLiteral(") values (") + yerler.join(QStringLiteral(", ")) + u')';
}

QString SutunDegerleri::guncelleme(const QString& tablo) const {
    // Example: columns a and b give "update t set a=?, b=? where id=?".
    return QStringLiteral("update ") + tablo + QStringLiteral(" set ") + sutunlar.join(QStringLiteral("=?, ")) +
           QStringLiteral("=? where id=?");
}

} // namespace excelaktarma
