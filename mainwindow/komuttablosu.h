#pragma once
// The main window's commands as data: the command table barKey, the toolbar pages with their buttons, the
// drop-down menus, the barcode sub-menu, the hidden window menu, the windows the dispatcher opens, the
// keyboard shortcuts and the rights that show or hide the buttons. The window builds its controls from these
// tables and its handlers read them, so a key, a caption or a right is written in one place.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

namespace anapencere {

// The key of a command by its index, 1 to 42; any other index gives the empty text.
QString barKey(int indeks);
// How many commands the table holds (42).
constexpr int komutSayisi = 42;

// A toolbar button (or an item of a drop-down menu).
struct Dugme {
    QString anahtar;     // the command key, also the action's objectName
    QString baslik;      // the caption
    int resim = 0;       // picture number in the toolbar's image list (0: none)
    QString ipucu;       // tooltip
    bool gizli = false;  // present, never visible
    bool acilir = false; // a drop-down button: the body runs the key, the arrow opens its menu
};

// A page of the page strip TabMain with its toolbar menubars(arac).
struct Sayfa {
    QString baslik;
    int arac = 0;
    QList<Dugme> dugmeler; // left to right, "kapat" included as the last
};

// The nine pages, in page order (page 7 carries menubars(8), page 8 menubars(7)).
const QList<Sayfa>& sayfalar();
// The items of the drop-down menu of a drop-down button ("kitapLst", "uyelist", "barkod"); empty for others.
QList<Dugme> acilirMenu(const QString& dugmeAnahtari);
// The buttons of the barcode sub-menu (toolbar altmenubars(6) in the frame frameBarkod).
QList<Dugme> barkodAltMenusu();

// An item of the hidden window menu anamenu: the index is a command index.
struct MenuOgesi {
    int indeks = 0;
    QString metin;
};
QList<MenuOgesi> pencereMenusu();

// A command that opens a window: the window's name in the window registry, how it is shown, and the public
// variable set on it before it is shown (empty name: nothing).
struct PencereKomutu {
    QString anahtar;
    QString pencere;
    bool modal = false;
    QString degisken;
    QVariant deger;
};
// The window command of a key, or nullptr when the key opens no window.
const PencereKomutu* pencereKomutu(const QString& anahtar);
// Every window command, in table order.
const QList<PencereKomutu>& pencereKomutlari();
// The keys the dispatcher acts on without opening a window.
QStringList ozelKomutlar();

// A keyboard shortcut of the main window.
struct Kisayol {
    enum class Test {
        Yok,       // no rights test
        Slot,      // the rights slot (an administrator passes)
        Yonetici,  // administrators only
        Tab1Sayfa, // the page `sayfa` of the lower panel is visible
        PanelUstte // the panel's top is at most its raised place
    };
    int tus = 0;       // Qt::Key
    bool ctrl = false; // with Ctrl alone (else without modifiers)
    Test test = Test::Yok;
    int slot = -1;           // Test::Slot: the rights slot
    int sayfa = -1;          // Test::Tab1Sayfa: the page of tab1
    bool panelTesti = false; // does nothing while the panel is raised
    bool gec = false;        // swallows the next key event only when every test passed
    QString eylem;           // a command key of pencereKomutu(), or one of the shell actions below
};
// Shell actions of shortcuts: "yardim" (F1), "ayarKaydet" (F2), "bos" (F10), "sayfa:N" (select page N of
// TabMain), "barkodMenu" (show the barcode sub-menu), "komut:K" (run the dispatcher with K), "ayar" (the
// settings command), "tab1:N" (select page N of the lower panel and raise it), "barkodYap" (hide the
// sub-menu, then the book label designer).
const QList<Kisayol>& kisayollar();
// The shortcut of a key, or nullptr.
const Kisayol* kisayol(int tus, bool ctrl);

// The rights of the buttons: a button key of toolbar menubars(arac) is visible for an administrator, or for a
// user holding the slot (slot -1: administrators only).
struct DugmeYetkisi {
    int arac = 0;
    QString anahtar;
    int slot = -1;
};
const QList<DugmeYetkisi>& dugmeYetkileri();

} // namespace anapencere
