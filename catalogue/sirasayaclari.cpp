/*
 * Reads and writes the rows of table sira. Each method opens its own db::Connection, so no
 * connection outlives a call. Until hazirla has added the rows, deger reads 0 for a missing
 * counter. ilkBosKitapNumarasi combines deger and yaz with the numbers held by live titles.
 * ayarCevabi only parses text.
 */
#include "catalogue/sirasayaclari.h"

#include "catalogue/kitapnumarasi.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"

#include <QSet>

namespace katalog {

void SiraSayaclari::hazirla() {
    core::kitapPencereAdimlari();
    try {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from sira"), cn);
        int satir = rs.recordCount();
        rs.close();
        // An empty table first gets the book counter, and satir then counts as 1. The next step
        // leaves that row's elekodu at 0 and adds the (0, 1) row.
        if (satir == 0) {
            cn.execute(QStringLiteral("insert into sira (sira, elekodu) values (0, 0)"));
            satir = 1;
        }
        if (satir == 1) {
            // A single row becomes the book counter whatever its elekodu was, and it keeps its
            // value.
            cn.execute(QStringLiteral("update sira set elekodu=0"));
            cn.execute(QStringLiteral("insert into sira (sira, elekodu) values (0, 1)"));
        }
    } catch (const db::DbError&) {
        // The counters stay as they are; offering a number then reads 0.
    }
}

qint64 SiraSayaclari::deger(int elekodu) {
    try {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select sira from sira where elekodu=?"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {elekodu});
        if (rs.recordCount() == 0) return 0;
        return rs.value(QStringLiteral("sira")).toLongLong();
    } catch (const db::DbError&) {
        return 0;
    }
}

void SiraSayaclari::yaz(int elekodu, qint64 sira) {
    try {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("update sira set sira=? where elekodu=?"), {sira, elekodu});
    } catch (const db::DbError&) {
    }
}

qint64 SiraSayaclari::ilkBosKitapNumarasi() {
    QSet<QString> dolu;
    try {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("SELECT barkod from kitap where silindi=false"), cn);
        while (!rs.eof()) {
            dolu.insert(rs.value(0).toString());
            rs.moveNext();
        }
    } catch (const db::DbError&) {
    }
    // If reading fails, dolu stays empty and counter + 1 is offered. For example, with the counter
    // at 41 and "0000000000042" held, 42 is taken and 43 is free. The counter then becomes 42, and
    // 43 is returned.
    qint64 n = deger(kitapSayaci) + 1;
    while (dolu.contains(sifirlaDoldur(QString::number(n))))
        ++n;
    yaz(kitapSayaci, n - 1);
    return n;
}

std::optional<qint64> SiraSayaclari::ayarCevabi(const QString& cevap, qint64 mevcut) {
    const QString metin = cevap.trimmed();
    if (metin.isEmpty()) return std::nullopt;
    bool tamam = false;
    const qint64 sayi = metin.toLongLong(&tamam);
    if (!tamam) return std::nullopt;
    // The comparison is by text. For example, "007" against a stored 7 differs as text, so 7 is
    // returned.
    if (metin == QString::number(mevcut)) return std::nullopt;
    return sayi;
}

} // namespace katalog
