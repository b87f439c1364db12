#pragma once
// The not-found strip: a borderless strip with an icon and a one-line message that blinks (its visibility flips
// at every tick of its timer) until the window stops it. hataac(message) sets the text and starts the blinking
// from the strip's present visibility, so a hidden strip first shows one interval later; hatakapat() stops it
// and hides the strip. surekliAc(message) shows the message at once and keeps it shown, without blinking, until
// hatakapat() or a click on the strip.
//
// On the loan-history cards the strip is `tarVexErr` with the message `tarVexErrlblHatamsg`, the icon `Image1`
// and the timer `tarVexErrTimer` (750 ms); other windows carry `lblUyari` with a red bold fixed message and
// `Timer1` (500 ms), and switch the timer themselves.
#include <QFrame>
#include <QString>

class QLabel;
class QTimer;

namespace widgets {

class uyariSeridi : public QFrame {
    Q_OBJECT
public:
    // The strip of the loan-history cards.
    explicit uyariSeridi(QWidget* parent);
    // The strip of other windows: a fixed message in red bold.
    uyariSeridi(QWidget* parent, const QString& ad, const QString& zamanlayiciAdi, int aralikMs,
                const QString& sabitMesaj);

    QLabel* mesaj() const { return m_mesaj; }
    QLabel* simge() const { return m_simge; }
    QTimer* zamanlayici() const { return m_zamanlayici; }
    bool yanipSoniyor() const;

public Q_SLOTS:
    void hataac(const QString& hatamsg);
    void surekliAc(const QString& hatamsg);
    void hatakapat();

protected:
    void mousePressEvent(QMouseEvent* olay) override;

private:
    void kur(const QString& ad, const QString& zamanlayiciAdi, int aralikMs);

    QLabel* m_simge = nullptr;
    QLabel* m_mesaj = nullptr;
    QTimer* m_zamanlayici = nullptr;
    bool m_surekli = false;
};

} // namespace widgets
