/*
 * UyeKartListesi keeps the card work list in m_satirlar, plus m_baskimiktar, the sum of the
 * quantities of ticked rows. Each mutator keeps that sum in step and reports through bildir with a
 * change kind and a 1-based row (0 for the whole list). listeyeekle checks the number and
 * quantity, merges a repeat into its existing row by barcode, and otherwise looks the member up
 * through m_bulucu or the database. kartlar expands the ticked rows by quantity to pick the rows
 * for one page, and kartToplami turns the ticked total into a page count.
 */
#include "membercards/uyekartlistesi.h"

#include "core/metin.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/recordset.h"

#include <cmath>
#include <limits>

namespace uyekartlari {

namespace {

// This placeholder fills every text cell of a blank card row.
const QString bosHucre = QStringLiteral("-------");

} // namespace

ListeSatiri ListeSatiri::bos(int miktar) {
    ListeSatiri s;
    s.id = QStringLiteral("0");
    s.numara = s.tckimlik = s.barkod = s.ad = s.soyadi = s.sinif = bosHucre;
    s.miktar = miktar;
    return s;
}

int UyeKartListesi::sira(int sirasi) {
    // Maps a hucre field number to its column in basliklar and genislikler: 1 (barkod) goes to 3,
    // "Barkod(Üye no)", and 9 (tckimlik) goes to 2, "Tc Kimlik". Numbers outside 1..9 give -1.
    static const int harita[] = {-1, 3, 4, 5, 6, 7, 1, 8, 9, 2};
    return sirasi >= 1 && sirasi <= 9 ? harita[sirasi] : -1;
}

QStringList UyeKartListesi::basliklar(const QString& sinifBasligi) {
    return {QStringLiteral("id"),  QStringLiteral("boş"),    QStringLiteral("Tc Kimlik"),   QStringLiteral("Barkod(Üye no)"),
            QStringLiteral("Adı"), QStringLiteral("Soyadı"), sinifBasligi,                  QStringLiteral("Baskı Adeti"),
            QStringLiteral("Seç"), QStringLiteral("Sil")};
}

QVector<int> UyeKartListesi::genislikler() {
    return {0, 0, 1600, 1600, 2000, 2000, 1500, 1100, 450, 450};
}

QString UyeKartListesi::barkodyap(const QString& gelen) {
    // Zeros are added on the left up to 13 characters after cleaning and trimming, so "123"
    // becomes "0000000000123". Text of 13 or more characters is kept as it is.
    const QString temiz = core::sqlTemizle(gelen).trimmed();
    return temiz.size() >= 13 ? temiz : temiz.rightJustified(13, u'0');
}

QString UyeKartListesi::degerMetni(const QString& metin) {
    // Whole values under 1e15 are printed through qint64 without a fraction: "00123" gives "123".
    // Other values go through db::jet::toText.
    const double v = db::jet::val(metin);
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(static_cast<qint64>(v));
    return db::jet::toText(v);
}

int UyeKartListesi::miktarDegeri(const QString& metin) {
    // The value is truncated and then clamped to the int range: "3.9" gives 3, and "-2" gives -2
    // (which listeyeekle then refuses).
    const double v = std::trunc(db::jet::val(metin));
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::optional<int> UyeKartListesi::miktarCevabi(const QString& cevap) {
    const QString t = cevap.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Only bare digits pass, so "+3", "-1" and "2.5" are refused. "0" and numbers too large for
    // int also give nullopt.
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 1) return std::nullopt;
    return n;
}

std::optional<ListeSatiri> UyeKartListesi::veritabanindaBul(const QString& kirpik, const QString& dolgulu,
                                                            const QString& deger) {
    // One connection serves every lookup while the program database stays the same.
    static db::Connection cn;
    static QString acik;
    const QString cumle = core::baglantiCumlesi();
    if (!cn.isOpen() || acik != cumle) {
        if (cn.isOpen()) cn.close();
        // acik is cleared before opening. If open throws, the stored sentence no longer matches,
        // so the next lookup tries to open again.
        acik.clear();
        cn.open(cumle);
        acik = cumle;
    }
    db::Recordset rs;
    // The member is matched by the trimmed, zero-padded or value form of the number. If several
    // live members match, the lowest id wins.
    rs.open(QStringLiteral("select top 1 id, numara, tckimlik, ad, soyadi, sinif from uye "
                           "where silindi=false and arsiv=false and numara in (?,?,?) order by id"),
            cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, {kirpik, dolgulu, deger});
    if (rs.eof()) return std::nullopt;
    // A field that cannot be read leaves its cell empty.
    auto alan = [&rs](const char* ad) {
        const QVariant v = rs.value(QString::fromLatin1(ad));
        return v.isNull() ? QString() : v.toString();
    };
    ListeSatiri s;
    s.id = alan("id");
    s.numara = alan("numara");
    s.tckimlik = alan("tckimlik");
    // The barcode is built from the stored numara, not from the text the user typed.
    s.barkod = barkodyap(s.numara);
    s.ad = alan("ad");
    s.soyadi = alan("soyadi");
    s.sinif = alan("sinif");
    return s;
}

QString UyeKartListesi::hucre(int r, int sirasi) const {
    const ListeSatiri& s = satir(r);
    switch (sirasi) {
    case 1: return s.barkod;
    case 2: return s.ad;
    case 3: return s.soyadi;
    case 4: return s.sinif;
    case 5: return QString::number(s.miktar);
    case 6: return s.numara;
    case 7: return s.isaretli ? QStringLiteral("R") : QStringLiteral("\u00A3");
    case 8: return QStringLiteral("Sil");
    case 9: return s.tckimlik;
    default: return {};
    }
}

EklemeSonucu UyeKartListesi::listeyeekle(const QString& numara, const QString& miktarMetni, bool bosKart) {
    // A number of blanks only is no number.
    if (numara.trimmed().isEmpty() && !bosKart) return EklemeSonucu::NumaraYok;
    // A negative quantity reads as a number too; only 1 and more prints anything.
    const int q = miktarDegeri(miktarMetni);
    if (q < 1) return EklemeSonucu::MiktarYok;
    if (bosKart) {
        listeEkle(ListeSatiri::bos(q));
        return EklemeSonucu::Eklendi;
    }
    // The number being added must fit a barcode: its value at most 10 digits.
    const QString deger = degerMetni(numara);
    // The minus sign is not counted: "-123" has 3 digits, while "12345678901" has 11 and is
    // refused.
    if (QString(deger).remove(u'-').size() > 10) return EklemeSonucu::NumaraUzun;
    // Pads to 13 with zeros before trimming, so "123" gives "0000000000123". The duplicate check
    // below uses both this form and the trimmed form.
    const QString dolgulu = (numara.size() >= 13 ? numara : numara.rightJustified(13, u'0')).trimmed();
    const QString kirpik = numara.trimmed();

    // A repeat adds its quantity to the first row whose barcode matches. The row's tick is left as
    // it is, and miktarYaz changes the total only for a ticked row.
    for (int r = 1; r <= satirSayisi(); ++r) {
        const QString& barkod = m_satirlar.at(r - 1).barkod;
        if (barkod == dolgulu || barkod == kirpik) {
            miktarYaz(r, m_satirlar.at(r - 1).miktar + q);
            return EklemeSonucu::MiktarArtti;
        }
    }

    std::optional<ListeSatiri> bulunan;
    try {
        // A set m_bulucu replaces the database lookup entirely.
        bulunan = m_bulucu ? m_bulucu(kirpik, dolgulu, deger) : veritabanindaBul(kirpik, dolgulu, deger);
    } catch (const std::exception&) {
        return EklemeSonucu::Hata;
    }
    if (!bulunan) return EklemeSonucu::Bulunamadi;
    ListeSatiri s = *bulunan;
    s.miktar = q;
    // New member rows start ticked, so listeEkle adds their quantity to the print total.
    s.isaretli = true;
    listeEkle(s);
    return EklemeSonucu::Eklendi;
}

void UyeKartListesi::listeEkle(const ListeSatiri& satir) {
    m_satirlar.append(satir);
    if (satir.isaretli) m_baskimiktar += satir.miktar;
    bildir(Degisim::Eklendi, satirSayisi());
}

void UyeKartListesi::cikar(int r) {
    if (r < 1 || r > satirSayisi()) return;
    if (m_satirlar.at(r - 1).isaretli) m_baskimiktar -= m_satirlar.at(r - 1).miktar;
    m_satirlar.removeAt(r - 1);
    // Once the last row is gone, the total is reset to exactly 0.
    if (m_satirlar.isEmpty()) m_baskimiktar = 0;
    bildir(Degisim::Yenilendi, r);
}

void UyeKartListesi::temizle() {
    m_satirlar.clear();
    m_baskimiktar = 0;
    bildir(Degisim::Yenilendi, 0);
}

void UyeKartListesi::isaretDegistir(int r) {
    if (r < 1 || r > satirSayisi()) return;
    ListeSatiri& s = m_satirlar[r - 1];
    s.isaretli = !s.isaretli;
    // A row that becomes ticked adds its quantity to the total; one that becomes unticked
    // subtracts it.
    m_baskimiktar += s.isaretli ? s.miktar : -s.miktar;
    bildir(Degisim::Degisti, r);
}

void UyeKartListesi::tumunuIsaretle(bool isaret) {
    if (m_satirlar.isEmpty()) return;
    // The total is rebuilt from scratch: the sum of all quantities when ticking, 0 when unticking.
    m_baskimiktar = 0;
    for (ListeSatiri& s : m_satirlar) {
        s.isaretli = isaret;
        if (isaret) m_baskimiktar += s.miktar;
    }
    bildir(Degisim::Yenilendi, 0);
}

void UyeKartListesi::miktarYaz(int r, int miktar) {
    if (r < 1 || r > satirSayisi()) return;
    ListeSatiri& s = m_satirlar[r - 1];
    // Only a ticked row changes the total, by the difference: a quantity going from 2 to 5 adds 3.
    if (s.isaretli) m_baskimiktar += miktar - s.miktar;
    s.miktar = miktar;
    bildir(Degisim::Degisti, r);
}

void UyeKartListesi::metinYaz(int r, int sirasi, const QString& metin) {
    if (r < 1 || r > satirSayisi()) return;
    ListeSatiri& s = m_satirlar[r - 1];
    // Only fields 2 (ad), 3 (soyadi) and 4 (sinif) can be written. Any other field number is
    // ignored with no notice.
    QString* hedef = sirasi == 2 ? &s.ad : sirasi == 3 ? &s.soyadi : sirasi == 4 ? &s.sinif : nullptr;
    if (!hedef) return;
    *hedef = metin;
    bildir(Degisim::Degisti, r);
}

bool UyeKartListesi::yerDegistir(int r) {
    // Swaps row r with row r + 1. The last row has no row below it, so it answers false.
    if (r < 1 || r >= satirSayisi()) return false;
    m_satirlar.swapItemsAt(r - 1, r);
    bildir(Degisim::Yenilendi, r);
    return true;
}

// Numbers the cards of ticked rows from 1, repeating each row quantity times, and returns the row
// of each card from ilk on, at most adet of them. Example: ticked rows 1 (quantity 2) and 2
// (quantity 3) with ilk 3 and adet 2 give [2, 2].
QVector<int> UyeKartListesi::kartlar(int ilk, int adet) const {
    QVector<int> sonuc;
    if (adet <= 0) return sonuc;
    qint64 j = 0;
    for (int r = 1; r <= satirSayisi(); ++r) {
        const ListeSatiri& s = m_satirlar.at(r - 1);
        if (!s.isaretli || s.miktar <= 0) continue;
        // Cards of earlier pages are counted without going through them one by one.
        if (j + s.miktar < ilk) {
            j += s.miktar;
            continue;
        }
        for (int k = 0; k < s.miktar; ++k) {
            ++j;
            if (j < ilk) continue;
            sonuc.append(r);
            if (sonuc.size() == adet) return sonuc;
        }
    }
    return sonuc;
}

KartToplami kartToplami(int baskimiktar, bool tekYuz) {
    KartToplami t;
    // A page holds 12 cards when only one side is printed, and 6 when front and back are both
    // printed.
    t.sayfadaKart = tekYuz ? 12 : 6;
    // This is the page count rounded up, with at least 1: 13 one-sided cards give 2 pages, and a
    // total of 0 still gives 1.
    t.sayfaSayisi = baskimiktar <= t.sayfadaKart ? 1 : (baskimiktar + t.sayfadaKart - 1) / t.sayfadaKart;
    t.metin = QStringLiteral("Toplam %1 Adet Kimlik Kartı %2 sayfada yazdırılacak").arg(baskimiktar).arg(t.sayfaSayisi);
    return t;
}

} // namespace uyekartlari
