#pragma once
// The due-today panel frmeOdunc of the main window: a month calendar, the grid liste of the open loans due on
// the chosen day with a column chooser, and a "Geri Al" link per row that hands the copy to the loan desk. The
// panel slides in from the left edge of the main window; the two narrow buttons btnOduncGoster(0) and (1) at
// that edge slide it in and out. Only users who may take books back get it prepared (hazirla).
#include <QGroupBox>

class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

class GelecekPaneli : public QGroupBox {
    Q_OBJECT
public:
    // Creates the frame and the two buttons as children of the main window, all hidden.
    explicit GelecekPaneli(QWidget* anaPencere, int ustTwip = 4680);

    // The start-up for a user with the take-back right: the grid set up, the calendar on today, the frame parked
    // out of sight at -14000 twips and btnOduncGoster(0) shown.
    void hazirla();
    // Sets the grid and the column chooser up.
    void grid();
    // Fills the grid with the loans due on the calendar's day.
    void oduncdoldur();
    // Slides the frame out (gizle) or in, 40 steps of 353 twips.
    void gosterGecikme(bool gizle);
    // The Click of btnOduncGoster(0) and (1).
    void btnOduncGoster_Click(int indeks);
    // The mouse-down on a cell of liste (data rows count from 0 here): "Geri Al" hands the copy to the desk.
    void liste_MouseDown(int satir, int kolon);

    QPushButton* btnOduncGoster(int indeks) const { return m_btnOduncGoster[indeks]; }
    QCalendarWidget* dtOduncKitaplar() const { return m_takvim; }
    QTableWidget* liste() const { return m_liste; }
    QComboBox* cmbKolon() const { return m_cmbKolon; }
    QFrame* frmeOduncBilgi() const { return m_bilgi; }
    QLabel* Label5() const { return m_label5; }

    // The pause between two slide steps in milliseconds (5; tests may set 0).
    static void adimBeklemesiAyarla(int milisaniye);

private:
    void cmbKolon_Click();
    void kolonYerlestir();
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    QCalendarWidget* m_takvim = nullptr;
    QLabel* m_label5 = nullptr;
    QTableWidget* m_liste = nullptr;
    QComboBox* m_cmbKolon = nullptr;
    QFrame* m_bilgi = nullptr;
    QPushButton* m_btnOduncGoster[2] = {};
};
