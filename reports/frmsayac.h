#pragma once
// "Okuma Sayacı": how many books the library has lent and got back since records began, in large type. Shown
// modally by the statistics window; each showing counts afresh. Esc or "[ESC] İptal" closes it. A count that
// cannot be read shows the error box "Ist02" and leaves the design's zeros.
#include <QDialog>

class QLabel;

class frmSayac : public QDialog {
    Q_OBJECT
public:
    explicit frmSayac(QWidget* parent = nullptr);

    QLabel* Label2() const { return m_label2; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void formYukle();

    QLabel* m_label2 = nullptr;
};
