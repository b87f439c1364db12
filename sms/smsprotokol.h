#pragma once
// The SMS provider's web interface: the account query (GET), the sender-title list and the send (two POSTs
// carrying a small XML document in the form field "data"), the preparation of a message, the reading of the
// answers and the message-count and price rule. Plain functions; the windows call them.
//
// Every value that goes out is encoded so that it keeps its meaning: the account query's values are
// percent-encoded in its URL; in the POST bodies every value is XML-escaped and the whole XML form-encoded, so
// no name, title or message can add elements or recipients or cut the field. Requests run through
// platform::Http with the installation's network timeout. Nothing is retried, logged or kept.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sms {

// The provider's base address (the installation setting SmsAdresi, ending in "/"; empty when unset).
QString smsAdres();
// The provider's support telephone number (SmsDestekTelefonu).
QString smsDestekTelefonu();

// The path of each request under smsAdres().
inline constexpr const char* hesapYolu = "panel/kullanicibilgi.php";
inline constexpr const char* originatorYolu = "panel/orjinatorapi.php";
inline constexpr const char* gonderimYolu = "panel/smsgonderpost.php";

// The transport: sends one request and answers the provider's text, or nothing when no answer came. Tests may
// replace it; the default runs platform::Http (GET when the body is null, else a form POST).
using Tasiyici = std::function<std::optional<QString>(const QString& url, const QByteArray* govde)>;
Tasiyici tasiyiciAyarla(Tasiyici tasiyici); // an empty one restores the default; answers the previous one

// Reads a URL as text (GET); empty on any failure.
QString UrlOku(const QString& url);
// POSTs the body with Content-Type application/x-www-form-urlencoded; the answer text, "hata" when no answer
// came.
QString postGonder(const QString& url, const QByteArray& govde);

// The account query's URL for a user name and password (both trimmed and percent-encoded).
QString hesapSorguAdresi(const QString& kullaniciAdi, const QString& sifre);
// The body of the sender-title request for the process-wide account (the values trimmed).
QByteArray originatorVerisi();
// The body of a send request: "data=" and the form-encoded "<sms>...</sms>" with the seven values escaped.
QByteArray smsGonderimVerisi(const QString& kno, const QString& kulad, const QString& sifre, const QString& tur,
                             const QString& gonderen, const QString& mesaj, const QString& numaralar);

// An answer with its tags removed, its entities turned back, blanks trimmed and leading line breaks removed.
QString etiketTemizle(QString metin);
// The text between the first start marker and the first end marker at or after it (both found without regard
// to case), with every occurrence of the start marker removed; nothing when a marker is missing.
std::optional<QString> degerAl(const QString& metin, const QString& baslangic, const QString& bitis);
// "SMS Başarı ile gönderildi" when the send answer holds ":Gonderildi" (any case), else the empty text.
QString gonderimSonucu(const QString& cevap);
// The twelve Turkish letters folded to plain ones, then every CR and LF removed.
QString smsMetniHazirla(QString mesaj);

// The recipients of the single-send window's numbers box, joined by ",": the box split into lines at LF or
// CR LF; of each line one leading "0" dropped and, when more than 9 characters remain, the first 10 kept. When
// no line gives a number, telefonDuzenle of the whole text (possibly empty).
QString numaraListesi(const QString& kutu);

// The message count of a text of n characters: n / 160, plus 1 when a remainder is left.
int mesajSayisi(qsizetype n);
// "[n]- Mesaj:count" for the counted text.
QString uzunlukMetni(const QString& sayilan);
// "Toplam Fiyat:" and count × unit price as "#0.000 TL".
QString fiyatMetni(int adet, double birimFiyat);
// A price as "#0.000 TL": three decimals with the Turkish decimal comma, then " TL".
QString fiyatBicimi(double fiyat);

// The account answer (after etiketTemizle) as the three account labels read it.
struct HesapCevabi {
    enum class Durum {
        Tamam,      // unit price, balance and count read
        Bos,        // no answer came
        Bilinmiyor, // the provider knows no such user or password
        Bozuk       // a marker missing, a value that is no number, or a unit price of zero
    };
    Durum durum = Durum::Bos;
    QString fiyatMetni;  // the caption of lblSMSFiyat (also when a later step failed)
    QString bakiyeMetni; // the caption of lblBakiye (also when only the numbers failed)
    float birimFiyat = 0;
    float bakiye = 0;
    qint64 kalanSms = 0;
};
HesapCevabi hesapCevabiOku(const QString& temizCevap);

// The sender-title answer.
struct OriginatorCevabi {
    enum class Durum {
        Liste,      // the titles (possibly none: no answer, or an answer without titles)
        BosListe,   // exactly "<orginatorler></orginatorler>": the account has no titles
        Bilinmiyor  // the provider does not know the account
    };
    Durum durum = Durum::Liste;
    QStringList basliklar;
};
OriginatorCevabi originatorCevabiOku(const QString& cevap);

} // namespace sms
