// The main window with the real lending and cash windows: its keys and quick search open them as the commands
// say, and closing a modeless one brings the main window back.
#include "anapencere_ortam.h"
#include "circulation/dolasimpencereleri.h"
#include "core/veritabani.h"
#include "mainwindow/gelecekpaneli.h"
#include "mainwindow/hizliarama.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace anapencere_test;

namespace {

class DolasimPencereleri : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        veritabaniHazir();
        core::Pencereler::sifirla();
        dolasim::dolasimPencereleriniKaydet();
        w = anaPencere();
        w->show();
        odakla();
    }

    void odakla() { anaPencereyeOdaklan(w); }
    void bas(int tus) { anaPencereTusu(w, tus); }

    // Member "100" holding one copy of book "0000000001234", due on the given day (default: in ten days).
    void oduncHazirla(QDate gelecek = QDate()) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("insert into uye (numara, ad, soyadi, aktif, vip, bloke, borcu, profilId, silindi, "
                                  "arsiv, silinecek) values ('100', 'Ayşe', 'Yılmaz', true, false, false, 0, 0, "
                                  "false, false, 0)"));
        cn.execute(QStringLiteral("insert into kitap (barkod, adi, silindi, sabit, fotokopi, vip, silinecek) values "
                                  "('0000000001234', 'Çalıkuşu', false, false, false, false, 0)"));
        cn.execute(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, kayip, silindi) select max(id), '1', "
                                  "true, false, false from kitap"));
        const QDate bugun = platform::Clock::today();
        if (!gelecek.isValid()) gelecek = bugun.addDays(10);
        cn.execute(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) select "
                                  "(select max(id) from kodlist), (select max(id) from uye), ?, ?, false, 'Veren'"),
                   {bugun.addDays(-5), gelecek});
    }

    // What the modal desk shows once it is open, read from the event loop; the desk is then closed with Esc.
    struct MasaGorunumu {
        QString sinif;
        int sekme = -1;
        int satirlar = -1; // of the list of the shown tab
        QString onay;      // caption of the shown tab's commit button
    };
    static void masayaBak(MasaGorunumu& g) {
        QTimer::singleShot(0, [&g] {
            QWidget* masa = QApplication::activeModalWidget();
            if (!masa) return;
            g.sinif = QString::fromLatin1(masa->metaObject()->className());
            g.sekme = masa->findChild<QTabWidget*>(QStringLiteral("tabOdunc"))->currentIndex();
            const QString n = QString::number(g.sekme);
            if (auto* l = masa->findChild<QTableWidget*>(QStringLiteral("liste(%1)").arg(n)))
                g.satirlar = l->rowCount();
            if (auto* b = masa->findChild<QPushButton*>(QStringLiteral("btnOnayla(%1)").arg(n))) g.onay = b->text();
            QTest::keyClick(masa, Qt::Key_Escape);
        });
    }

    frmMain* w = nullptr;
};

TEST_F(DolasimPencereleri, CashKeysOpenTheCashBoxAndTheCashListModelessAndClosingBringsTheMainWindowBack) {
    kullaniciOl(false, {4});
    struct Durum {
        int tus;
        const char* pencere;
        const char* sinif;
    };
    for (const Durum& d : {Durum{Qt::Key_S, "frmkasa", "frmkasa"}, Durum{Qt::Key_W, "frmKasaListe", "frmKasaListe"}}) {
        SCOPED_TRACE(d.pencere);
        odakla();
        bas(d.tus);
        QWidget* p = core::Pencereler::varsa(QString::fromLatin1(d.pencere));
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->metaObject()->className(), d.sinif);
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(p->isModal());
        EXPECT_FALSE(w->isVisible());
        if (QString::fromLatin1(d.pencere) == QLatin1String("frmKasaListe")) {
            EXPECT_FALSE(p->property("kasaGoster").toBool());
        }

        QAction* kapat = p->findChild<QAction*>(QStringLiteral("kapat"));
        ASSERT_NE(kapat, nullptr);
        kapat->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(DolasimPencereleri, QuickSearchByMemberNumberShowsTheDeskOnTheReturnTabWithTheMembersLoans) {
    kullaniciOl(false, {2, 3});
    oduncHazirla();
    auto* hizli = w->findChild<HizliArama*>();
    ASSERT_NE(hizli, nullptr);
    hizli->optHizli(1)->click();
    hizli->txtAra()->setText(QStringLiteral("100"));

    MasaGorunumu g;
    masayaBak(g);
    EXPECT_TRUE(hizli->ara());
    EXPECT_EQ(g.sinif, QStringLiteral("frmOdunc"));
    EXPECT_EQ(g.sekme, 1);
    EXPECT_EQ(g.satirlar, 1);
}

TEST_F(DolasimPencereleri, EachOpeningOfTheDeskStartsOnTheTabItsCommandAsksFor) {
    kullaniciOl(false, {2, 3});
    // F12 shows the return tab; the desk closed with Esc opens afresh on the lending tab at F11, and again on the
    // return tab at the next F12.
    const struct {
        int tus;
        int sekme;
    } durumlar[] = {{Qt::Key_F12, 1}, {Qt::Key_F11, 0}, {Qt::Key_F12, 1}, {Qt::Key_F11, 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QKeySequence(d.tus).toString().toStdString());
        w->tusIslendi = false; // the main window's own rule for the key after a shortcut is not under test here
        odakla();
        MasaGorunumu g;
        masayaBak(g);
        bas(d.tus);
        EXPECT_EQ(g.sinif, QStringLiteral("frmOdunc"));
        EXPECT_EQ(g.sekme, d.sekme);
    }
}

TEST_F(DolasimPencereleri, TheDueTodayListHandsTheCopyToTheDeskWhichSwitchesToTakingItBack) {
    kullaniciOl(false, {2, 3});
    const QDate bugun = platform::Clock::today();
    oduncHazirla(bugun);
    GelecekPaneli::adimBeklemesiAyarla(0);
    QWidget ana;
    auto* panel = new GelecekPaneli(&ana);
    panel->hazirla();
    panel->dtOduncKitaplar()->setSelectedDate(bugun);
    ASSERT_EQ(panel->liste()->rowCount(), 1);

    MasaGorunumu g;
    masayaBak(g);
    panel->liste_MouseDown(0, 9);
    EXPECT_EQ(g.sinif, QStringLiteral("frmOdunc"));
    EXPECT_EQ(g.sekme, 0);
    EXPECT_EQ(g.satirlar, 1);
    EXPECT_EQ(g.onay, QStringLiteral("Geri Alma İşlemini Tamamla [F12]"));
}

} // namespace
