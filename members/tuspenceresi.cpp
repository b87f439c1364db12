/*
 * Holds the key routing shared by the member windows, and the toolbar builder they use.
 * tuslariYakala makes eventFilter see presses on the window and its controls first. eventFilter
 * gives each press to the subclass's tusIsle, except one that acilirPencereninTusu claims, which
 * goes on untouched. keyPressEvent swallows Esc, Return and Enter.
 */
#include "members/tuspenceresi.h"

#include "core/kayitpenceresi.h"
#include "platform/ui/acilirpencere.h"

#include <QAction>
#include <QToolBar>

#include <QKeyEvent>

namespace uyeler {

TusPenceresi::TusPenceresi(QWidget* parent) : QDialog(parent) {}

TusPenceresi::~TusPenceresi() = default;

void TusPenceresi::tuslariYakala() {
    installEventFilter(this);
    // Only children existing at this call get the filter; a control made later is not filtered.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool TusPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        if (tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TusPenceresi::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_Escape || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

QToolBar* TusPenceresi::cubukKur(QWidget* ust, const QString& ad, std::initializer_list<Dugme> dugmeler,
                                 const std::function<void(const QString&)>& tikla) {
    QToolBar* cubuk = core::KayitPenceresi::cubukYap(ust, ad);
    for (const Dugme& d : dugmeler) {
        const QString anahtar = QString::fromUtf16(d.anahtar);
        QAction* eylem =
            core::KayitPenceresi::eylemEkle(cubuk, anahtar, QString::fromUtf16(d.baslik), QString::fromUtf16(d.ipucu));
        // The lambda copies tikla and the key. The toolbar is the context, so the connection ends
        // when the toolbar is destroyed.
        QObject::connect(eylem, &QAction::triggered, cubuk, [tikla, anahtar] { tikla(anahtar); });
    }
    return cubuk;
}

bool TusPenceresi::tusMu(const QKeyEvent* olay, int tus, Qt::KeyboardModifiers degistirici) {
    return olay->key() == tus && (olay->modifiers() & ~Qt::KeypadModifier) == degistirici;
}

} // namespace uyeler
