/*
 * Holds the copy lines of a title and the state-code arithmetic behind their marks. The free
 * functions recognise the parts of a code by its sums: for example, 6 is on loan plus lost, and 13
 * is on loan, lost and worn. degistir strips the marks so that a line's text can be compared with
 * a typed code. Every KopyaListesi method works on m_satirlar: adding compares against the
 * stripped lines, the toggles change durum and the marks together, and cikarilabilirMi is asked
 * before cikar.
 */
#include "catalogue/kopyalistesi.h"

#include "platform/db/jetfunctions.h"

#include <cmath>

namespace katalog {

bool oduncKodu(int durum) {
    return durum == 1 || durum == 6 || durum == 8 || durum == 13;
}
bool kayipKodu(int durum) {
    return durum == 5 || durum == 6 || durum == 12 || durum == 13;
}
bool yipranmisKodu(int durum) {
    return durum >= durumYipranmis;
}
bool buDuzenlemedeEklendi(int durum) {
    return durum == 2 || durum == 9;
}

// Gives the sum of the stored parts. For example, on loan and worn give 1 + 7 = 8, and all three
// give 13.
int durumKodu(bool odunc, bool kayip, bool yipranmis) {
    return (odunc ? durumOdunc : 0) + (kayip ? durumKayip : 0) + (yipranmis ? durumYipranmis : 0);
}

QString durumIsaretleri(bool odunc, bool kayip, bool yipranmis) {
    QString isaret;
    if (odunc) isaret += QStringLiteral("(Ö)");
    if (kayip) isaret += QStringLiteral("(K)");
    if (yipranmis) isaret += QStringLiteral("(Y)");
    return isaret;
}

// Whole marks are removed first, then any stray parenthesis. For example, "A12 (Ö)(K)" becomes
// "A12 ", which callers then trim.
QString degistir(const QString& metin) {
    QString sonuc = metin;
    static const QString kelimeler[] = {QStringLiteral("(Ö)"),       QStringLiteral("(K)"),
                                        QStringLiteral("(Y)"),       QStringLiteral("Dışarıda"),
                                        QStringLiteral("Yıpranmış"), QStringLiteral("Kayıp")};
    for (const QString& k : kelimeler)
        sonuc.replace(k, QString(), Qt::CaseInsensitive);
    sonuc.remove(u'(');
    sonuc.remove(u')');
    return sonuc;
}

namespace {

// A number made whole: the nearest whole number, halves to the even neighbour.
double tamSayi(double deger) {
    return std::nearbyint(deger);
}

} // namespace

KopyaListesi::EkleSonucu KopyaListesi::ekle(QString& kod, bool duzenleme) {
    // kod is overwritten with its stripped form, and the caller sees this after the call.
    kod = degistir(kod);
    const QString aranan = kod.trimmed();
    if (aranan.isEmpty()) return EkleSonucu::Bos;
    for (const KopyaSatiri& s : std::as_const(m_satirlar)) {
        if (degistir(s.metin).trimmed() == aranan || s.metin == aranan) return EkleSonucu::ZatenVar;
    }
    // The new line holds the trimmed code without marks. Its id is 0, meaning not stored. In an
    // edit of a stored title, durum 2 marks it as added in this edit.
    m_satirlar.append(KopyaSatiri{aranan, duzenleme ? durumYeni : 0, 0});
    return EkleSonucu::Eklendi;
}

KopyaListesi::SeriSonucu KopyaListesi::seriEkle(const QString& sabit, QString& baslangic, QString& adet, bool duzenleme,
                                                int* eklenen) {
    if (eklenen) *eklenen = 0;
    baslangic = degistir(baslangic);
    adet = degistir(adet);
    if (baslangic.isEmpty()) return SeriSonucu::BaslangicBos;
    if (adet.isEmpty()) return SeriSonucu::AdetBos;
    // Both texts are read as numbers by db::jet::val. The run goes from bas rounded to bas + sayi
    // - 1 rounded. For example, start 98 and count 5 give 98 to 102.
    const double bas = db::jet::val(baslangic);
    const double sayi = db::jet::val(adet);
    const double ilk = tamSayi(bas);
    const double son = tamSayi(bas + sayi - 1);
    // A count of 0 or less makes son smaller than ilk. Nothing is added, yet the result is Eklendi
    // with eklenen at 0.
    if (son < ilk) return SeriSonucu::Eklendi;
    // Checking the bounds before the loop keeps every n within int for the casts below.
    if (ilk < seriEnKucuk || son > seriEnBuyuk) return SeriSonucu::AralikDisi;

    const QString onek = sabit.trimmed();
    const int onceki = static_cast<int>(m_satirlar.size());
    for (int n = static_cast<int>(ilk); n <= static_cast<int>(son); ++n) {
        const QString kod = onek + QString::number(n);
        bool var = false;
        // Only lines that existed before the run are compared, and by their full text. A stored
        // line carrying marks therefore does not block the same code.
        for (int i = 0; i < onceki && !var; ++i)
            var = m_satirlar.at(i).metin == kod;
        if (var) continue;
        m_satirlar.append(KopyaSatiri{kod, duzenleme ? durumYeni : 0, 0});
        if (eklenen) ++*eklenen;
    }
    return SeriSonucu::Eklendi;
}

// secili is a reference. When there is no valid selection and exactly one line, it is set to 0 so
// the caller removes that line. A line on loan (codes 1, 6, 8 or 13) cannot be removed.
KopyaListesi::CikarSonucu KopyaListesi::cikarilabilirMi(int& secili) const {
    if (m_satirlar.isEmpty()) return CikarSonucu::BosListe;
    if (secili < 0 || secili >= sayi()) {
        if (sayi() != 1) return CikarSonucu::SecimYok;
        secili = 0;
    }
    if (oduncKodu(m_satirlar.at(secili).durum)) return CikarSonucu::Oduncte;
    return CikarSonucu::Cikarilabilir;
}

KopyaListesi::IsaretSonucu KopyaListesi::kayipDegistir(int i) {
    KopyaSatiri& s = m_satirlar[i];
    if (buDuzenlemedeEklendi(s.durum)) return IsaretSonucu::YeniSatirKayip;
    // Adding or subtracting 5 flips the lost part and keeps the others. For example, 8 (on loan
    // and worn) becomes 13, and 13 becomes 8 again.
    s.durum = kayipKodu(s.durum) ? s.durum - durumKayip : s.durum + durumKayip;
    if (kayipKodu(s.durum))
        s.metin += QStringLiteral("(K)");
    else
        s.metin.remove(QStringLiteral("(K)"));
    return IsaretSonucu::Degisti;
}

KopyaListesi::IsaretSonucu KopyaListesi::yipranmisDegistir(int i) {
    KopyaSatiri& s = m_satirlar[i];
    // Only 5 and 6 are refused, the lost codes without the worn part. 12 and 13 may still drop
    // their worn part.
    if (s.durum == 5 || s.durum == 6) return IsaretSonucu::KayipSatir;
    s.durum = yipranmisKodu(s.durum) ? s.durum - durumYipranmis : s.durum + durumYipranmis;
    // After the flip, 7, 8 and 9 (worn alone, worn and on loan, worn and added in this edit) get
    // the mark appended. Every other code has "(Y)" removed.
    if (s.durum == 7 || s.durum == 8 || s.durum == 9)
        s.metin += QStringLiteral("(Y)");
    else
        s.metin.remove(QStringLiteral("(Y)"));
    return IsaretSonucu::Degisti;
}

} // namespace katalog
