/*
 * Seals and opens the stored SMS password with libsodium secretbox, and finds or makes the key
 * that does it. Two key stores, the desktop secret service through QtKeychain and an owner-only
 * key file, are created lazily into one shared pair that tests can replace. anahtarBul asks the
 * service first and the file second. A new key is made only in sifreMuhurle, when neither store
 * holds one. Keychain jobs are asynchronous, so isiBekle runs each in a local event loop with a
 * time limit.
 */
#include "sms/smssifre.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace sms {

namespace {

const QString servisAdi = QStringLiteral("TarvexRorovuvav");
const QString anahtarAdi = QStringLiteral("smsSifreAnahtari");
const int servisSuresiMs = 5000;

bool sodiumHazir() {
    // sodium_init answers 0 or 1 on success and -1 on failure; the result is computed once and
    // kept.
    static const bool hazir = sodium_init() >= 0;
    return hazir;
}

bool gecerliAnahtar(const QByteArray& a) {
    return a.size() == crypto_secretbox_KEYBYTES;
}

// Runs a keychain job (which deletes itself when done) to its end in a local loop; false when it did not finish
// in time. veri receives what a read job read.
bool isiBekle(QKeychain::Job* is, QKeychain::Error& hata, QByteArray* veri = nullptr) {
    // The finished handler writes into shared values and is tied to dongu. It is therefore
    // disconnected when this frame ends, so a job finishing after the timeout cannot reach the
    // gone loop.
    auto bitti = std::make_shared<bool>(false);
    auto sonuc = std::make_shared<QKeychain::Error>(QKeychain::OtherError);
    auto okunan = std::make_shared<QByteArray>();
    QEventLoop dongu;
    QObject::connect(is, &QKeychain::Job::finished, &dongu, [bitti, sonuc, okunan, &dongu](QKeychain::Job* j) {
        *bitti = true;
        *sonuc = j->error();
        if (auto* oku = qobject_cast<QKeychain::ReadPasswordJob*>(j)) *okunan = oku->binaryData();
        dongu.quit();
    });
    QTimer::singleShot(servisSuresiMs, &dongu, &QEventLoop::quit);
    // The job starts only after the handler and timer are set; if it finishes during start(),
    // bitti is already true and the loop is not entered.
    is->start();
    if (!*bitti) dongu.exec(QEventLoop::ExcludeUserInputEvents);
    hata = *sonuc;
    if (veri) *veri = *okunan;
    return *bitti;
}

class GizliServis : public AnahtarDeposu {
public:
    std::optional<QByteArray> oku(bool& cevapVerdi) override {
        cevapVerdi = false;
        // Without a session bus no job is started, and the store reports that it could not be
        // asked.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return std::nullopt;
        auto* is = new QKeychain::ReadPasswordJob(servisAdi);
        is->setKey(anahtarAdi);
        QKeychain::Error hata = QKeychain::OtherError;
        QByteArray a;
        if (!isiBekle(is, hata, &a)) return std::nullopt;
        // A missing entry is a real answer with no key; any other error counts as not answered.
        if (hata == QKeychain::EntryNotFound) {
            cevapVerdi = true;
            return std::nullopt;
        }
        if (hata != QKeychain::NoError) return std::nullopt;
        cevapVerdi = true;
        return gecerliAnahtar(a) ? std::optional<QByteArray>(a) : std::nullopt;
    }
    bool yaz(const QByteArray& anahtar) override {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
        auto* is = new QKeychain::WritePasswordJob(servisAdi);
        is->setKey(anahtarAdi);
        is->setBinaryData(anahtar);
        QKeychain::Error hata = QKeychain::OtherError;
        return isiBekle(is, hata) && hata == QKeychain::NoError;
    }
};

class AnahtarDosyasi : public AnahtarDeposu {
public:
    explicit AnahtarDosyasi(QString yol) : m_yol(std::move(yol)) {}
    std::optional<QByteArray> oku(bool& cevapVerdi) override {
        // The file store always counts as answered. A missing or unreadable file, bad base64 or a
        // wrong length gives no key.
        cevapVerdi = true;
        QFile dosya(m_yol);
        if (!dosya.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray a = QByteArray::fromBase64(dosya.readAll().trimmed());
        return gecerliAnahtar(a) ? std::optional<QByteArray>(a) : std::nullopt;
    }
    bool yaz(const QByteArray& anahtar) override {
        const QFileInfo bilgi(m_yol);
        if (!QDir().mkpath(bilgi.absolutePath())) return false;
        // QSaveFile writes to a temporary file and replaces the key file only on commit, so a
        // failed write leaves any earlier file intact. Owner-only permissions are set on the
        // temporary file and again on the final path.
        QSaveFile dosya(m_yol);
        if (!dosya.open(QIODevice::WriteOnly)) return false;
        dosya.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        dosya.write(anahtar.toBase64() + '\n');
        if (!dosya.commit()) return false;
        return QFile::setPermissions(m_yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QString m_yol;
};

struct Depolar {
    std::shared_ptr<AnahtarDeposu> gizliServis;
    std::shared_ptr<AnahtarDeposu> dosya;
};

Depolar& depolar() {
    static Depolar d;
    return d;
}

std::shared_ptr<AnahtarDeposu> gizliServis() {
    // Created on first use, and again after anahtarDepolariniAyarla left the member null.
    if (!depolar().gizliServis) depolar().gizliServis = gizliServisDeposu();
    return depolar().gizliServis;
}

std::shared_ptr<AnahtarDeposu> dosya() {
    if (!depolar().dosya) depolar().dosya = dosyaDeposu(anahtarDosyasiYolu());
    return depolar().dosya;
}

// The key wherever it is found: the secret service first, then the key file.
std::optional<QByteArray> anahtarBul() {
    bool cevap = false;
    // Whether the service answered is not used: any missing key there falls through to the file.
    if (auto a = gizliServis()->oku(cevap)) return a;
    return dosya()->oku(cevap);
}

} // namespace

AnahtarDeposu::~AnahtarDeposu() = default;

std::unique_ptr<AnahtarDeposu> gizliServisDeposu() {
    return std::make_unique<GizliServis>();
}

std::unique_ptr<AnahtarDeposu> dosyaDeposu(const QString& yol) {
    return std::make_unique<AnahtarDosyasi>(yol);
}

QString anahtarDosyasiYolu() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvex/smsanahtar");
}

void anahtarDepolariniAyarla(std::shared_ptr<AnahtarDeposu> gizli, std::shared_ptr<AnahtarDeposu> dosyaDeposu) {
    depolar() = Depolar{std::move(gizli), std::move(dosyaDeposu)};
}

QString muhurle(const QString& sifre, const QByteArray& anahtar) {
    if (!sodiumHazir() || !gecerliAnahtar(anahtar)) return {};
    const QByteArray acik = sifre.toUtf8();
    // Layout: a 24-byte nonce, then the 16-byte tag and the ciphertext. Example: a 5-byte password
    // gives 45 bytes, which is 60 base64 characters and 65 with the prefix.
    QByteArray veri(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + acik.size(), Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(veri.data());
    randombytes_buf(p, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(p + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(acik.constData()),
                          static_cast<unsigned long long>(acik.size()), p,
                          reinterpret_cast<const unsigned char*>(anahtar.constData()));
    return QString::fromLatin1(muhurOneki) + QString::fromLatin1(veri.toBase64());
}

std::optional<QString> muhurAc(const QString& saklanan, const QByteArray& anahtar) {
    if (!sodiumHazir() || !gecerliAnahtar(anahtar)) return std::nullopt;
    const QString onek = QString::fromLatin1(muhurOneki);
    if (!saklanan.startsWith(onek)) return std::nullopt;
    const auto cozulen = QByteArray::fromBase64Encoding(saklanan.mid(onek.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen) return std::nullopt;
    const QByteArray& veri = *cozulen;
    const qsizetype ek = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // A value shorter than nonce plus tag cannot hold a box; exactly 40 bytes open to the empty
    // password.
    if (veri.size() < ek) return std::nullopt;
    QByteArray acik(veri.size() - ek, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const unsigned char*>(veri.constData());
    // Opening checks the tag over everything after the nonce; a wrong key or a changed byte fails
    // and gives nothing.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(acik.data()), p + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(veri.size() - crypto_secretbox_NONCEBYTES), p,
                                   reinterpret_cast<const unsigned char*>(anahtar.constData())) != 0)
        return std::nullopt;
    return QString::fromUtf8(acik);
}

std::optional<QString> sifreMuhurle(const QString& sifre) {
    if (!sodiumHazir()) return std::nullopt;
    std::optional<QByteArray> anahtar = anahtarBul();
    if (!anahtar) {
        QByteArray yeni(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(yeni.data()));
        // The file is written only when the secret service did not take the key; if neither takes
        // it, the save fails.
        if (!gizliServis()->yaz(yeni) && !dosya()->yaz(yeni)) return std::nullopt;
        anahtar = yeni;
    }
    return muhurle(sifre, *anahtar);
}

QString sifreCoz(const QString& saklanan) {
    if (!saklanan.startsWith(QString::fromLatin1(muhurOneki))) return saklanan;
    const std::optional<QByteArray> anahtar = anahtarBul();
    if (!anahtar) return {};
    return muhurAc(saklanan, *anahtar).value_or(QString());
}

} // namespace sms
