#pragma once
// The class promotion "Sınıf Atlatma Sihirbazı": moves the members of every class up one level at the end of a
// school year. The window lists the distinct classes of the members with their levels, previews the new class
// of each row for the chosen bounds (the highest level goes to the graduate group), lets the user edit or blank
// single rows, and applies the grid to the members in one pass. The time of the last pass that changed a class is
// kept in the registry value "Change" under regKok + "\Settings".
//
// Registry name "frmSinifAtla"; the main window shows it modally.
#include "bulk/sayim/sinifatlama.h"
#include "core/kayitpenceresi.h"
#include "core/veritabani.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class frmSinifAtla : public core::KayitPenceresi {
    Q_OBJECT
public:
    explicit frmSinifAtla(QWidget* parent = nullptr);
    ~frmSinifAtla() override;

    // The pause after each row of the apply, in milliseconds.
    int beklemeMs = 100;

    // Clears the guard, fills the class grid and proposes the bounds.
    void grid();
    // The preview ("duzelt", F2), the manual edit (F5, double click), the blanking (F9) and the apply ("uygula", F6).
    void onizle();
    void duzenle();
    void temizle();
    void uygula();
    void bar_ButtonClick(const QString& anahtar) override;
    void done(int sonuc) override;

    bool calisiyor() const { return m_calisiyor; }
    QTableWidget* gridSiniflar() const { return m_grid; }
    QComboBox* cmbEnKucuk() const { return m_cmbEnKucuk; }
    QComboBox* cmbEnBuyuk() const { return m_cmbEnBuyuk; }
    QLineEdit* txtMezun() const { return m_txtMezun; }
    QCheckBox* chkMezun() const { return m_chkMezun; }
    QLabel* lblDegisiklik() const { return m_lblDegisiklik; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void formYukle() override;
    void ilkHaleGetir() override;

private:
    void duzenKur();
    QVector<sayim::SinifSatiri> satirlar() const;
    // The rows whose new class the member's class column cannot hold, one a line; empty when every row fits.
    QStringList sigmayanlar() const;
    bool tusIsle(QKeyEvent* olay);
    db::Connection& baglanti();

    core::PencereBaglantisi m_baglanti;
    bool m_calisiyor = false;

    QLabel* m_lblDegisiklik = nullptr;
    QComboBox* m_cmbEnKucuk = nullptr;
    QComboBox* m_cmbEnBuyuk = nullptr;
    QLineEdit* m_txtMezun = nullptr;
    QCheckBox* m_chkMezun = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_btnDuzenle = nullptr;
    QPushButton* m_btnTemizle = nullptr;
    QFrame* m_ilerleme = nullptr;
    QProgressBar* m_pbarBilgi = nullptr;
    QLabel* m_lblInfo = nullptr;
};
