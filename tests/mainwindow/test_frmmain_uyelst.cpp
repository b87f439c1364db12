// The main window's member list commands and keys open the member lists window on its list kind; closing it brings
// the main window back.
#include "anapencere_ortam.h"
#include "lists/frmuyeliste.h"
#include "lists/listepencereleri.h"

#include <QComboBox>

using namespace anapencere_test;

namespace {

class FrmMainUyeListeleri : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        veritabaniHazir();
        sahtePencereleriKaydet();
        listeler::listePencereleriniKaydet();
        w = anaPencere();
        kullaniciOl(true, {});
    }
    // The list window after an opening: its list kind, and back to the main window.
    int acilanTur() {
        auto* liste = qobject_cast<frmUyeliste*>(core::Pencereler::varsa(QStringLiteral("frmUyeliste")));
        if (!liste || !liste->isVisible()) return -1;
        EXPECT_FALSE(w->isVisible());
        const int tur = liste->findChild<QComboBox*>(QStringLiteral("cmbListtip"))->currentIndex();
        liste->close();
        EXPECT_TRUE(w->isVisible());
        return tur;
    }
    frmMain* w = nullptr;
};

} // namespace

TEST_F(FrmMainUyeListeleri, CommandsAndKeysOpenTheirListKind) {
    const QList<QPair<const char*, int>> komutlar = {{"uyelist", 0}, {"okuyanlar", 1}, {"enOkuyan", 2}, {"borclu", 3}};
    for (const auto& [anahtar, tur] : komutlar) {
        SCOPED_TRACE(anahtar);
        anaPencereyeOdaklan(w);
        w->komutCalistir(QString::fromLatin1(anahtar));
        EXPECT_EQ(acilanTur(), tur);
    }
    struct Tus {
        int tus;
        Qt::KeyboardModifiers d;
        int tur;
    };
    const Tus tuslar[] = {{Qt::Key_F6, Qt::NoModifier, 0}, {Qt::Key_R, Qt::NoModifier, 1},
                          {Qt::Key_N, Qt::NoModifier, 2},  {Qt::Key_L, Qt::ControlModifier, 3}};
    for (const Tus& t : tuslar) {
        SCOPED_TRACE(QKeySequence(t.tus | t.d.toInt()).toString().toStdString());
        anaPencereyeOdaklan(w);
        w->tusIslendi = false; // a function key's shortcut swallows the next key down
        anaPencereTusu(w, t.tus, t.d);
        EXPECT_EQ(acilanTur(), t.tur);
    }
}
