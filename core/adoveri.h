#pragma once
// A data control: a connection string, a record source and the cursor and lock kinds the window gives it.
// refresh() opens a fresh connection and a recordset on the record source and hands the rows to the grid
// model. Errors of refresh() go to the caller as db::DbError.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetmodel.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace core {

class AdoVeri {
public:
    // The command type that leaves it to the engine whether the record source is a statement or a table name.
    static constexpr int komutBilinmeyen = 8;

    AdoVeri();
    ~AdoVeri();
    AdoVeri(const AdoVeri&) = delete;
    AdoVeri& operator=(const AdoVeri&) = delete;

    void setConnectionString(const QString& connectionString) { m_connectionString = connectionString; }
    QString connectionString() const { return m_connectionString; }
    void setCommandType(int commandType) { m_commandType = commandType; }
    int commandType() const { return m_commandType; }
    void setRecordSource(const QString& recordSource) { m_recordSource = recordSource; }
    QString recordSource() const { return m_recordSource; }
    // Values for the parameter markers of the record source, in order.
    void setParameters(const QVariantList& parameters) { m_parameters = parameters; }
    QVariantList parameters() const { return m_parameters; }
    void setCursorType(db::CursorType cursorType) { m_cursorType = cursorType; }
    db::CursorType cursorType() const { return m_cursorType; }
    void setLockType(db::LockType lockType) { m_lockType = lockType; }
    db::LockType lockType() const { return m_lockType; }

    // Closes what was open, opens the connection and the recordset anew and shows the rows in the model.
    // On an error the recordset stays closed, the model is empty and the error is thrown.
    void refresh();
    // Closes the recordset and the connection; the model is emptied.
    void close();

    // The current recordset; closed before the first successful refresh() and after a failed one.
    db::Recordset& recordset() { return *m_recordset; }
    std::shared_ptr<db::Recordset> recordsetPtr() const { return m_recordset; }
    // The model a grid shows; it follows every refresh().
    db::RecordsetModel* model() const { return m_model.get(); }

private:
    QString m_connectionString;
    int m_commandType = komutBilinmeyen;
    QString m_recordSource;
    QVariantList m_parameters;
    db::CursorType m_cursorType = db::CursorType::Keyset;
    db::LockType m_lockType = db::LockType::Optimistic;

    std::unique_ptr<db::Connection> m_connection;
    std::shared_ptr<db::Recordset> m_recordset;
    std::unique_ptr<db::RecordsetModel> m_model;
};

} // namespace core
