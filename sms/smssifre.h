#pragma once
// The SMS password as tbSMSAyar.sifre keeps it: sealed with a per-user key (libsodium secretbox) as
// "TXS1:" + base64(nonce and box). The key lives in the desktop's secret service when a session bus is set and
// the service answers, else in a key file readable only by the user in the program's config folder. A key is
// used wherever it is found and made only by a save.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace sms {

// One place a key can be kept.
class AnahtarDeposu {
public:
    virtual ~AnahtarDeposu();
    // The key, or nothing when none is stored. cevapVerdi is set false when the store could not be asked.
    virtual std::optional<QByteArray> oku(bool& cevapVerdi) = 0;
    // Stores the key; false when the store did not take it.
    virtual bool yaz(const QByteArray& anahtar) = 0;
};

// The desktop's secret service through QtKeychain; does not answer without a session bus.
std::unique_ptr<AnahtarDeposu> gizliServisDeposu();
// A key file at the path, written readable by the owner only.
std::unique_ptr<AnahtarDeposu> dosyaDeposu(const QString& yol);
// The key file of the program's config folder: <XDG config>/Tarvex/smsanahtar.
QString anahtarDosyasiYolu();

// The two stores in their order; tests put their own in. Null members take the defaults.
void anahtarDepolariniAyarla(std::shared_ptr<AnahtarDeposu> gizliServis, std::shared_ptr<AnahtarDeposu> dosya);

// The stored form's prefix.
inline constexpr const char* muhurOneki = "TXS1:";

// The sealed form of a password for a save: the key found, or a new one stored first. Nothing when no store
// took a new key (the password is then not saved).
std::optional<QString> sifreMuhurle(const QString& sifre);
// The password of a stored value: a value without the prefix is an old plain password and is answered as it
// stands; a sealed one that does not open (no key, another key, damaged) answers the empty text.
QString sifreCoz(const QString& saklanan);

// The bare seal with a given key (32 bytes), and its opening.
QString muhurle(const QString& sifre, const QByteArray& anahtar);
std::optional<QString> muhurAc(const QString& saklanan, const QByteArray& anahtar);

} // namespace sms
