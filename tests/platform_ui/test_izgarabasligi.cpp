// The caption bar above a grid holds the marks of Turkish capitals inside its contents rect at every size the
// program uses, keeps that height in a layout short of room, and repaints itself whole when its text changes.
#include "platform/ui/izgarabasligi.h"
#include "support/harfdenetimi.h"

#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using testdestek::ekrandaki;
using testdestek::harfleriDenetle;

namespace {

void olaylar() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(IzgaraBasligi, HoldsTheMarksAtEverySizeAndInAShortWindow) {
    const QString metin = QStringLiteral("Üye Künyesi: Elif Öztürk ŞÇĞİ");
    for (double punto : {8.0, 9.0, 10.0, 12.0})
        for (bool kalin : {false, true}) {
            SCOPED_TRACE(std::to_string(punto) + (kalin ? " bold" : ""));
            // A window too short for all it holds: the grid gives way, the bar does not.
            QWidget pencere;
            auto* duzen = new QVBoxLayout(&pencere);
            duzen->setSpacing(0);
            auto* baslik = new platform::IzgaraBasligi(metin, &pencere);
            QFont f = baslik->font();
            f.setPointSizeF(punto);
            f.setBold(kalin);
            baslik->setFont(f);
            baslik->setAlignment(Qt::AlignCenter);
            baslik->setFrameShape(QFrame::Panel);
            baslik->setFrameShadow(QFrame::Raised);
            duzen->addWidget(baslik);
            duzen->addWidget(new QTableView(&pencere), 1);
            pencere.resize(400, 30);
            pencere.show();
            olaylar();
            EXPECT_EQ(baslik->height(), baslik->sizeHint().height());

            const QFontMetrics fm(baslik->font());
            const QRect icerik = baslik->contentsRect();
            const int taban = icerik.top() + (icerik.height() - fm.height()) / 2 + fm.ascent();
            const QRect murekkep = fm.tightBoundingRect(QStringLiteral("İÖÜŞÇĞ")).translated(0, taban);
            EXPECT_LE(icerik.top(), murekkep.top());
            EXPECT_GE(icerik.bottom(), murekkep.bottom());
            const auto s = harfleriDenetle(ekrandaki(baslik), baslik->font(), metin);
            EXPECT_TRUE(s.tam()) << s.aciklama();
        }
}

TEST(IzgaraBasligi, ANewTextLeavesNothingOfTheFormerOne) {
    QWidget pencere;
    auto* duzen = new QVBoxLayout(&pencere);
    auto* baslik = new platform::IzgaraBasligi(QStringLiteral("Üye Künyesi: Elif Öztürk"), &pencere);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setFrameShape(QFrame::Panel);
    baslik->setFrameShadow(QFrame::Raised);
    duzen->addWidget(baslik);
    duzen->addWidget(new QTableView(&pencere), 1);
    pencere.resize(400, 200);
    pencere.show();
    olaylar();
    // Set through the label's own interface, as the windows do.
    static_cast<QLabel*>(baslik)->setText(QStringLiteral("Borcu Olan Üyeler Listesi"));
    olaylar();
    EXPECT_EQ(ekrandaki(baslik), baslik->grab().toImage().convertToFormat(QImage::Format_RGB32));
}
