// Qt's own dialogs and menus speak Turkish once the start-up has loaded Qt's Turkish translation: the file dialogs
// of the user-interface service (Qt's own dialog, whatever the desktop) and the context menu of every text box. The
// tests run under the C.UTF-8 locale: the dialogs' dates and kinds and the calendars are Turkish all the same.
#include "platform/ui/qtcevirisi.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

using platform::Ui;

namespace {

// A text as the user reads it: no mnemonic marks, no shortcut after a tab.
QString okunan(QString metin) {
    metin = metin.section(u'\t', 0, 0);
    metin.remove(u'&');
    return metin;
}

// The buttons of the file dialog that the call opens (read while it is up, then cancelled), and where it is drawn.
QStringList dosyaDialoguDugmeleri(const std::function<void()>& ac, const QString& resimAdi) {
    QStringList metinler;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        for (QPushButton* dugme : dialog->findChildren<QPushButton*>())
            if (dugme->isVisible()) metinler << okunan(dugme->text());
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (!klasor.isEmpty()) dialog->grab().save(klasor + u'/' + resimAdi);
        dialog->reject();
    });
    ac();
    return metinler;
}

} // namespace

TEST(QtCevirisi, FileDialogsAndTextBoxMenusReadTurkish) {
    ASSERT_TRUE(platform::qtCevirisiniYukle());
    ASSERT_TRUE(platform::qtCevirisiniYukle()) << "a second call keeps the one translation";
    ASSERT_FALSE(Ui::hasAnswerer());

    const QStringList ac = dosyaDialoguDugmeleri([] { Ui::openFileName(QStringLiteral("Excel Dosyası Seç")); },
                                                 QStringLiteral("dosya_dialogu_ac.png"));
    EXPECT_TRUE(ac.contains(QStringLiteral("Aç"))) << ac.join(u'|').toStdString();
    EXPECT_TRUE(ac.contains(QStringLiteral("İptal"))) << ac.join(u'|').toStdString();

    const QStringList kaydet = dosyaDialoguDugmeleri([] { Ui::saveFileName(QStringLiteral("Kaydet")); },
                                                     QStringLiteral("dosya_dialogu_kaydet.png"));
    EXPECT_TRUE(kaydet.contains(QStringLiteral("Kaydet"))) << kaydet.join(u'|').toStdString();
    EXPECT_TRUE(kaydet.contains(QStringLiteral("İptal"))) << kaydet.join(u'|').toStdString();

    QLineEdit kutu(QStringLiteral("metin"));
    std::unique_ptr<QMenu> menu(kutu.createStandardContextMenu());
    QStringList secenekler;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) secenekler << okunan(a->text());
    EXPECT_TRUE(secenekler.contains(QStringLiteral("Kopyala"))) << secenekler.join(u'|').toStdString();
    EXPECT_TRUE(secenekler.contains(QStringLiteral("Tümünü Seç"))) << secenekler.join(u'|').toStdString();
}

TEST(QtCevirisi, FileDialogsShowDatesAndKindsInTurkishWhateverTheSystemLocale) {
    // As the program starts on a machine whose locale is not Turkish.
    EXPECT_NE(QLocale::system().language(), QLocale::Turkish) << "the tests run under the C.UTF-8 locale";
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(platform::qtCevirisiniYukle());
    EXPECT_EQ(QLocale().language(), QLocale::Turkish);
    EXPECT_EQ(QCalendarWidget().locale().monthName(12).toStdString(), "Aralık");
    ASSERT_FALSE(Ui::hasAnswerer());

    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    ASSERT_TRUE(QDir(klasor.path()).mkdir(QStringLiteral("Yedekler")));
    QFile dosya(klasor.filePath(QStringLiteral("kitaplar.xlsx")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(QByteArray(2560, 'x'));
    dosya.flush();
    ASSERT_TRUE(dosya.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(13, 3)), QFileDevice::FileModificationTime));
    dosya.close();

    // The file list as the dialog shows it, read once both entries are listed.
    struct Satir {
        QString ad, boyut, tur, tarih;
    };
    QList<Satir> satirlar;
    int tarihGenisligi = 0, tarihIcinGereken = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        auto* liste = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (liste == nullptr) return;
        dialog->setViewMode(QFileDialog::Detail);
        QElapsedTimer sure;
        sure.start();
        while (liste->model()->rowCount(liste->rootIndex()) < 2 && sure.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        const QAbstractItemModel* m = liste->model();
        for (int r = 0; r < m->rowCount(liste->rootIndex()); ++r) {
            auto hucre = [&](int c) { return m->index(r, c, liste->rootIndex()).data().toString(); };
            satirlar.append({hucre(0), hucre(1), hucre(2), hucre(3)});
            // An item's text has the style's margin on both sides.
            const int pay = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
            tarihIcinGereken = std::max(tarihIcinGereken, liste->fontMetrics().horizontalAdvance(hucre(3)) + pay);
        }
        tarihGenisligi = liste->header()->sectionSize(3);
        const QString resimler = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (!resimler.isEmpty()) dialog->grab().save(resimler + QStringLiteral("/dosya_dialogu_tarihler.png"));
        dialog->reject();
    });
    Ui::openFileName(QStringLiteral("Excel Dosyası Seç"), klasor.path());

    ASSERT_EQ(satirlar.size(), 2);
    const Satir& klasorSatiri = satirlar[0].ad == QLatin1String("Yedekler") ? satirlar[0] : satirlar[1];
    const Satir& dosyaSatiri = satirlar[0].ad == QLatin1String("Yedekler") ? satirlar[1] : satirlar[0];
    EXPECT_EQ(klasorSatiri.tur.toStdString(), "Klasör");
    EXPECT_EQ(dosyaSatiri.tarih.toStdString(), "15.12.2026 13:03");
    EXPECT_EQ(dosyaSatiri.boyut.toStdString(), "2,50 KiB");
    EXPECT_GE(tarihGenisligi, tarihIcinGereken) << "the date column shows a whole date and time";
}
