#pragma once
// The splash window: on screen from the first steps of the start-up until the update check has finished. A
// bar walks 42 positions along a track while window messages are processed.
#include <QWidget>

class QLabel;
class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // One step of the walking bar (Timer1).
    void Timer1_Timer();
    // The step counter, 0 to 42.
    int adim() const { return m_adim; }

private:
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* bar = nullptr;
    QTimer* Timer1 = nullptr;
    quint8 m_adim = 0;
};
