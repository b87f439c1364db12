#pragma once
// A spinner standing beside a number box: its two arrows raise or lower the box's number by one, within the
// spinner's limits (the box's text is rewritten, so the box's own change handling runs).
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace etiket {

class YukariAsagi : public QWidget {
    Q_OBJECT
public:
    YukariAsagi(QLineEdit* kutu, QWidget* parent);

    void setEnAz(double deger) { m_enAz = deger; }
    void setEnCok(double deger) { m_enCok = deger; }
    double enCok() const { return m_enCok; }
    QLineEdit* kutu() const { return m_kutu; }

    // One step up (adim 1) or down (adim -1).
    void adimAt(int adim);

Q_SIGNALS:
    // The spinner got the focus (a press on one of its arrows).
    void odaklandi();

private:
    QLineEdit* m_kutu;
    double m_enAz = 0;
    double m_enCok = 99999;
};

} // namespace etiket
