/*
 * Turns the count grids' yes/no fields into column texts and, when the button is on, draws a push
 * button at the right end of each cell and reports a left release inside it as the row.
 * initStyleOption reads the raw value through SayimListesiModeli::deger, so rows added since the
 * last read show the same texts as read rows. paint and editorEvent both take the button rectangle
 * from dugmeAlani, so the drawn area and the clickable area always match.
 */
#include "bulk/sayim/sayimhucresi.h"

#include "bulk/sayim/sayimlistesimodeli.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace sayim {

SayimHucresi::SayimHucresi(Tur tur, QObject* parent) : QStyledItemDelegate(parent), m_tur(tur) {}

QString SayimHucresi::metin(Tur tur, const QVariant& deger) {
    // An invalid or Null value counts as empty: Durum then shows "----" and Mevcut the unticked "[
    // ]".
    const bool bos = !deger.isValid() || deger.isNull();
    if (tur == Tur::Durum) {
        if (bos) return QStringLiteral("----");
        return deger.toBool() ? QStringLiteral("Ödünç") : QStringLiteral("Kütüphanede");
    }
    return !bos && deger.toBool() ? QStringLiteral("[X]") : QStringLiteral("[  ]");
}

QRect SayimHucresi::dugmeAlani(const QRect& hucre) {
    // The button is as wide as the smaller of half the cell and its height plus 4: a 200x20 cell
    // gives 24 (drawn 23 wide, one pixel in from top and bottom), a 30x20 cell gives 15.
    const int en = std::min(hucre.width() / 2, hucre.height() + 4);
    return QRect(hucre.right() - en + 1, hucre.top() + 1, en - 1, hucre.height() - 2);
}

void SayimHucresi::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The check box the recordset model offers for yes/no fields gives way to the column's texts.
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    option->features |= QStyleOptionViewItem::HasDisplay;
    QVariant deger;
    // With another model the value stays invalid, so the cell shows the empty-value text.
    if (const auto* model = qobject_cast<const SayimListesiModeli*>(index.model()))
        deger = model->deger(index.row(), model->fieldIndexOfColumn(index.column()));
    option->text = metin(m_tur, deger);
}

void SayimHucresi::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The button is drawn after the base paint so it lies over the cell's text and background.
    QStyledItemDelegate::paint(painter, option, index);
    if (!m_dugmeli) return;
    QStyleOptionButton dugme;
    dugme.rect = dugmeAlani(option.rect);
    dugme.text = QStringLiteral("…");
    dugme.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* w = option.widget;
    // Without a view widget the application style draws the button.
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_PushButton, &dugme, painter, w);
}

bool SayimHucresi::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    if (m_dugmeli && event->type() == QEvent::MouseButtonRelease) {
        const auto* fare = static_cast<QMouseEvent*>(event);
        if (fare->button() == Qt::LeftButton && dugmeAlani(option.rect).contains(fare->position().toPoint())) {
            Q_EMIT dugmeTiklandi(index.row());
            // Returning true consumes the release, so the base delegate does not also act on it as
            // an edit or toggle.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace sayim
