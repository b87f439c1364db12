#pragma once
// The data environment of the grouped reports: the connection cnnUye, the command cmdUyeSQL and its recordset
// rscmdUyeSQL. A requester puts a SHAPE text into the command (parent rows: one per class or per member with its
// count; child rows: the list's rows), and the grouped reports read each parent row with the child rows that the
// chapter column ChildCmdUye gives for it.
//
// One instance lives for the whole run (deSinifList()). The start-up sets the connection string; the connection
// opens at the first grouped printing and stays open. Errors go to the caller as db::DbError.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace raporlar {

// What relates the child rows to a parent row: the class (sinif) or the member number (numara).
enum class GrupIliskisi { Sinif, Numara };

// "SHAPE { " + parent + "}  AS cmdUyeSQL APPEND ({ " + child + "}  AS Command2 RELATE 'sinif' TO 'sinif') AS
// ChildCmdUye", or RELATE 'numara' TO 'numara' for the grouping by member.
QString gruplamaMetni(const QString& ustSorgu, const QString& altSorgu, GrupIliskisi iliski);

class DeSinifList {
public:
    // The chapter column of each parent row.
    static const QString altKomut;
    // The command's text until a requester replaces it: the classes with their member counts and the open loans.
    static QString tasarimMetni();

    DeSinifList();
    ~DeSinifList();
    DeSinifList(const DeSinifList&) = delete;
    DeSinifList& operator=(const DeSinifList&) = delete;

    // cnnUye: the connection string is set at start-up; opening uses it.
    void setCnnUyeConnectionString(const QString& connectionString) { m_connectionString = connectionString; }
    QString cnnUyeConnectionString() const { return m_connectionString; }
    db::Connection& cnnUye() { return *m_cnnUye; }
    void cnnUyeOpen();

    // cmdUyeSQL: an SQL text on cnnUye and the values of its markers in the order of the text (with a SHAPE text
    // the parent query's first, then the child query's).
    void setCmdUyeSQL(const QString& sql, const QVariantList& parameters = {});
    QString cmdUyeSQL() const { return m_sql; }
    QVariantList cmdUyeSQLParameters() const { return m_parameters; }
    // Runs the command's text on cnnUye; like a command's Execute, its rows are not kept.
    void cmdUyeSQLExecute();

    // rscmdUyeSQL: the command's rows. Open opens it on the command's text; Requery reads the rows of the
    // command's current text.
    db::Recordset& rscmdUyeSQL() { return *m_rscmdUyeSQL; }
    void rscmdUyeSQLOpen();
    void rscmdUyeSQLRequery();

    // The requesters' sequence: open cnnUye if closed; open rscmdUyeSQL if closed; set cmdUyeSQL to the text;
    // execute it; requery rscmdUyeSQL, which then holds the rows of the new text.
    void hazirla(const QString& sql, const QVariantList& parameters = {});

private:
    QString m_connectionString;
    QString m_sql;
    QVariantList m_parameters;
    std::unique_ptr<db::Connection> m_cnnUye;
    std::unique_ptr<db::Recordset> m_rscmdUyeSQL;
};

// The data environment of the run, created on first use.
DeSinifList& deSinifList();

} // namespace raporlar
