/*
 * Builds the home page's quick search and runs it. The radio buttons pick book or member, the line
 * edit takes the number, and the tool button or Enter starts the search. Without focus, the line
 * edit shows the picked option's placeholder in grey, which the event filter keeps up. ara passes
 * the number to the loan desk through oduncMasasiniAc.
 */
#include "mainwindow/hizliarama.h"

#include "mainwindow/hizliaramamasa.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

const QString kitapYerTutucu = QStringLiteral("Kitap Numarasını Giriniz");
const QString uyeYerTutucu = QStringLiteral("Üye Numarasını Giriniz");
const QColor acikGri(192, 192, 192);

} // namespace

HizliArama::HizliArama(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture2"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    m_opt[0] = new QRadioButton(QStringLiteral("Kitap"), this);
    m_opt[0]->setObjectName(QStringLiteral("optHizli(0)"));
    m_opt[1] = new QRadioButton(QStringLiteral("Üye"), this);
    m_opt[1]->setObjectName(QStringLiteral("optHizli(1)"));
    // Book starts checked, so the first placeholder is the book one.
    m_opt[0]->setChecked(true);
    m_txtAra = new QLineEdit(this);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    m_txtAra->setMinimumWidth(180);
    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* p1 = new QHBoxLayout(picture1);
    p1->setContentsMargins(0, 0, 0, 0);
    m_imgBul = new QToolButton(picture1);
    m_imgBul->setObjectName(QStringLiteral("imgBul"));
    m_imgBul->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_imgBul->setAutoRaise(true);
    m_imgBul->setCursor(Qt::PointingHandCursor);
    p1->addWidget(m_imgBul);
    g->addWidget(m_opt[0], 0, 0);
    g->addWidget(m_opt[1], 0, 1);
    g->addWidget(m_txtAra, 1, 0, 1, 2);
    g->addWidget(picture1, 1, 2);

    yerTutucuKoy();
    m_txtAra->installEventFilter(this);
    // Clicking either option rewrites the box with that option's placeholder, so the grey text
    // always follows the option.
    connect(m_imgBul, &QToolButton::clicked, this, [this] { ara(); });
    for (QRadioButton* o : m_opt)
        connect(o, &QRadioButton::clicked, this, [this] { yerTutucuKoy(); });
}

QString HizliArama::yerTutucu() const {
    return m_opt[1]->isChecked() ? uyeYerTutucu : kitapYerTutucu;
}

// A typed text equal to either placeholder counts as no input, both here and in ara.
bool HizliArama::yerTutucuMu(const QString& metin) {
    return metin == kitapYerTutucu || metin == uyeYerTutucu;
}

void HizliArama::yerTutucuKoy() {
    m_txtAra->setText(yerTutucu());
    QPalette p = m_txtAra->palette();
    p.setColor(QPalette::Text, acikGri);
    m_txtAra->setPalette(p);
}

bool HizliArama::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_txtAra) {
        if (olay->type() == QEvent::FocusIn) {
            // Only a placeholder is cleared, so any typed text stays. The default palette drops
            // the grey.
            if (yerTutucuMu(m_txtAra->text())) m_txtAra->clear();
            m_txtAra->setPalette(QPalette());
        } else if (olay->type() == QEvent::FocusOut) {
            yerTutucuKoy();
        } else if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            // Return and the keypad Enter both search. Returning true keeps the key from reaching
            // the line edit.
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                ara();
                return true;
            }
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

bool HizliArama::ara() {
    const QString metin = m_txtAra->text();
    if (metin.isEmpty() || yerTutucuMu(metin)) return false;
    const bool kitap = !m_opt[1]->isChecked();
    // Both lambdas run inside oduncMasasiniAc before it returns, so the references to metin and
    // kitap still point at live locals. A book number goes to txtBarkod on tab 0 with bul(0); a
    // member number goes to txtNumara(1) on tab 1 with bul(2). The placeholder comes back after
    // filling and before the desk is shown. An unregistered desk runs neither lambda and gives
    // false.
    return anapencere::oduncMasasiniAc(
        [&](QWidget* masa) {
            masa->setProperty("hizliara", true);
            if (kitap) {
                anapencere::masaKutusunaYaz(masa, QStringLiteral("txtBarkod"), metin);
                anapencere::masaSekmesiSec(masa, 0);
                anapencere::masaBul(masa, 0);
            } else {
                anapencere::masaKutusunaYaz(masa, QStringLiteral("txtNumara(1)"), metin);
                anapencere::masaSekmesiSec(masa, 1);
                anapencere::masaBul(masa, 2);
            }
        },
        [this] { yerTutucuKoy(); });
}
