/*
 * Tests the window of release notes: the layout of the notes and history texts, that two openings
 * show the same texts with the history panel hidden, and the window's fixed tool-window flags and
 * captions. The News fixture gives each test a fresh installation in a temporary folder and
 * registers the update windows, so pencere() can fetch frmNews by name. TearDown then clears the
 * window registry and the installation.
 */
#include "core/installation.h"
#include "core/pencereler.h"
#include "mainwindow/frmnews.h"
#include "mainwindow/guncelleme.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class News : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        core::Installation::init(m_ev.path());
        // pencere() looks frmNews up by name, so the update windows are registered for every test
        // after the installation exists.
        anapencere::guncellemePencereleriniKaydet();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the registered windows go before the installation they
        // were made under.
        core::Pencereler::sifirla();
        core::Installation::reset();
    }
    frmNews* pencere() { return core::Pencereler::pencere<frmNews>(QStringLiteral("frmNews")); }
    template <typename T> static T* bul(QWidget* w, const char* ad) {
        return w->findChild<T*>(QString::fromLatin1(ad));
    }
    // Screenshots are taken only when TARVEX_ARTIFACTS names a folder; mkpath creates it if
    // needed, and a failed save fails the test.
    static void resimKaydet(QWidget* w, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        EXPECT_TRUE(w->grab().save(klasor + u'/' + ad + QStringLiteral(".png")));
    }

private:
    QTemporaryDir m_ev;
};

} // namespace

TEST(NewsNotes, ReleaseNotesKeepTheirLayout) {
    // The notes join their lines with CRLF, so splitting on "\r\n" gives one entry per line:
    // version, date, a rule of 142 dashes, items, a closing rule, five closing lines.
    const QStringList notlar = frmNews::surumNotlari().split(QStringLiteral("\r\n"));
    ASSERT_GE(notlar.size(), 10);
    EXPECT_EQ(notlar[0], QStringLiteral("Versiyon Sürümü   : %1.%2.%3")
                             .arg(TARVEX_VERSION_MAJOR)
                             .arg(TARVEX_VERSION_MINOR)
                             .arg(TARVEX_VERSION_PATCH));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Yayınlanma Tarihi : \\d\\d\\.\\d\\d\\.\\d{4}$"))
                    .match(notlar[1])
                    .hasMatch())
        << notlar[1].toStdString();
    EXPECT_EQ(notlar[2], QString(142, u'-'));
    const qsizetype kapanis = notlar.indexOf(QString(141, u'-'));
    // An index above 3 means at least one item line lies between the two rules.
    ASSERT_GT(kapanis, 3);
    for (qsizetype i = 3; i < kapanis; ++i)
        EXPECT_TRUE(notlar[i].startsWith(QStringLiteral("- "))) << i;
    // The fourth of the five closing lines is the thank-you line and the fifth is the maker URL.
    ASSERT_EQ(notlar.size() - kapanis - 1, 5) << "a closing paragraph of five lines";
    EXPECT_EQ(notlar[kapanis + 4], QStringLiteral(" Tarvex Kütüphaneyi tercih ettiğiniz için Teşekkürler."));
    EXPECT_EQ(notlar.last(), core::Installation::makerUrl());

    const QStringList gecmis = frmNews::surumGecmisi().split(QStringLiteral("\r\n"));
    ASSERT_GE(gecmis.size(), 4);
    EXPECT_TRUE(gecmis[0].startsWith(QStringLiteral("Versiyon Sürümü   : ")));
    EXPECT_TRUE(gecmis[1].startsWith(QStringLiteral("Yayınlanma Tarihi : ")));
    EXPECT_EQ(gecmis[2], QString(142, u'-'));
}

TEST_F(News, LoadsTheSameTextsAtEveryOpeningWithTheHistoryHidden) {
    frmNews* w = pencere();
    ASSERT_NE(w, nullptr);
    auto* gecmis = bul<QGroupBox>(w, "Frame1");
    auto* notlar = bul<QPlainTextEdit>(w, "txtnews(0)");
    auto* eskiler = bul<QPlainTextEdit>(w, "txtnews(1)");
    ASSERT_TRUE(gecmis && notlar && eskiler);
    EXPECT_EQ(eskiler->parentWidget(), gecmis);

    QString ilkNotlar, ilkGecmis;
    // The first opening records both texts, shows and hides the history, then closes with
    // Command1. The second opening compares the texts and closes with Escape.
    for (int acilis = 0; acilis < 2; ++acilis) {
        w->open();
        const QString surum = anapencere::calisanSurum();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav ") + surum + QStringLiteral(" Yenilikleri"));
        EXPECT_EQ(bul<QLabel>(w, "lblversion")->text(), surum);
        EXPECT_FALSE(gecmis->isVisible()) << "hidden at every opening";
        EXPECT_TRUE(notlar->isReadOnly());
        EXPECT_TRUE(notlar->toPlainText().startsWith(QStringLiteral("Versiyon Sürümü   : ")));
        if (acilis == 0) {
            ilkNotlar = notlar->toPlainText();
            ilkGecmis = eskiler->toPlainText();
            resimKaydet(w, QStringLiteral("frmNews"));
            QTest::mouseClick(bul<QPushButton>(w, "Command2"), Qt::LeftButton);
            EXPECT_TRUE(gecmis->isVisible());
            EXPECT_EQ(gecmis->geometry(), notlar->geometry()) << "the history lies exactly over the notes";
            resimKaydet(w, QStringLiteral("frmNews_gecmis"));
            QTest::mouseClick(bul<QToolButton>(w, "btnGizle"), Qt::LeftButton);
            EXPECT_FALSE(gecmis->isVisible());
            // The history is shown again before closing, so the second opening checks that opening
            // hides it.
            QTest::mouseClick(bul<QPushButton>(w, "Command2"), Qt::LeftButton);
            QTest::mouseClick(bul<QPushButton>(w, "Command1"), Qt::LeftButton);
        } else {
            EXPECT_EQ(notlar->toPlainText(), ilkNotlar);
            EXPECT_EQ(eskiler->toPlainText(), ilkGecmis) << "the history is not appended twice";
            QTest::keyClick(w, Qt::Key_Escape);
        }
        EXPECT_FALSE(w->isVisible());
    }
    // The history text uses CRLF, while the box is expected to hold plain newlines.
    EXPECT_EQ(ilkGecmis, frmNews::surumGecmisi().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(News, IsAFixedToolWindowWithoutACloseBox) {
    frmNews* w = pencere();
    w->show();
    // WindowType_Mask keeps only the window-type bits, so the hint flags checked below do not
    // affect this comparison.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(bul<QLabel>(w, "Label1")->text(),
              QStringLiteral("Yeni eklenen özellikler henüz tüm kullanıcılar tarafından kullılmadıkları için bazı "
                             "hatalar olabilir. Karşılaştığınız hataları program yapımcınıza bildirerek "
                             "giderebilirsiniz"));
    EXPECT_EQ(bul<QPushButton>(w, "Command2")->text(), QStringLiteral("Güncelleme Geçmişi"));
    EXPECT_EQ(bul<QPushButton>(w, "Command1")->text(), QStringLiteral("[ESC] Kapat"));
    EXPECT_EQ(bul<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Önceki Güncelleştirme Bilgileri"));
    w->close();
}
