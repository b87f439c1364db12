// Qt's own dialogs and menus speak Turkish once the start-up has loaded Qt's Turkish translation: the file dialogs
// of the user-interface service (Qt's own dialog, whatever the desktop) and the context menu of every text box.
#include "platform/ui/qtcevirisi.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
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
