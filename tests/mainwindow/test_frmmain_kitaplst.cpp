// The main window's book list commands and keys open the book lists window on their list type; closing it brings
// the main window back.
#include "anapencere_ortam.h"
#include "lists/frmkitaplst.h"
#include "lists/listepencereleri.h"

#include <QComboBox>

using namespace anapencere_test;

namespace {

class FrmMainKitapListeleri : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        veritabaniHazir();
        sahtePencereleriKaydet();
        listeler::listePencereleriniKaydet();
        w = anaPencere();
        kullaniciOl(true, {});
    }
    // The list window after an opening: its list type, and back to the main window.
    int acilanTip() {
        auto* liste = qobject_cast<frmKitapLst*>(core::Pencereler::varsa(QStringLiteral("frmKitapLst")));
        if (!liste || !liste->isVisible()) return -1;
        EXPECT_FALSE(w->isVisible());
        const int tip = liste->findChild<QComboBox*>(QStringLiteral("cmbListtip"))->currentIndex();
        liste->close();
        EXPECT_TRUE(w->isVisible());
        return tip;
    }
    frmMain* w = nullptr;
};

} // namespace

TEST_F(FrmMainKitapListeleri, CommandsAndKeysOpenTheirListType) {
    const QList<QPair<const char*, int>> komutlar = {{"kitapLst", 0}, {"gecikme", 1},   {"okunanlar", 2},
                                                     {"enOkunan", 3}, {"iadesiz", 4},   {"kayip", 5},
                                                     {"yipranmis", 6}, {"silinen", 7}, {"isbn", 8}};
    for (const auto& [anahtar, tip] : komutlar) {
        SCOPED_TRACE(anahtar);
        anaPencereyeOdaklan(w);
        w->komutCalistir(QString::fromLatin1(anahtar));
        EXPECT_EQ(acilanTip(), tip);
    }
    struct Tus {
        int tus;
        Qt::KeyboardModifiers d;
        int tip;
    };
    const Tus tuslar[] = {{Qt::Key_F5, Qt::NoModifier, 0},  {Qt::Key_G, Qt::NoModifier, 1},
                          {Qt::Key_O, Qt::NoModifier, 2},   {Qt::Key_F, Qt::NoModifier, 3},
                          {Qt::Key_X, Qt::NoModifier, 4},   {Qt::Key_K, Qt::ControlModifier, 5},
                          {Qt::Key_Y, Qt::ControlModifier, 6}, {Qt::Key_D, Qt::ControlModifier, 7},
                          {Qt::Key_N, Qt::ControlModifier, 8}};
    for (const Tus& t : tuslar) {
        SCOPED_TRACE(QKeySequence(t.tus | t.d.toInt()).toString().toStdString());
        anaPencereyeOdaklan(w);
        w->tusIslendi = false; // a function key's shortcut swallows the next key down
        anaPencereTusu(w, t.tus, t.d);
        EXPECT_EQ(acilanTip(), t.tip);
    }
}
