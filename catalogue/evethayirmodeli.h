#pragma once
// A grid's view of a recordset model whose yes/no columns show as two fixed texts instead of a check box:
// the basket mark as "[X]" and "[  ]", a copy's loan state as "Ödünç Durumda" and "Mevcut". An empty value
// shows as the "no" text.
#include <QHash>
#include <QIdentityProxyModel>
#include <QPair>
#include <QString>

namespace db {
class RecordsetModel;
}

namespace katalog {

class EvetHayirModeli : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit EvetHayirModeli(db::RecordsetModel* kaynak, QObject* parent = nullptr);
    // The field shown as evet for a true value and hayir otherwise (found without regard to case).
    void metinler(const QString& alan, const QString& evet, const QString& hayir);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    db::RecordsetModel* m_kaynak;
    QHash<QString, QPair<QString, QString>> m_metinler;
};

} // namespace katalog
