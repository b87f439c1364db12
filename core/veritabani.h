#pragma once
// Database access shared by every window: the connection string, the shared data slots (pairs of a
// connection and a recordset) with sqlAc, sqlAc2 and baglantiKapat, the Jet date literals, a window's
// private connection (frmBaglan, rsBaglan) and the data-control binder adoBaglan.
//
// Every routine that takes SQL text also takes the values of its parameter markers, in order: values typed by
// users reach statements only as parameters.
//
// Errors: sqlAc, sqlAc2, baglantiKapat, frmBaglan and rsBaglan report nothing and throw nothing; after a
// failed open the recordset stays closed and a caller that reads it gets db::DbError in its own code.
// adoBaglan passes its errors (db::DbError) to the caller.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>
#include <memory>

namespace core {

class AdoVeri;

// "Provider=...;Data Source=<home>/data/tarvexroduzaviv.mdb;jet oledb:database password=<setting>;..."
QString baglantiCumlesi();
// The same text for another file and password (creating a database, compaction).
QString baglantiCumlesi(const QString& dosyaYolu, const QString& sifre);

// The shared data slots: process-wide, created on first use, kept until the process ends.
db::Connection& ortakCn1();
db::Recordset& ortakRs1();
db::Connection& ortakCn2();
db::Recordset& ortakRs2();

// Pair 1: closes the pair, opens ortakCn1 afresh, opens ortakRs1 on the text (keyset, optimistic) and, with
// kapat, closes both again (for action statements). Every step runs whatever happened to the one before.
void sqlAc(const QString& sql, bool kapat, const QVariantList& parametreler = {});
// The same on pair 2 (keyset, batch optimistic).
void sqlAc2(const QString& sql, bool kapat, const QVariantList& parametreler = {});
// Closes the recordset, then the connection of pair 1, 2 or 3; any other number does nothing.
void baglantiKapat(int cift);

// "#m/d/yyyy#", month first, no leading zeros.
QString sqlTarih(const QDate& tarih);
// "#m/d/yyyy hh:mm#": the day of the first argument, hours and minutes (24-hour) of the second.
QString sqlTarihSaat(const QDate& tarih, const QTime& saat);

// The data-control binder: connection string, command type 8, the text as record source (with its
// parameter values), then refresh(). Errors go to the caller.
void adoBaglan(AdoVeri& veri, const QString& sql, const QVariantList& parametreler = {});

// A window's own connection, for the windows that run statements or open recordsets on it. The connection
// and the recordset are created on first use and live as long as the object (the window).
class PencereBaglantisi {
public:
    enum class Tur {
        Normal,    // frmBaglan closes the connection after the statement
        KasaKutusu // the cash-box window: frmBaglan leaves the connection and the recordset open for reading
    };

    explicit PencereBaglantisi(Tur tur = Tur::Normal);
    ~PencereBaglantisi();
    PencereBaglantisi(const PencereBaglantisi&) = delete;
    PencereBaglantisi& operator=(const PencereBaglantisi&) = delete;

    // Runs one statement: closes the recordset, opens the connection, opens the recordset on the text (keyset,
    // optimistic) and, except for the cash box, closes the connection and the recordset. Errors are ignored.
    void frmBaglan(const QString& sql, const QVariantList& parametreler = {});
    // Opens the caller's recordset on the text with the window's connection (keyset, optimistic). The
    // connection is opened on the first call and stays open; the caller owns and closes the recordset. Errors
    // are ignored: a recordset that is still open keeps its rows.
    void rsBaglan(db::Recordset& kayitlar, const QString& sql, const QVariantList& parametreler = {});

    db::Connection& baglanti();
    // The recordset of frmBaglan (the cash-box window reads it after the call).
    db::Recordset& kayitlar();

private:
    Tur m_tur;
    std::unique_ptr<db::Connection> m_baglanti;
    std::unique_ptr<db::Recordset> m_kayitlar;
};

} // namespace core
