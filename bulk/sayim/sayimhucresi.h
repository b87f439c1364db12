#pragma once
// The two yes/no columns of the stock count's grids: "Durum" shows a copy's loan state as "Ödünç",
// "Kütüphanede" or "----", "Mevcut" its count state as "[X]" or "[  ]". "Mevcut" carries a cell button while
// the window lists the counted copies; a click on it reports the row.
#include <QStyledItemDelegate>

namespace sayim {

class SayimHucresi : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Tur { Durum, Mevcut };
    SayimHucresi(Tur tur, QObject* parent);

    // The texts of a value of the column: Null gives the empty-value text.
    static QString metin(Tur tur, const QVariant& deger);

    void setDugmeli(bool dugmeli) { m_dugmeli = dugmeli; }
    bool dugmeli() const { return m_dugmeli; }
    // Where the button stands in a cell.
    static QRect dugmeAlani(const QRect& hucre);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void dugmeTiklandi(int satir);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Tur m_tur;
    bool m_dugmeli = false;
};

} // namespace sayim
