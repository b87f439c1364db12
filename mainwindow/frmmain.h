#pragma once
// The program's main window: the start-up road and the shut-down, the command pages with their toolbars, the
// command dispatcher, the keyboard shortcuts and the rights that decide which commands a user sees.
//
// The window registers itself as "frmMain" (anaPencereyiKaydet); other windows reach it, hide and show it by
// that name. Commands open the other windows by name through core::Pencereler, setting their public
// variables as properties first (pencerearaclari.h); a window that is not registered yet opens nothing.
//
// Start-up: Form_Initialize() and then Form_Load() (both in baslat()); each answers false when the program
// must end, with the exit code in cikisKodu(). Every step of the road is recorded in adimlar().
#include "core/adoveri.h"
#include "core/raporkaynagi.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>

class QKeyEvent;

class AyarSayfasi;
class BugunListeleri;
class GelecekPaneli;
class HizliArama;
class QFrame;
class QLabel;
class QLockFile;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWindow;
class UyariPaneli;
class frmSplash;
class frmMain : public QMainWindow, public core::RaporKaynagi {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // "v.1.0.0": the running program's version text.
    static QString surumMetni();
    // One schema-upgrade step by its key; never fails, shows nothing.
    void veritabaniGuncelleme(const QString& prmtr);

    // --- Start-up and shut-down ---------------------------------------------------------------------------
    bool Form_Initialize();
    bool Form_Load();
    // Both steps in order; false when the program must end.
    bool baslat();
    int cikisKodu() const { return m_cikisKodu; }
    // The steps of the road in the order they ran.
    const QStringList& adimlar() const { return m_adimlar; }
    // How long a start with a restart request waits for the lock of a program that is still ending.
    static void kilitBeklemesiAyarla(int milisaniye);

    // The exit routine: the backup on exit at most once per load, then kapatCtrl.
    void prgKapat();
    // Asks whether to turn the computer off (when the setting says so) and does it.
    void kapatCtrl();
    // The backup on exit has run for this load of the window.
    bool cikisYedegiAlindi = false;

    // --- Commands ------------------------------------------------------------------------------------------
    // The key of a command by its index, 1 to 42.
    static QString barKey(int indeks);
    // Turns a command key into its action; a key that matches nothing does nothing.
    void komutCalistir(const QString& anahtar);
    // Starts the restart script.
    void benicalistir();
    // Called by the SMS settings window after it saved the account; does nothing.
    void smsMenuler(bool aktif);
    // Shows and hides the command pages and buttons by the logged-in user's rights.
    void Yetkilendirme();

    // --- The lower panel tab1 -------------------------------------------------------------------------------
    static constexpr int panelYukari = 1200; // top of the raised panel, twips
    static constexpr int panelAsagi = 9600;  // top of the lowered panel, twips
    // The panel's top, twips.
    int tab1Top() const;
    // Puts the panel's top there at once, without a slide.
    void tab1TopAyarla(int twip);
    // Slides the panel down (gizle) or up; raising refreshes today's lists.
    void goster(bool gizle);
    // The close button of the raised panel: lower it, then reload the saved settings.
    void btnGizle_Click();

    // --- Keyboard --------------------------------------------------------------------------------------------
    // Set when a letter or digit key was taken as a shortcut: the next key event, the typed character of the same
    // keystroke, finds it, clears it and does nothing else. A function key, which types no character, and Esc leave
    // it as it was.
    bool tusIslendi = false;
    // The key-down handler (key code and modifiers); true when a shortcut acted.
    bool Form_KeyDown(int tus, Qt::KeyboardModifiers degistiriciler);
    // The typed-character handler; true when Esc acted. A held Esc's repeats never reach it.
    bool Form_KeyPress(int karakter);

    // --- The home page: the settings tab, today's lists, the due-today panel, quick search, warnings ----------
    // Loads the saved settings into the settings tab.
    void yukle();
    // Saves the settings tab; false when the table could not be written (the error box was shown).
    bool kaydet();
    // Today's lists and counters.
    void Listeler();
    // Refreshes today's lists (raising the panel does it).
    void yenile();
    // Lays the warnings panel out.
    void uyariduzenle();
    // Prepares the due-today panel's grid.
    void grid();

    AyarSayfasi* ayarSayfasi() const { return m_ayarlar; }
    BugunListeleri* bugunListeleri() const { return m_bugun; }
    // The preview prints the lists of the day: "adoOdunc", "adoUyeler", "adoAlinan".
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override;
    GelecekPaneli* gelecekPaneli() const { return m_gelecek; }
    HizliArama* hizliArama() const { return m_hizli; }
    UyariPaneli* uyariPaneli() const { return m_uyarilar; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void arayuzuKur();
    // A release and a press of Esc on the window: escTekrari answers whether the press is the held key's repeat.
    void escBirakildi(const QKeyEvent& tus);
    bool escTekrari(const QKeyEvent& tus);
    QToolBar* aracCubugu(int arac, QWidget* ebeveyn);
    void sayfaSec(int sayfa);
    void barkodMenusuGoster();
    void barkodMenusuGizle();
    void ayarKomutu();
    void bakimYenidenBaslat();
    void programiBitir();
    // Opens the window of a command; false when its window is not registered.
    bool pencereAc(const QString& anahtar);
    // A shortcut's action.
    void kisayolEylemi(const QString& eylem);
    bool hak(int slot) const;
    void adim(const QString& ad);
    void bitir(int kod);
    void panelYerlestir();
    // Stacks the panel over the home page and its due-today panel, and the close button and the barcode
    // sub-menu over the panel.
    void katmanla();
    bool panelIndirilmis() const;
    bool panelKaldirilmis() const;
    // Shows that page of the panel (0: the settings) and raises the panel when it is lowered.
    void panelSayfasindaKaldir(int sayfa);

    QTabWidget* TabMain = nullptr;
    QToolBar* menubars[9] = {};
    QFrame* frameBarkod = nullptr;
    QToolBar* altmenubar = nullptr;
    QMenu* anamenu = nullptr;
    QWidget* anaSayfa = nullptr;
    QLabel* lblversion = nullptr;
    QTabWidget* tab1 = nullptr;
    QToolButton* btnGizle = nullptr;

    AyarSayfasi* m_ayarlar = nullptr;
    BugunListeleri* m_bugun = nullptr;
    GelecekPaneli* m_gelecek = nullptr;
    HizliArama* m_hizli = nullptr;
    UyariPaneli* m_uyarilar = nullptr;

    core::AdoVeri adoSMS;
    QPointer<frmSplash> m_splash;
    std::unique_ptr<QLockFile> m_kilit;
    QStringList m_adimlar;
    int m_cikisKodu = 0;
    // The platform window whose key presses the keyboard handlers see, once each, before any control.
    QPointer<QWindow> m_tusPenceresi;
    // A held Esc: whether the key is down as far as its events tell, when it last went down afresh, and when it was
    // let go the way a repeat is (a while after it went down, so that a press of the same moment is the repeat).
    bool m_escBasili = false;
    ulong m_escBasilma = 0;
    ulong m_escTekrarBirakilma = 0;
};

namespace anapencere {
// Registers the main window as "frmMain" with the window registry.
void anaPencereyiKaydet();
} // namespace anapencere
