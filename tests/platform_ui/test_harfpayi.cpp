// The program's style gives the marks of Turkish capitals room: labels, wrapped and top-aligned labels, message
// texts and list rows show Ö, Ü, İ, Ğ and Ş, Ç whole at the sizes the program uses (the test entry point installs
// the style as main() does).
#include "platform/ui/harfpayi.h"
#include "support/harfdenetimi.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using testdestek::harfleriDenetle;

namespace {

const QString harfler = QStringLiteral("ÖÜİŞĞÇ");

QFont yazi(double punto, bool kalin = false) {
    QFont f = QApplication::font();
    f.setPointSizeF(punto);
    f.setBold(kalin);
    return f;
}

} // namespace

TEST(HarfPayi, TheStyleIsInstalledOnce) {
    QStyle* stil = QApplication::style();
    platform::harfPayiniKur();
    EXPECT_EQ(QApplication::style(), stil);
}

TEST(HarfPayi, ALabelAsTallAsItsTextShowsTheMarksAtEverySizeOfTheProgram) {
    for (double punto : {7.5, 8.0, 8.25, 9.0, 9.75, 10.0, 11.0, 12.0, 16.5})
        for (bool kalin : {false, true}) {
            for (Qt::Alignment hiza : {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop}) {
                QLabel etiket(harfler);
                etiket.setFont(yazi(punto, kalin));
                etiket.setAlignment(hiza);
                etiket.adjustSize();
                etiket.show();
                QApplication::processEvents();
                const auto s = harfleriDenetle(etiket.grab().toImage(), etiket.font(), harfler);
                EXPECT_TRUE(s.tam()) << punto << (kalin ? " bold: " : ": ") << s.aciklama();
            }
        }
}

TEST(HarfPayi, AFontSetLaterGetsItsOwnRoomAndPicturesKeepTheirBox) {
    QWidget kap;
    auto* duzen = new QVBoxLayout(&kap);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    auto* etiket = new QLabel(harfler, &kap);
    duzen->addWidget(etiket);
    kap.show();
    QApplication::processEvents();
    etiket->setFont(yazi(12, true));
    kap.adjustSize();
    QApplication::processEvents();
    auto s = harfleriDenetle(etiket->grab().toImage(), etiket->font(), harfler);
    EXPECT_TRUE(s.tam()) << s.aciklama();
    // Margins the program sets itself after the style are kept, and the room is added once.
    etiket->setContentsMargins(3, 0, 0, 0);
    etiket->setFont(yazi(9));
    kap.adjustSize();
    QApplication::processEvents();
    const platform::HarfPayi pay = platform::harfPayi(etiket->font());
    EXPECT_EQ(etiket->contentsMargins(), QMargins(3, pay.ust, 0, pay.alt));
    s = harfleriDenetle(etiket->grab().toImage(), etiket->font(), harfler);
    EXPECT_TRUE(s.tam()) << s.aciklama();

    // A label that scales a picture to its box keeps the whole box.
    QLabel resim;
    resim.setScaledContents(true);
    resim.show();
    EXPECT_EQ(resim.contentsMargins(), QMargins());
}

TEST(HarfPayi, MessageTextsAndListRowsShowTheMarks) {
    QMessageBox kutu(QMessageBox::Information, QStringLiteral("Başlık"),
                     harfler + QStringLiteral("\nİkinci satır\nÜçüncü satır\nDördüncü satır"));
    kutu.show();
    QApplication::processEvents();
    auto* metin = kutu.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(metin, nullptr);
    // The first line stands at the top of the text, taller than the icon beside it.
    const QRect ilkSatir(0, 0, metin->width(), metin->contentsMargins().top() + QFontMetrics(metin->font()).height());
    auto s = harfleriDenetle(metin->grab(ilkSatir).toImage(), metin->font(), harfler);
    EXPECT_TRUE(s.tam()) << s.aciklama();

    QListWidget liste;
    liste.addItems({harfler, harfler});
    liste.resize(200, 120);
    liste.show();
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        const QRect satir = liste.visualItemRect(liste.item(i));
        s = harfleriDenetle(liste.viewport()->grab(satir).toImage(), liste.font(), harfler);
        EXPECT_TRUE(s.tam()) << i << ": " << s.aciklama();
    }
}
