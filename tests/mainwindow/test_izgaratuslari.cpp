// Tab and Shift+Tab typed into any grid that holds rows, in any window and on any page, leave the grid at once for
// the window's next and previous control; a grid that is the only control of its window keeps the focus, and the
// key walks none of its cells.
#include "anapencere_ortam.h"
#include "core/kayitlipencereler.h"
#include "core/veritabani.h"
#include "mainwindow/tumpencereler.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <tuple>

using namespace anapencere_test;

namespace {

class IzgaraTuslari : public AnaPencereOrtami {};

// A small library, so that the lists open with rows: two members, a title with three copies, a loan out and one
// back, a cash entry.
void kutuphane() {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    for (const char* sql :
         {"insert into uye (numara, ad, soyadi, sinif, aktif, silindi) values ('101','Ali','Kaya','5A',true,false)",
          "insert into uye (numara, ad, soyadi, sinif, aktif, silindi) values ('102','Ayşe','Demir','6B',true,false)",
          "insert into kitap (barkod, adi, yazari, turu, dolap, adet, silindi) "
          "values ('0000000001001','Simyacı','Coelho','Roman','D1',3,false)",
          "insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (1, '1', true, #5/10/2024#, false)",
          "insert into kodlist (kitapId, kodnum, odunc, silindi) values (1, '2', false, false)",
          "insert into kodlist (kitapId, kodnum, odunc, silindi) values (1, '3', false, false)",
          "insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) "
          "values (1, 1, #4/25/2024#, #5/10/2024#, false, 'x')",
          "insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren) "
          "values (2, 2, #4/1/2024#, #4/16/2024#, true, #4/10/2024#, 'x')",
          "insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values (5, 'Gecikme', 'x', #5/6/2024#, 'Ali')"})
        cn.execute(QString::fromUtf8(sql));
}

// Whether the focus is in the grid: on it, or on a control inside it (a cell's editor).
bool odakta(const QWidget* izgara) {
    const QWidget* odak = QApplication::focusWidget();
    return odak && (odak == izgara || izgara->isAncestorOf(odak));
}

// Whether the grid's window has a control besides the grid that Tab can reach.
bool baskaDenetimVar(const QWidget* izgara) {
    for (const QWidget* w : izgara->window()->findChildren<QWidget*>()) {
        if (w != izgara && !izgara->isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus))
            return true;
    }
    return false;
}

// Puts the focus on the grid and types tus through its window; answers what went wrong: the focus that did not get
// there, or stayed in the grid while another control could take it, or walked the grid's cells.
QString birak(QAbstractItemView* izgara, Qt::Key tus, Qt::KeyboardModifiers degistirici) {
    izgara->setFocus(Qt::OtherFocusReason);
    if (!odakta(izgara)) return QStringLiteral("odak almadı");
    if (!izgara->currentIndex().isValid()) izgara->setCurrentIndex(izgara->model()->index(0, 0, izgara->rootIndex()));
    const QPersistentModelIndex hucre = izgara->currentIndex();
    const QPointer<QAbstractItemView> izlenen(izgara);
    QTest::keyClick(izgara->window()->windowHandle(), tus, degistirici);
    if (!izlenen || !odakta(izgara)) return QString();
    if (baskaDenetimVar(izgara)) return QStringLiteral("odak kaldı");
    return izgara->currentIndex() == hucre ? QString() : QStringLiteral("hücre değişti");
}

} // namespace

TEST_F(IzgaraTuslari, TabAndShiftTabLeaveEveryGridWithRowsOfEveryWindow) {
    veritabaniHazir();
    kutuphane();
    kullaniciOl(true, {});
    anapencere::tumPencereleriKaydet();
    frmMain* ana = anaPencere();
    ASSERT_NE(ana, nullptr);
    ana->Yetkilendirme(); // the home page's lists of today
    QStringList hatalar;
    QStringList denenenler;
    for (const QString& ad : core::kayitliPencereler()) {
        // A window may close and delete itself on a key it took.
        const QPointer<QWidget> w = core::Pencereler::pencere(ad);
        ASSERT_NE(w, nullptr) << ad.toStdString();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) hatalar << ad + QStringLiteral(": etkin olmadı");
        QSet<const QAbstractItemView*> denenmis;
        // The grids in sight on the page each page control shows.
        const auto dene = [&] {
            QCoreApplication::processEvents();
            for (QAbstractItemView* izgara : w->findChildren<QAbstractItemView*>()) {
                if (!w || !w->isVisible()) return;
                if (denenmis.contains(izgara) || izgara->window() != w || !izgara->isVisible() || !izgara->isEnabled() ||
                    izgara->focusPolicy() == Qt::NoFocus || !izgara->model())
                    continue;
                // A table of cells the window fills later gets rows of its own here.
                if (auto* tablo = qobject_cast<QTableWidget*>(izgara); tablo && tablo->rowCount() == 0) {
                    if (tablo->columnCount() == 0) tablo->setColumnCount(2);
                    tablo->setRowCount(3);
                }
                if (izgara->model()->rowCount(izgara->rootIndex()) == 0) continue;
                denenmis.insert(izgara);
                const QString adi = ad + QLatin1Char('.') + izgara->objectName();
                denenenler << adi;
                const QPointer<QAbstractItemView> izlenen(izgara);
                for (const auto& [tus, degistirici, ne] :
                     {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(), QStringLiteral("Tab")},
                      std::tuple{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier), QStringLiteral("Shift+Tab")}}) {
                    if (!izlenen || !w || !w->isVisible()) break;
                    const QString sorun = birak(izlenen, tus, degistirici);
                    if (!sorun.isEmpty()) hatalar << adi + QLatin1Char(' ') + ne + QStringLiteral(": ") + sorun;
                }
            }
        };
        dene();
        for (QTabWidget* sekmeler : w ? w->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
            for (int i = 0; w && w->isVisible() && i < sekmeler->count(); ++i) {
                if (!sekmeler->isTabEnabled(i) || !sekmeler->isVisible()) continue;
                sekmeler->setCurrentIndex(i);
                dene();
            }
        }
        if (w && w != ana) {
            w->hide();
            core::Pencereler::kaldir(ad);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::cout << "grids: " << denenenler.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GT(denenenler.size(), 20);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u'\n').toStdString();
}
