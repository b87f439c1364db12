#pragma once
// The SMS tests' home: an installation whose SMS provider is a fake site on a loopback port (one-second
// network timeout), a database of the program's schema, an in-memory secret service and a key file of the
// test's own, every box answered by a recorder, and the process-wide account cleared.
#include "platform/ui/uikaydedici.h"
#include "sms/smshesabi.h"
#include "sms/smssifre.h"
#include "support/sahtesite.h"
#include "support/testortami.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>
#include <QXmlStreamReader>
#include <memory>

namespace smstest {

// A secret service in memory; it can be made to not answer.
class SahteGizliServis : public sms::AnahtarDeposu {
public:
    bool cevapVer = true;
    std::optional<QByteArray> anahtar;
    int yazmaSayisi = 0;
    std::optional<QByteArray> oku(bool& cevapVerdi) override {
        cevapVerdi = cevapVer;
        return cevapVer ? anahtar : std::nullopt;
    }
    bool yaz(const QByteArray& a) override {
        if (!cevapVer) return false;
        ++yazmaSayisi;
        anahtar = a;
        return true;
    }
};

// The provider's answers.
inline const QByteArray hesapYolu = "/panel/kullanicibilgi.php";
inline const QByteArray originatorYolu = "/panel/orjinatorapi.php";
inline const QByteArray gonderimYolu = "/panel/smsgonderpost.php";
inline const QByteArray iyiHesap = "<html><body><b>SMS Birim Fiyatı=0.045 TL</b> Kalan Bakiye=12.50 TL</body></html>";
inline const QByteArray basliklar = "<orginatorler><ad>OKUL</ad><ad>KUTUPHANE</ad></orginatorler>";

// The XML document of a POST body: the form field "data" decoded.
inline QString dataAlani(const QByteArray& govde) {
    const QByteArray onek = "data=";
    if (!govde.startsWith(onek)) return {};
    QByteArray deger = govde.mid(onek.size());
    deger.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(deger));
}

// The text of each element of the XML document, by name, in order (as an XML reader sees them).
inline QList<std::pair<QString, QString>> elemanlar(const QString& xml) {
    QList<std::pair<QString, QString>> l;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() != QLatin1String("sms") &&
            r.name() != QLatin1String("orginator")) {
            const QString ad = r.name().toString();
            l.append({ad, r.readElementText(QXmlStreamReader::IncludeChildElements)});
        }
    }
    if (r.hasError()) l.append({QStringLiteral("HATA"), r.errorString()});
    return l;
}

class SmsOrtami : protected testdestek::TestOrtami {
protected:
    void smsKur(const QString& adres = QString()) {
        ASSERT_TRUE(m_home.isValid());
        QFile ayar(QDir(m_home.path()).filePath(QStringLiteral("tarvex.ini")));
        ASSERT_TRUE(ayar.open(QIODevice::WriteOnly));
        ayar.write("[Kurulum]\r\nSmsAdresi=" + (adres.isNull() ? site.adres() : adres).toUtf8() +
                   "\r\nSmsDestekTelefonu=0212 000 00 00\r\nAgZamanAsimi=1\r\n");
        ayar.close();
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        gizli = std::make_shared<SahteGizliServis>();
        anahtarDosyasi = QDir(m_home.path()).filePath(QStringLiteral("config/Tarvex/smsanahtar"));
        sms::anahtarDepolariniAyarla(gizli, sms::dosyaDeposu(anahtarDosyasi));
        hesapAyarla(QStringLiteral("kutuphane"), QStringLiteral("77"), QStringLiteral("s1"), QStringLiteral("OKUL"));
        ui = std::make_unique<platform::UiKaydedici>();
    }
    void smsKaldir() {
        ui.reset();
        hesapAyarla({}, {}, {}, {});
        sms::anahtarDepolariniAyarla(nullptr, nullptr);
        ortamKaldir();
    }
    static void hesapAyarla(const QString& kullanici, const QString& kno, const QString& sifre, const QString& org) {
        sms::smsUserName = kullanici;
        sms::smsKno = kno;
        sms::smsSifre = sifre;
        sms::smsOriginator = org;
    }
    // The provider answers the account query and the title list well, and every send with success.
    void iyiSaglayici() {
        site.ayarla(hesapYolu, iyiHesap);
        site.ayarla(originatorYolu, basliklar);
        site.ayarla(gonderimYolu, QByteArray("1:Gonderildi"));
    }
    // The texts of every box asked so far, one a line.
    QString kutular() const {
        QStringList l;
        for (const platform::Ui::Request& r : ui->requests())
            l << r.text;
        return l.join(u'\n');
    }
    static void resimKaydet(QWidget& w, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        w.show();
        QCoreApplication::processEvents();
        w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
    }

    testdestek::SahteSite site;
    std::shared_ptr<SahteGizliServis> gizli;
    QString anahtarDosyasi;
    std::unique_ptr<platform::UiKaydedici> ui;
};

} // namespace smstest
