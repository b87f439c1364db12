#include "core/adoveri.h"

#include "platform/db/dberror.h"

namespace core {

AdoVeri::AdoVeri()
    : m_connection(std::make_unique<db::Connection>()), m_recordset(std::make_shared<db::Recordset>()),
      m_model(std::make_unique<db::RecordsetModel>()) {}

AdoVeri::~AdoVeri() {
    try {
        close();
    } catch (...) {
    }
}

void AdoVeri::close() {
    m_model->setRecordset(nullptr);
    if (m_recordset->isOpen()) m_recordset->close();
    if (m_connection->isOpen()) m_connection->close();
}

void AdoVeri::refresh() {
    close();
    // A fresh recordset each time: a grid that still holds the previous one keeps reading what it showed.
    m_recordset = std::make_shared<db::Recordset>();
    m_connection->open(m_connectionString);
    try {
        m_recordset->open(m_recordSource, *m_connection, m_cursorType, m_lockType, m_parameters);
    } catch (...) {
        m_connection->close();
        throw;
    }
    m_model->setRecordset(m_recordset);
}

} // namespace core
