// The bulk windows with a number box open with the focus in it, every time: a number typed or scanned at once lands
// there and Enter adds it, whatever box had the focus when the window last closed.
#include "bulk/toplulistepenceresi.h"
#include "bulk/toplusilpenceresi.h"
#include "support/pencereyeyaz.h"
#include "toplutesti.h"
#include "widgets/islistesi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWindow>

using namespace toplutest;

namespace {

class AcilisOdagi : public TopluTesti {
protected:
    void SetUp() override {
        TopluTesti::SetUp();
        calistir(QStringLiteral("insert into tbuser (adi, username, silindi) values ('Yönetici','admin',false)"));
        core::kullaniciId = sonId(QStringLiteral("tbuser"));
    }
};

// The rows a bulk window lists.
int listelenen(QWidget* w) {
    if (auto* liste = dynamic_cast<toplu::TopluListePenceresi*>(w)) return liste->liste()->satirSayisi();
    if (auto* sil = dynamic_cast<toplu::TopluSilPenceresi*>(w)) return sil->gridUyeler()->model()->rowCount();
    return -1;
}

} // namespace

TEST_F(AcilisOdagi, ANumberTypedAsABulkWindowOpensLandsInItsNumberBoxAndEnterAddsIt) {
    for (const char* numara : {"0000000000003", "0000000000004"})
        kitap(QString::fromLatin1(numara), QStringLiteral("Simyacı"));
    uye(QStringLiteral("105"), QStringLiteral("Ali"), QStringLiteral("5-A"));
    uye(QStringLiteral("106"), QStringLiteral("Can"), QStringLiteral("5-A"));
    struct Durum {
        const char* pencere;
        const char* kutu;
        QString numaralar[2];
        bool isaretlerKalir; // the delete windows list the marks the first opening left
    };
    const Durum durumlar[] = {
        {"frmTopluKitap", "txtBarkod", {QStringLiteral("3"), QStringLiteral("4")}, false},
        {"frmTopluUye", "txtNumara", {QStringLiteral("105"), QStringLiteral("106")}, false},
        {"frmTopluKitapSil", "txtBarkod", {QStringLiteral("3"), QStringLiteral("4")}, true},
        {"frmTopluUyeSil", "txtBarkod", {QStringLiteral("105"), QStringLiteral("106")}, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        QWidget* w = core::Pencereler::pencere(QString::fromLatin1(d.pencere));
        ASSERT_NE(w, nullptr);
        auto* kutu = w->findChild<QLineEdit*>(QString::fromLatin1(d.kutu));
        ASSERT_NE(kutu, nullptr);
        for (int acilis = 0; acilis < 2; ++acilis) {
            SCOPED_TRACE(acilis + 1);
            w->show();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            EXPECT_EQ(QApplication::focusWidget(), kutu);
            testdestek::pencereyeYaz(w->windowHandle(), d.numaralar[acilis]);
            EXPECT_EQ(kutu->text(), d.numaralar[acilis]);
            if (acilis == 1) resimKaydet(*w, QString::fromLatin1(d.pencere) + QStringLiteral("_acilis_numara"));
            QTest::keyClick(w->windowHandle(), Qt::Key_Return);
            EXPECT_EQ(listelenen(w), d.isaretlerKalir ? acilis + 1 : 1);
            EXPECT_TRUE(kutu->text().isEmpty());
            EXPECT_EQ(ui->count(), 0) << kutuMetinleri().join(u'\n').toStdString();

            // The focus is left in another box (the member update's "Grubu" box, say) as the window closes.
            QList<QWidget*> kutular;
            for (QWidget* k : w->findChildren<QComboBox*>())
                if (k->isVisible() && k->isEnabled() && k->window() == w) kutular << k;
            if (!kutular.isEmpty()) {
                kutular.last()->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), kutular.last());
            }
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            ASSERT_FALSE(w->isVisible());
        }
    }
}
