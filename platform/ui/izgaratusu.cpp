#include "platform/ui/izgaratusu.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace platform {

namespace {

// Whether a cell of the grid is being edited, which the toolkit keeps to the grid and its kinds (this kind is never
// made; it only reads the state). A control standing in a cell for good (a persistent editor, an index widget) is no
// edit.
class IzgaraDurumu : public QAbstractItemView {
public:
    static bool duzenleniyor(const QAbstractItemView* izgara) {
        return (izgara->*(&IzgaraDurumu::state))() == EditingState;
    }
};

// The grid whose open cell editor holds w (the editor itself or a control inside it), with the editor; none for a
// widget that is no such editor.
QAbstractItemView* acikDuzenleyici(QWidget* w, QWidget*& duzenleyici) {
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* alan = w->parentWidget();
        auto* izgara = alan ? qobject_cast<QAbstractItemView*>(alan->parentWidget()) : nullptr;
        if (!izgara || izgara->viewport() != alan) continue;
        if (!IzgaraDurumu::duzenleniyor(izgara) || izgara->indexWidget(izgara->currentIndex()) != w) return nullptr;
        duzenleyici = w;
        return izgara;
    }
    return nullptr;
}

// Whether the text of a line editor may be kept, once its validator has had a go at mending it: the toolkit's own
// check before a cell editor's text is written to its cell.
bool yazilabilir(QWidget* duzenleyici) {
    auto* satir = qobject_cast<QLineEdit*>(duzenleyici);
    if (!satir || satir->hasAcceptableInput()) return true;
    if (const QValidator* denetci = satir->validator()) {
        QString metin = satir->text();
        denetci->fixup(metin);
        satir->setText(metin);
    }
    return satir->hasAcceptableInput();
}

} // namespace

bool izgaraTusu(QObject* alici, QEvent* olay) {
    if (olay->type() == QEvent::Polish) {
        // Tab walks no cells: the grid hands it to the window's chain as any control does.
        if (auto* izgara = qobject_cast<QAbstractItemView*>(alici)) izgara->setTabKeyNavigation(false);
        return false;
    }
    if (olay->type() != QEvent::KeyPress || !alici->isWidgetType()) return false;
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() != Qt::Key_Tab && tus->key() != Qt::Key_Backtab) return false;
    if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QWidget* duzenleyici = nullptr;
    QAbstractItemView* izgara = acikDuzenleyici(static_cast<QWidget*>(alici), duzenleyici);
    if (!izgara) return false;
    // The cell's delegate would write the text and open the next cell's editor; the edit ends here on its cell, and
    // the grid takes the focus back as the editor closes. Text that cannot be kept leaves the editor open, as then.
    if (yazilabilir(duzenleyici)) {
        if (QAbstractItemDelegate* delege = izgara->itemDelegateForIndex(izgara->currentIndex())) {
            Q_EMIT delege->commitData(duzenleyici);
            Q_EMIT delege->closeEditor(duzenleyici, QAbstractItemDelegate::NoHint);
        }
    }
    olay->accept();
    return true;
}

} // namespace platform
