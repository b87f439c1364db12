/*
 * Builds the SHAPE text of the grouped reports and keeps one connection, one command text with its
 * parameters, and one recordset in a single instance. hazirla runs the open, set, execute and
 * requery steps in that order.
 */
#include "reports/desiniflist.h"

namespace raporlar {

QString gruplamaMetni(const QString& ustSorgu, const QString& altSorgu, GrupIliskisi iliski) {
    const QString alan = iliski == GrupIliskisi::Sinif ? QStringLiteral("sinif") : QStringLiteral("numara");
    // The closing alias ChildCmdUye must match altKomut, the name under which the reports read the
    // child rows.
    return QStringLiteral("SHAPE { ") + ustSorgu + QStringLiteral("}  AS cmdUyeSQL APPEND ({ ") + altSorgu +
           QStringLiteral("}  AS Command2 RELATE '") + alan + QStringLiteral("' TO '") + alan +
           QStringLiteral("') AS ChildCmdUye");
}

const QString DeSinifList::altKomut = QStringLiteral("ChildCmdUye");

QString DeSinifList::tasarimMetni() {
    return gruplamaMetni(
        QStringLiteral("SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group By(sinif), "
                       "uye.[silindi] HAVING (uye.[silindi]=False  )"),
        QStringLiteral("SELECT kitap.barkod, kodlist.kodnum, kitap.adi, kitap.yazari, kitap.dolap, odunc.verilis, "
                       "odunc.gelecek, uye.sinif, uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim FROM uye INNER "
                       "JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON "
                       "kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId WHERE odunc.geldi=False "),
        GrupIliskisi::Sinif);
}

// m_sql starts as the design text, so a recordset opened before any setCmdUyeSQL call still has a
// query.
DeSinifList::DeSinifList()
    : m_sql(tasarimMetni()), m_cnnUye(std::make_unique<db::Connection>()),
      m_rscmdUyeSQL(std::make_unique<db::Recordset>()) {}

DeSinifList::~DeSinifList() = default;

void DeSinifList::cnnUyeOpen() { m_cnnUye->open(m_connectionString); }

void DeSinifList::setCmdUyeSQL(const QString& sql, const QVariantList& parameters) {
    m_sql = sql;
    m_parameters = parameters;
}

void DeSinifList::cmdUyeSQLExecute() {
    // The rows go into a local recordset that is dropped when the call returns.
    db::Recordset rows;
    rows.open(m_sql, *m_cnnUye, db::CursorType::Static, db::LockType::ReadOnly, m_parameters);
}

void DeSinifList::rscmdUyeSQLOpen() {
    m_rscmdUyeSQL->open(m_sql, *m_cnnUye, db::CursorType::Static, db::LockType::ReadOnly, m_parameters);
}

void DeSinifList::rscmdUyeSQLRequery() {
    if (!m_rscmdUyeSQL->isOpen()) {
        m_rscmdUyeSQL->requery(); // a closed recordset cannot be requeried: throws
        return;
    }
    // Reopening reads the command's current text and parameters, which may differ from those the
    // recordset was opened with.
    m_rscmdUyeSQL->close();
    rscmdUyeSQLOpen();
}

void DeSinifList::hazirla(const QString& sql, const QVariantList& parameters) {
    if (!m_cnnUye->isOpen())
        cnnUyeOpen();
    if (!m_rscmdUyeSQL->isOpen())
        rscmdUyeSQLOpen();
    // The recordset was opened on the previous text before the new text is set, so the final
    // requery finds it open and reopens it on the new text.
    setCmdUyeSQL(sql, parameters);
    cmdUyeSQLExecute();
    rscmdUyeSQLRequery();
}

DeSinifList& deSinifList() {
    // A function-local static, built on the first call; C++ makes that first construction
    // thread-safe.
    static DeSinifList ortak;
    return ortak;
}

} // namespace raporlar
