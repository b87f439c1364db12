/*
 * Builds the not-found strip: both constructors share kur, which lays out the icon and message,
 * wires the timer to flip the strip's visibility and leaves the strip hidden. hataac starts the
 * blinking, surekliAc shows a steady notice and hatakapat stops either and hides the strip.
 * m_surekli records which mode is on, so a click clears only a steady notice.
 */
#include "widgets/uyariseridi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace widgets {

uyariSeridi::uyariSeridi(QWidget* parent) : QFrame(parent) {
    kur(QStringLiteral("tarVexErr"), QStringLiteral("tarVexErrTimer"), 750);
    m_mesaj->setText(QStringLiteral("Hata Mesajı"));
}

uyariSeridi::uyariSeridi(QWidget* parent, const QString& ad, const QString& zamanlayiciAdi, int aralikMs,
                         const QString& sabitMesaj)
    : QFrame(parent) {
    kur(ad, zamanlayiciAdi, aralikMs);
    m_mesaj->setText(sabitMesaj);
    QFont f = m_mesaj->font();
    f.setBold(true);
    m_mesaj->setFont(f);
    QPalette p = m_mesaj->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    m_mesaj->setPalette(p);
}

void uyariSeridi::kur(const QString& ad, const QString& zamanlayiciAdi, int aralikMs) {
    setObjectName(ad);
    setFrameShape(QFrame::NoFrame);
    m_simge = new QLabel(this);
    m_simge->setObjectName(QStringLiteral("Image1"));
    m_simge->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    m_mesaj = new QLabel(this);
    m_mesaj->setObjectName(QStringLiteral("tarVexErrlblHatamsg"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(4, 2, 4, 2);
    duzen->addWidget(m_simge);
    duzen->addWidget(m_mesaj, 1);
    m_zamanlayici = new QTimer(this);
    m_zamanlayici->setObjectName(zamanlayiciAdi);
    m_zamanlayici->setInterval(aralikMs);
    // Each tick toggles the visibility, so one blink takes two intervals: at 750 ms the strip
    // shows for 750 ms, then hides for 750 ms.
    connect(m_zamanlayici, &QTimer::timeout, this, [this] { setHidden(!isHidden()); });
    hide();
}

bool uyariSeridi::yanipSoniyor() const {
    return m_zamanlayici->isActive();
}

void uyariSeridi::hataac(const QString& hatamsg) {
    // Leaving the steady mode lets a click during blinking go to QFrame instead of closing the
    // strip.
    m_surekli = false;
    m_mesaj->setText(hatamsg);
    // A strip that already blinks keeps its rhythm.
    if (!m_zamanlayici->isActive()) m_zamanlayici->start();
}

void uyariSeridi::surekliAc(const QString& hatamsg) {
    // The timer stops first, or its next tick would hide the steady notice.
    m_zamanlayici->stop();
    m_surekli = true;
    m_mesaj->setText(hatamsg);
    show();
}

void uyariSeridi::hatakapat() {
    m_zamanlayici->stop();
    m_surekli = false;
    hide();
}

void uyariSeridi::mousePressEvent(QMouseEvent* olay) {
    // A notice that stays is cleared by a click on it.
    if (m_surekli) {
        hatakapat();
        return;
    }
    QFrame::mousePressEvent(olay);
}

} // namespace widgets
