/*
 * Holds the book and member field tables as static arrays of a title and a kind code. From them it
 * derives the titles, sizes, error texts and cell conversions of the two imports. Every lookup
 * goes through alan, which turns a 1-based field number into a table entry, so a number out of
 * range yields an empty title and size 0. Text cells pass through kitapMetni or metinKes, yes/no
 * and gender cells through donustur, and gosterim renders stored texts for the failed-rows list.
 */
#include "excelimport/aktarmaalanlari.h"

#include "core/metin.h"
#include "platform/db/turkish.h"

namespace excelaktarma {
namespace {

struct Alan {
    const char16_t* baslik;
    int boyut;
};

// Entry n-1 is field n; these 15 entries and the 11 member entries must match alanSayisi, which is
// the only bound alan checks.
constexpr Alan kitapAlanlari[] = {
    {u"Barkod", -3},           {u"Kitap Adı", 255},          {u"ISBN", 30},
    {u"Türü", 50},             {u"Yazarı", 40},              {u"Yayın Evi", 50},
    {u"Basım Yılı", 0},        {u"Demirbaş Numarası", 20},   {u"Bulunduğu Dolap", 50},
    {u"Adeti", 0},             {u"Sayfa Sayısı", 0},         {u"Fotokopiye Verilemez", -1},
    {u"Ödünç Verilemez", -1},  {u"VIP Üyeler Alabilir", -1}, {u"Açıklama", -2},
};

constexpr Alan uyeAlanlari[] = {
    {u"TC Kimlik No", 11}, {u"Numarası", 10},      {u"Adı", 30},     {u"Soyadı", 30},
    {u"Cinsiyeti", -2},    {u"Sınıfı", 10},        {u"Üyelik Bitişi", -2}, {u"Süresiz Üye", -1},
    {u"VIP Üye", -1},      {u"Aktif Üye", -1},     {u"Bloke", -1},
};

const Alan* alan(Tur tur, int alanNo) {
    if (alanNo < 1 || alanNo > alanSayisi(tur)) return nullptr;
    return tur == Tur::Kitap ? &kitapAlanlari[alanNo - 1] : &uyeAlanlari[alanNo - 1];
}

// Joins prefix, size and tail: prefix "ISBN Alanı " with 30 gives "ISBN Alanı 30 karakterden daha
// uzun olduğu için kaydedilemedi".
QString uzunluk(const char16_t* onek, int boyut) {
    return QString::fromUtf16(onek) + QString::number(boyut) +
           QStringLiteral(" karakterden daha uzun olduğu için kaydedilemedi");
}

bool listede(const QString& buyuk, std::initializer_list<const char16_t*> kelimeler) {
    for (const char16_t* k : kelimeler)
        if (buyuk == QString::fromUtf16(k)) return true;
    return false;
}

} // namespace

int alanSayisi(Tur tur) {
    return tur == Tur::Kitap ? 15 : 11;
}

QString alanBasliklari(Tur tur, int siraNo) {
    const Alan* a = alan(tur, siraNo);
    return a ? QString::fromUtf16(a->baslik) : QString();
}

int boyut(Tur tur, int alanNo) {
    const Alan* a = alan(tur, alanNo);
    return a ? a->boyut : 0;
}

int anahtarAlan(Tur tur) {
    // Counted from 0, unlike alan: book 0 is Barkod (field 1), member 1 is Numarası (field 2).
    return tur == Tur::Kitap ? 0 : 1;
}

QString hataMesaj(Tur tur, int hatakodu) {
    // Checked before the import kind, so code 99 means the same for both. The length codes are the
    // field's index from 0, so book code 2 is ISBN, field 3, of size 30.
    if (hatakodu == kodYazilamadi) return QStringLiteral("Veritabanına yazılamadığı için kaydedilemedi");
    if (tur == Tur::Kitap) {
        switch (hatakodu) {
        case 0: return QStringLiteral("Aynı Barkoda sahip başka bir kayıt mevcut olduğu için kaydedilemedi");
        case 10: return QStringLiteral("Aynı İsme sahip başka bir kayıt mevcut olduğu için kaydedilemedi");
        case 1: return uzunluk(u"Kitap Adı Alanı ", 255);
        case 2: return uzunluk(u"ISBN Alanı ", 30);
        case 3: return uzunluk(u"Kitap Türü Alanı ", 50);
        case 4: return uzunluk(u"Kitap Yazarı Alanı ", 40);
        case 5: return uzunluk(u"Kitap Yayınevi Alanı ", 50);
        case 7: return uzunluk(u"Demirbaş Numarası Alanı ", 20);
        case 8: return uzunluk(u"Kitabın Bulunduğu Dolap Alanı ", 50);
        default: return QString();
        }
    }
    switch (hatakodu) {
    case 0: return uzunluk(u"TC Kimlik Numarası Alanı ", 11);
    case 1: return uzunluk(u"Üye Numarası Alanı ", 10);
    case 2: return uzunluk(u"Üye Adı Alanı ", 30);
    case 3: return uzunluk(u"Üye Soyadı Alanı", 30);
    case 5: return uzunluk(u"Üye Sınıfı Alanı ", 10);
    case 6: return QStringLiteral("Üyelik Bitiş Tarihi  Alanı geçerli bir tarih olmadığı için kaydedilemedi");
    case 20: return QStringLiteral("Aynı Numaraya sahip başka bir üye mevcut olduğu için kaydedilemedi");
    case 21: return QStringLiteral("TC Kimlik Numarası 11 haneden küçük olduğu için kaydedilemedi");
    case 22:
        return QStringLiteral("Aynı TC Kimlik Numarasına sahip başka bir üye mevcut olduğu için kaydedilemedi");
    case 23: return QStringLiteral("Üye Numarası boş olduğu için kaydedilemedi");
    case 41:
        return QStringLiteral("TC Kimlik Numarası 11 haneden küçük olduğu ve Aynı Numaraya sahip başka bir üye mevcut "
                              "olduğu için kaydedilemedi");
    case 42:
        return QStringLiteral("Aynı TC Kimlik Numarasına ve Aynı Üye Numarasına sahip başka bir üye mevcut olduğu "
                              "için kaydedilemedi");
    default: return QString();
    }
}

QString metinKes(Tur tur, const QString& gelen, int alanNo, int harfModu) {
    QString metin = gelen.trimmed();
    const int n = boyut(tur, alanNo);
    // Only positive sizes cut: a member name of 35 characters keeps its first 30, while number,
    // yes/no and special fields keep any length.
    if (n > 0 && metin.size() > n) metin.truncate(n);
    if (tur == Tur::Uye && metin.isEmpty()) metin = QStringLiteral("YOK");
    return core::harfDonustur(metin, harfModu);
}

QString kitapMetni(const QString& gelen, int alanNo, int harfModu) {
    const QString metin = gelen.trimmed();
    // An empty cell becomes "--YOK--" before metinKes runs, so the member-only "YOK" rule never
    // applies to books.
    const QString donmus = metin.isEmpty() ? QStringLiteral("--YOK--") : db::turkish::upper(metin);
    return metinKes(Tur::Kitap, donmus, alanNo, harfModu);
}

bool evetMi(const QString& gelen) {
    return listede(db::turkish::upper(gelen.trimmed()),
                   {u"EVET", u"X", u"E", u"Y", u"1", u"YES", u"DOĞRU", u"D", u"VERİLEMEZ"});
}

bool bayanMi(const QString& gelen) {
    return listede(db::turkish::upper(gelen.trimmed()), {u"B", u"BAYAN", u"KIZ", u"K"});
}

QString donustur(Tur tur, int alanNo, const QString& gelen) {
    const int k = boyut(tur, alanNo);
    // Only -1 fields use the yes words; -2 goes through bayanMi for the member import alone (all
    // its -2 fields, the date one too), and any other case gives "Hayır".
    const bool evet = k == -1 ? evetMi(gelen) : (k == -2 && tur == Tur::Uye && bayanMi(gelen));
    return evet ? QStringLiteral("Evet") : QStringLiteral("Hayır");
}

QString gosterim(Tur tur, int alanNo, const QString& metin) {
    const int k = boyut(tur, alanNo);
    if (k == -1) {
        // Unlike evetMi, this list lacks VERİLEMEZ and the text is not trimmed, so a stored "Evet"
        // shows as Evet while " E" shows as Hayır.
        const bool evet = listede(db::turkish::upper(metin), {u"X", u"E", u"Y", u"1", u"EVET", u"YES", u"DOĞRU", u"D"});
        return evet ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    }
    // An empty number shows 0, an empty sized text "--YOK--", and the -2 and -3 kinds stay empty.
    if (!metin.isEmpty()) return metin;
    if (k == 0) return QStringLiteral("0");
    if (k > 0) return QStringLiteral("--YOK--");
    return metin;
}

} // namespace excelaktarma
