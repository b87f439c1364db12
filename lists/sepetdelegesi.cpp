/*
 * Draws the basket column of a list grid as bracket text and, in the current cell only, a push
 * button at the cell's right edge. The text comes from the cell's check state when the model gives
 * one, and from its display text otherwise. initStyleOption removes Qt's own check indicator, so
 * only the bracket text shows. A left-button release inside that button area emits dugmeBasildi
 * and is consumed; every other event goes to the base delegate.
 */
#include "lists/sepetdelegesi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace listeler {

QString SepetDelegesi::metin(const QModelIndex& hucre) {
    const QVariant durum = hucre.data(Qt::CheckStateRole);
    bool isaretli = false;
    if (durum.isValid()) {
        isaretli = durum.toInt() == Qt::Checked;
    } else {
        const QString yazi = hucre.data(Qt::DisplayRole).toString();
        // Without a check state, any display text other than empty or "0" counts as marked, so "1"
        // or "-1" gives "[X]".
        isaretli = !yazi.isEmpty() && yazi != QLatin1String("0");
    }
    return isaretli ? QStringLiteral("[X]") : QStringLiteral("[  ]");
}

QRect SepetDelegesi::dugmeAlani(const QRect& hucre) {
    // The button is square, at most 18 wide, and flush with the right edge: a cell 30 high ending
    // at x=99 gets a button from x 82 to 99, 30 high.
    const int en = qMin(hucre.height(), 18);
    return QRect(hucre.right() - en + 1, hucre.top(), en, hucre.height());
}

void SepetDelegesi::initStyleOption(QStyleOptionViewItem* secenek, const QModelIndex& hucre) const {
    QStyledItemDelegate::initStyleOption(secenek, hucre);
    secenek->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    secenek->text = metin(hucre);
}

void SepetDelegesi::paint(QPainter* ressam, const QStyleOptionViewItem& secenek, const QModelIndex& hucre) const {
    QStyledItemDelegate::paint(ressam, secenek, hucre);
    const auto* gorunum = qobject_cast<const QAbstractItemView*>(secenek.widget);
    if (!gorunum || gorunum->currentIndex() != hucre) return;
    QStyleOptionButton dugme;
    dugme.rect = dugmeAlani(secenek.rect);
    dugme.state = QStyle::State_Enabled | QStyle::State_Raised;
    dugme.text = QStringLiteral("...");
    QStyle* stil = gorunum->style();
    stil->drawControl(QStyle::CE_PushButton, &dugme, ressam, gorunum);
}

bool SepetDelegesi::editorEvent(QEvent* olay, QAbstractItemModel* model, const QStyleOptionViewItem& secenek,
                                const QModelIndex& hucre) {
    if (olay->type() == QEvent::MouseButtonRelease) {
        const auto* fare = static_cast<QMouseEvent*>(olay);
        const auto* gorunum = qobject_cast<const QAbstractItemView*>(secenek.widget);
        if (fare->button() == Qt::LeftButton && gorunum && gorunum->currentIndex() == hucre &&
            dugmeAlani(secenek.rect).contains(fare->position().toPoint())) {
            Q_EMIT dugmeBasildi(hucre);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(olay, model, secenek, hucre);
}

} // namespace listeler
