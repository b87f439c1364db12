#pragma once
// What the tests of the print preview share: a test home with a fixed clock (15 March 2024 14:05), every box
// answered and recorded, the settings the cards read, the preview registered, and helpers that read a PDF back
// (its text, and its words with their places through pdftotext -bbox) and save pictures under the artifacts
// folder.
#include "core/ayarlar.h"
#include "core/onizleme.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/ui/uikaydedici.h"
#include "reports/frmrapor.h"
#include "reports/raporpencereleri.h"
#include "support/testortami.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <QToolBar>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os) {
    *os << '"' << metin.toStdString() << '"';
}

namespace raportest {

class TestAyarlari : public core::AyarKaynagi {
public:
    QString kurum = QStringLiteral("Atatürk Ortaokulu");
    QString ek1 = QStringLiteral("Kütüphane kurallarına uyacağımı taahhüt ederim.\r\nKitapları zamanında getireceğim.");
    QString ayarMetni(int i) const override { return i == 0 ? kurum : QString(); }
    QDate ayarTarihi(int i) const override { return i == 10 ? QDate(2023, 9, 11) : i == 11 ? QDate(2024, 6, 14) : QDate(); }
    bool ayarIsareti(const QString&) const override { return false; }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return ek1; }
};

// A word of a PDF page and its box in points from the page's top-left corner.
struct Kelime {
    QString metin;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class FrmRaporOrtami : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(14, 5))));
        ASSERT_TRUE(m_cikti.isValid());
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        core::yoneticiMi = true;
        core::kullaniciYetki.fill(true);
        core::kullaniciGorunen = QStringLiteral("Ali Veli(ali)");
        core::sayfaSayisi = 0;
        core::aktifSayfa = 1;
        raporlar::raporPencereleriniKaydet();
        m_ui = std::make_unique<platform::UiKaydedici>();
    }
    void TearDown() override {
        m_ui.reset();
        ortamKaldir();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::yoneticiMi = false;
        core::kullaniciYetki.fill(false);
        core::kullaniciGorunen.clear();
    }

    static frmRapor* onizleme() { return qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor"))); }
    static QAction* eylem(QWidget* pencere, const char* cubuk, const char* anahtar) {
        auto* bar = pencere->findChild<QToolBar*>(QString::fromLatin1(cubuk));
        return bar ? bar->findChild<QAction*>(QString::fromLatin1(anahtar)) : nullptr;
    }
    QString dosya(const QString& ad) const { return m_cikti.filePath(ad); }

    // The registered window T under its name, shown and active.
    template <typename T> static T* pencereAc(const QString& ad) {
        auto* w = core::Pencereler::pencere<T>(ad);
        EXPECT_NE(w, nullptr) << ad.toStdString();
        if (!w) return nullptr;
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // A control of a window by its name.
    template <typename T> static T* bul(QWidget* w, const char* ad) {
        T* c = w->findChild<T*>(QString::fromUtf8(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }

    // Prints the preview's report or sheet; each print job is answered with the next of the files given.
    void yazdir(const QStringList& dosyalar) {
        for (const QString& d : dosyalar) m_ui->answerText(d);
        eylem(onizleme(), "bar", "yazdir")->trigger();
    }

    static QString pdfMetni(const QString& yol) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), yol, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The words of page sayfa (1-based).
    static QList<Kelime> pdfKelimeleri(const QString& yol, int sayfa = 1) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(sayfa),
                                              QStringLiteral("-l"), QString::number(sayfa), yol, QStringLiteral("-")});
        p.waitForFinished(30000);
        QXmlStreamReader x(p.readAllStandardOutput());
        QList<Kelime> sonuc;
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("word")) {
                Kelime k;
                const auto a = x.attributes();
                k.x1 = a.value(QLatin1String("xMin")).toDouble();
                k.y1 = a.value(QLatin1String("yMin")).toDouble();
                k.x2 = a.value(QLatin1String("xMax")).toDouble();
                k.y2 = a.value(QLatin1String("yMax")).toDouble();
                k.metin = x.readElementText();
                sonuc << k;
            }
        }
        return sonuc;
    }

    // Saves a picture under the artifacts folder, when one is given.
    static void resimKaydet(const QImage& resim, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        EXPECT_TRUE(resim.save(QDir(klasor).filePath(ad)));
    }

    TestAyarlari m_ayarlar;
    std::unique_ptr<platform::UiKaydedici> m_ui;
    QTemporaryDir m_cikti;
};

} // namespace raportest
