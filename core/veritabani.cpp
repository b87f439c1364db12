/*
 * Connects the program to its Jet database through two process-wide connection and recordset pairs
 * and through per-window connections. sqlAc and sqlAc2 hand their pair to ac, which closes it,
 * reopens the connection and opens the recordset. Each of those steps is wrapped in yoksay, so a
 * failure is swallowed and the next step still runs. PencereBaglantisi creates its connection and
 * recordset on first use and owns them, and frmBaglan reuses them for each statement. The date
 * helpers write Jet literals, and adoBaglan fills in a data control's settings and refreshes it.
 */
#include "core/veritabani.h"

#include "core/adoveri.h"
#include "core/installation.h"

namespace core {

namespace {

// Runs one step of a routine that ignores its errors.
template <typename Step> void yoksay(Step&& step) {
    // Catches every exception type, so a failed step leaves no trace; callers learn of it only by
    // testing isOpen afterwards.
    try {
        step();
    } catch (...) {
    }
}

struct OrtakCift {
    db::Connection baglanti;
    db::Recordset kayitlar;
};

OrtakCift& cift1() {
    // A function-local static: built on the first call and kept until the process exits, so every
    // caller shares the same pair.
    static OrtakCift cift;
    return cift;
}

OrtakCift& cift2() {
    static OrtakCift cift;
    return cift;
}

// Recordset first, then connection, each in its own yoksay, so a failure while closing the
// recordset still lets the connection close.
void kapatCift(OrtakCift& cift) {
    yoksay([&] {
        if (cift.kayitlar.isOpen()) cift.kayitlar.close();
    });
    yoksay([&] {
        if (cift.baglanti.isOpen()) cift.baglanti.close();
    });
}

void ac(OrtakCift& cift, const QString& sql, bool kapat, const QVariantList& parametreler, db::LockType kilit) {
    // 1. Close the pair (closing the connection closes its recordset too).
    kapatCift(cift);
    // 2. A fresh connection.
    yoksay([&] { cift.baglanti.open(baglantiCumlesi()); });
    // 3. The recordset on the text, whatever happened to the connection.
    yoksay([&] { cift.kayitlar.open(sql, cift.baglanti, db::CursorType::Keyset, kilit, parametreler); });
    // 4. Close at once for an action statement.
    if (kapat) kapatCift(cift);
}

} // namespace

QString baglantiCumlesi() {
    return baglantiCumlesi(Installation::homeDir() + QStringLiteral("/data/tarvexroduzaviv.mdb"),
                           Installation::databasePassword());
}

QString baglantiCumlesi(const QString& dosyaYolu, const QString& sifre) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + dosyaYolu +
           QStringLiteral(";jet oledb:database password=") + sifre + QStringLiteral(";Persist Security Info=False");
}

db::Connection& ortakCn1() {
    return cift1().baglanti;
}

db::Recordset& ortakRs1() {
    return cift1().kayitlar;
}

db::Connection& ortakCn2() {
    return cift2().baglanti;
}

db::Recordset& ortakRs2() {
    return cift2().kayitlar;
}

void sqlAc(const QString& sql, bool kapat, const QVariantList& parametreler) {
    ac(cift1(), sql, kapat, parametreler, db::LockType::Optimistic);
}

void sqlAc2(const QString& sql, bool kapat, const QVariantList& parametreler) {
    ac(cift2(), sql, kapat, parametreler, db::LockType::BatchOptimistic);
}

void baglantiKapat(int cift) {
    switch (cift) {
    case 1:
        kapatCift(cift1());
        break;
    case 2:
        kapatCift(cift2());
        break;
    case 3:
        // The third pair is never opened, so closing it has nothing to do.
        break;
    default:
        break;
    }
}

QString sqlTarih(const QDate& tarih) {
    // Month and day are unpadded while the year is padded to four digits, so year 987 is written
    // 0987.
    return QStringLiteral("#%1/%2/%3#").arg(tarih.month()).arg(tarih.day()).arg(tarih.year(), 4, 10, QChar(u'0'));
}

QString sqlTarihSaat(const QDate& tarih, const QTime& saat) {
    // Hours and minutes are padded to two digits and seconds are dropped, so 9:05:30 becomes
    // 09:05.
    return QStringLiteral("#%1/%2/%3 %4:%5#")
        .arg(tarih.month())
        .arg(tarih.day())
        .arg(tarih.year(), 4, 10, QChar(u'0'))
        .arg(saat.hour(), 2, 10, QChar(u'0'))
        .arg(saat.minute(), 2, 10, QChar(u'0'));
}

void adoBaglan(AdoVeri& veri, const QString& sql, const QVariantList& parametreler) {
    // The record source and parameters must be set before refresh(), which runs the query; nothing
    // here catches its errors.
    veri.setConnectionString(baglantiCumlesi());
    veri.setCommandType(AdoVeri::komutBilinmeyen);
    veri.setRecordSource(sql);
    veri.setParameters(parametreler);
    veri.refresh();
}

PencereBaglantisi::PencereBaglantisi(Tur tur) : m_tur(tur) {}

PencereBaglantisi::~PencereBaglantisi() {
    // Closes only the objects that were created, recordset before connection, inside yoksay so the
    // destructor never throws.
    if (m_kayitlar)
        yoksay([&] {
            if (m_kayitlar->isOpen()) m_kayitlar->close();
        });
    if (m_baglanti)
        yoksay([&] {
            if (m_baglanti->isOpen()) m_baglanti->close();
        });
}

db::Connection& PencereBaglantisi::baglanti() {
    if (!m_baglanti) m_baglanti = std::make_unique<db::Connection>();
    return *m_baglanti;
}

db::Recordset& PencereBaglantisi::kayitlar() {
    if (!m_kayitlar) m_kayitlar = std::make_unique<db::Recordset>();
    return *m_kayitlar;
}

void PencereBaglantisi::frmBaglan(const QString& sql, const QVariantList& parametreler) {
    db::Connection& cn = baglanti();
    db::Recordset& rs = kayitlar();
    yoksay([&] {
        // Only the recordset is closed first; if the connection is still open (the cash box after
        // an earlier call), the open below fails silently and the existing connection is reused.
        if (rs.isOpen()) rs.close();
    });
    yoksay([&] { cn.open(baglantiCumlesi()); });
    yoksay([&] { rs.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, parametreler); });
    if (m_tur == Tur::KasaKutusu) return;
    // Closing the connection closes its recordset: the rows a query returned are discarded.
    yoksay([&] {
        if (rs.isOpen()) rs.close();
    });
    yoksay([&] {
        if (cn.isOpen()) cn.close();
    });
}

void PencereBaglantisi::rsBaglan(db::Recordset& kayitlar, const QString& sql, const QVariantList& parametreler) {
    db::Connection& cn = baglanti();
    // Opening an open connection fails; the connection of the first call stays in use.
    yoksay([&] { cn.open(baglantiCumlesi()); });
    yoksay([&] { kayitlar.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, parametreler); });
}

} // namespace core
