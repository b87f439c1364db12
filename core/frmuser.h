#pragma once
// The users window "Kullanıcı Kayıtları": creates program users and edits them, one row of tbuser at a time,
// with a browse state (nothing in the form, inputs disabled) and an edit state (a new user or a loaded one).
// Deleting goes through the record finder "frmAra" in its delete mode.
//
// Opened modally by the main window (btnKapat false) and by the start-up when no live administrator exists:
//
//     auto* w = core::Pencereler::pencere<frmUser>("frmUser");
//     w->btnKapat = true;
//     w->findChild<QCheckBox*>("chkAdmin")->setChecked(true);
//     w->exec();
//     if (w->btnKapat) { w->anaPencereKapatilsin ? close the main window, then end : end at once; }
//
// In that first-administrator mode the window opens on a new user with the administrator box ticked and
// locked; a successful save clears btnKapat and closes the window with Accepted. Every other way out leaves
// btnKapat true: "kapat" also sets anaPencereKapatilsin (the main window's closing steps run before the end),
// "vazgec", Esc and the title bar's close leave it false (the program ends at once).
//
// The finder hands a chosen user over through core::KayitAlici: knoYaz() sets kno, kayityukle() loads the row.
#include "core/adoveri.h"
#include "core/kayitalici.h"
#include "core/kayitpenceresi.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolBar;

class frmUser : public core::KayitPenceresi, public core::KayitAlici {
    Q_OBJECT
    Q_PROPERTY(qint32 kno MEMBER kno)
    Q_PROPERTY(bool btnKapat MEMBER btnKapat)
public:
    explicit frmUser(QWidget* parent = nullptr);
    ~frmUser() override;

    // tbuser.id of the user in the form; 0 for a new user.
    qint32 kno = 0;
    // The first-administrator mode: set by the start-up before the show; still true after the window has closed
    // means that no administrator was saved.
    bool btnKapat = false;
    // Read with btnKapat after the close in the first-administrator mode: true when the user left with "kapat",
    // so the main window closes (its closing steps run) before the program ends.
    bool anaPencereKapatilsin = false;

    // core::KayitAlici: the finder writes kno.
    void knoYaz(qint32 deger) override { kno = deger; }

    // A new user is being entered / a stored user is being edited (both false in the browse state).
    bool yeniKayit() const { return m_yeniKayit; }
    bool kayitYuklendi() const { return m_kayitYuklendi; }

public Q_SLOTS:
    // Loads row kno into the form in the edit state.
    void kayityukle() override;
    // true: the edit state; false: the browse state.
    void aktiflik(bool durum);
    // Empties the four text boxes and clears both flags; the check boxes and the rights ticks stay.
    void temizle();
    // Checks and saves the form; answers whether the row was written.
    bool kaydet();
    // Binds nothing: the user row is bound when it is loaded or saved.
    void baglantilar();
    // The short form: administrator box locked, block box cleared and locked, rights hidden.
    void gizle();
    // Fills the rights list with the ten captions, unticked.
    void yetkiListesi();
    // The toolbar buttons by key: "yeni", "duzelt", "sil", "kaydet", "vazgec", "kapat", "yardim".
    void bar_ButtonClick(const QString& anahtar) override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void formYukle() override;
    void ilkHaleGetir() override;
    void yoneticiDegisti(bool isaretli);
    void yukseklikAyarla(bool kisa);
    bool tusIsle(int tus);
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QLineEdit* m_txtAdi = nullptr;
    QLineEdit* m_txtUsername = nullptr;
    QLineEdit* m_txtSifre = nullptr;
    QLineEdit* m_txtSifre2 = nullptr;
    QCheckBox* m_chkAdmin = nullptr;
    QCheckBox* m_chkBlok = nullptr;
    QListWidget* m_lstYetki = nullptr;
    QToolBar* m_toolIsaret = nullptr;
    QList<QWidget*> m_girdiler; // every control aktiflik switches
    core::AdoVeri m_adoForm;

    bool m_yeniKayit = false;
    bool m_kayitYuklendi = false;
};
