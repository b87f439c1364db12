/*
 * Holds the database writes behind the bulk windows: setting columns on chosen rows, replacing
 * catalogue values, class-wide member updates, the silinecek delete marks and the final deletes.
 * Each public routine passes a lambda to islemde, which opens its own connection and transaction,
 * runs the lambda and commits. Texts are built from the table and column names the callers pass,
 * and values travel as parameters in the order of their markers. The marking routines (kitapEkle,
 * kitapSepeti, uyeEkle, uyeSinifi, uyeSepeti) fill the mark, and kitaplariSil and uyeleriSil act
 * on it. fotoKaydet copies a member photo and makes the store folder when the first copy fails.
 */
#include "bulk/topluislemler.h"

#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QStringList>
#include <functional>

namespace toplu {

namespace {

// Runs the work on a connection of its own inside one transaction.
int islemde(const std::function<int(db::Connection&)>& is) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Transaction islem(cn);
    // The work's count is passed back unchanged. Commit is reached only when the work returns, so
    // an exception from any statement leaves before it and nothing the routine did is committed.
    const int sonuc = is(cn);
    islem.commit();
    return sonuc;
}

// Pieces and values are appended in the same order, so the n-th "=?" lines up with the n-th value.
// For example {ad="x", yas=3} gives "ad=?, yas=?" with values [x, 3]. The caller appends its
// where-clause values after these.
QString atamaMetni(const QList<Atama>& atamalar, QVariantList& degerler) {
    QStringList parcalar;
    for (const Atama& a : atamalar) {
        parcalar << a.sutun + QStringLiteral("=?");
        degerler << a.deger;
    }
    return parcalar.join(QStringLiteral(", "));
}

int sayi(db::Connection& cn, const QString& sql, const QVariantList& degerler) {
    db::Recordset rs;
    rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, degerler);
    // An empty result counts as 0, so the callers' "> 0" tests read a missing row as no loan.
    return rs.eof() ? 0 : rs.value(0).toInt();
}

// The open loans of a book's copies and of a member, as conditions on the row of kitap or uye.
const QString kitapOduncte = QStringLiteral(
    "exists (select kodlist.id from kodlist inner join odunc on odunc.kodlistId=kodlist.id "
    "where kodlist.kitapId=kitap.id and odunc.geldi=false)");
const QString uyeOduncte =
    QStringLiteral("exists (select odunc.id from odunc where odunc.uyeId=uye.id and odunc.geldi=false)");

// The two statements of a group mark: 2 with an open loan, then 1 unless already 2 (Null is not 2).
void grupIsaretle(db::Connection& cn, const QString& tablo, const QString& kosul, const QString& oduncte,
                  const QVariantList& degerler) {
    // The order matters. Rows with an open loan get 2 first, and the next statement then leaves
    // every row at 2 alone. A row already at 2 from an earlier mark also stays 2 here, even when
    // its loan has ended.
    cn.execute(QStringLiteral("update ") + tablo + QStringLiteral(" set silinecek=2 where ") + kosul +
                   QStringLiteral(" and ") + oduncte,
               degerler);
    // The explicit "is null" is needed because in SQL Null<>2 is not true, so unmarked Null rows
    // would otherwise never get 1.
    cn.execute(QStringLiteral("update ") + tablo + QStringLiteral(" set silinecek=1 where ") + kosul +
                   QStringLiteral(" and (silinecek<>2 or silinecek is null)"),
               degerler);
}

} // namespace

int idlereUygula(const QString& tablo, const QList<Atama>& atamalar, const QList<qint32>& idler) {
    // Nothing to set or no ids: returns 0 without opening a connection.
    if (atamalar.isEmpty() || idler.isEmpty()) return 0;
    QVariantList atamaDegerleri;
    const QString set = atamaMetni(atamalar, atamaDegerleri);
    return islemde([&](db::Connection& cn) {
        // Chunks of one size keep the statement texts two (prepared once each) and under the engine's limit
        // of parameter markers.
        constexpr int parca = 500;
        int degisen = 0;
        QString tamMetin;
        // For example, 1234 ids run as chunks of 500, 500 and 234. The first full chunk builds and
        // caches the 500-marker text, the second reuses it, and the last builds its own 234-marker
        // text.
        for (int bas = 0; bas < idler.size(); bas += parca) {
            const int n = std::min<int>(parca, static_cast<int>(idler.size()) - bas);
            // Each chunk's values start with a fresh copy of the set values, followed by its ids.
            // This matches the text: set markers first, then the in-list.
            QVariantList degerler = atamaDegerleri;
            for (int i = 0; i < n; ++i)
                degerler << idler.at(bas + i);
            QString metin;
            if (n == parca && !tamMetin.isEmpty()) {
                metin = tamMetin;
            } else {
                QStringList isaretler;
                for (int i = 0; i < n; ++i)
                    isaretler << QStringLiteral("?");
                metin = QStringLiteral("update ") + tablo + QStringLiteral(" set ") + set +
                        QStringLiteral(" where id in (") + isaretler.join(u',') + u')';
                if (n == parca) tamMetin = metin;
            }
            // The answer sums the rows each chunk statement reports.
            degisen += cn.execute(metin, degerler);
        }
        return degisen;
    });
}

int degerleriDegistir(const QList<Degisim>& degisimler) {
    // The replacements run one after another in the same transaction, so each sees the earlier
    // ones' results. For example a→b then b→c turns the a rows into c. An empty list writes
    // nothing and answers 0.
    return islemde([&](db::Connection& cn) {
        int degisen = 0;
        for (const Degisim& d : degisimler)
            degisen += cn.execute(QStringLiteral("update kitap set ") + d.sutun + QStringLiteral("=? where ") +
                                      d.sutun + QStringLiteral("=?"),
                                  {d.yeni, d.eski});
        return degisen;
    });
}

int sinifaUygula(const QString& sinif, const QList<Atama>& atamalar) {
    // The same condition (with its leading space) is used for both the count and the update, so
    // the number returned describes the rows the update targets.
    const QString kosul = QStringLiteral(" where silindi=false and arsiv=false and sinif=?");
    return islemde([&](db::Connection& cn) {
        const int adet = sayi(cn, QStringLiteral("select count(*) from uye") + kosul, {sinif});
        // No members, or nothing to set: the count is returned without any update.
        if (adet == 0 || atamalar.isEmpty()) return adet;
        QVariantList degerler;
        const QString set = atamaMetni(atamalar, degerler);
        // The class is the last parameter, after the set values, because its marker comes last in
        // kosul.
        degerler << sinif;
        cn.execute(QStringLiteral("update uye set ") + set + kosul, degerler);
        return adet;
    });
}

namespace silinecek {

void kitapEkle(qint32 id) {
    islemde([&](db::Connection& cn) {
        // The book's test is the copies' own odunc flag, counting only live copies.
        const int oduncte =
            sayi(cn, QStringLiteral("select count(*) from kodlist where kitapId=? and silindi=false and odunc=true"),
                 {id});
        // For example 3 copies on loan give mark 2, and none gives 1, whatever the book's previous
        // mark was.
        return cn.execute(QStringLiteral("update kitap set silinecek=? where id=?"), {oduncte > 0 ? 2 : 1, id});
    });
}

void kitapSepeti() {
    islemde([&](db::Connection& cn) {
        // The basket is the live books with isaretli=true, so no parameters are needed.
        grupIsaretle(cn, QStringLiteral("kitap"), QStringLiteral("silindi=false and isaretli=true"), kitapOduncte,
                     {});
        return 0;
    });
}

void uyeEkle(qint32 id) {
    islemde([&](db::Connection& cn) {
        // A member counts as on loan while any of its odunc rows has geldi=false.
        const int oduncte =
            sayi(cn, QStringLiteral("select count(*) from odunc where uyeId=? and geldi=false"), {id});
        return cn.execute(QStringLiteral("update uye set silinecek=? where id=?"), {oduncte > 0 ? 2 : 1, id});
    });
}

void uyeSinifi(const QString& sinif) {
    islemde([&](db::Connection& cn) {
        // The class value fills the single marker in the condition. Both statements of
        // grupIsaretle use it.
        grupIsaretle(cn, QStringLiteral("uye"), QStringLiteral("silindi=false and arsiv=false and sinif=?"),
                     uyeOduncte, {sinif});
        return 0;
    });
}

void uyeSepeti() {
    islemde([&](db::Connection& cn) {
        grupIsaretle(cn, QStringLiteral("uye"), QStringLiteral("silindi=false and isaretli=true"), uyeOduncte, {});
        return 0;
    });
}

void kaldir(const QString& tablo, qint32 id) {
    islemde([&](db::Connection& cn) {
        // The one row leaves the list by going back to 0, whatever mark it had.
        return cn.execute(QStringLiteral("update ") + tablo + QStringLiteral(" set silinecek=0 where id=?"), {id});
    });
}

void temizle(const QString& tablo) {
    islemde([&](db::Connection& cn) {
        // Only live rows are reset, and Null marks become 0 too. Deleted rows keep their marks.
        return cn.execute(QStringLiteral("update ") + tablo +
                          QStringLiteral(" set silinecek=0 where silindi=false and (silinecek<>0 or silinecek is "
                                         "null)"));
    });
}

} // namespace silinecek

int kitaplariSil(const QString& silen, const QDate& bugun) {
    return islemde([&](db::Connection& cn) {
        // A book is deleted only when no copy at all has odunc=true. The copies' silindi flag is
        // not checked here. The count returned is this statement's alone.
        const int silinen = cn.execute(
            QStringLiteral("update kitap set silindi=true, silen=?, silinme=? where silindi=false and silinecek=1 "
                           "and not exists (select kodlist.id from kodlist where kodlist.kitapId=kitap.id and "
                           "kodlist.odunc=true)"),
            {silen, bugun});
        // The sweep covers the copies of every deleted book, not just those deleted above. Copies
        // with odunc=true stay live.
        cn.execute(QStringLiteral("update kodlist set silindi=true, silen=?, silinme=? where silindi=false and "
                                  "odunc=false and kitapId in (select id from kitap where silindi=true)"),
                   {silen, bugun});
        return silinen;
    });
}

int uyeleriSil(const QString& silen, const QDate& bugun) {
    return islemde([&](db::Connection& cn) {
        // Only members marked 1 with no open loan are deleted, with silen and silinme recorded.
        const int silinen =
            cn.execute(QStringLiteral("update uye set silindi=true, silen=?, silinme=? where silindi=false and "
                                      "silinecek=1 and not ") +
                           uyeOduncte,
                       {silen, bugun});
        // This runs after the delete, so the rows it can reach are the marked-1 members still
        // live, which means those with an open loan. They move to 2.
        cn.execute(QStringLiteral("update uye set silinecek=2 where silindi=false and silinecek=1 and ") + uyeOduncte);
        return silinen;
    });
}

} // namespace toplu

#include "core/installation.h"
#include "members/uyefoto.h"

#include <QDir>

namespace toplu {

bool fotoKaydet(const QString& kaynak, qint32 uyeId) {
    const QString hedef = uyeler::UyeFoto::dosyaYolu(uyeId);
    // The first copy is tried before touching the folder, so an existing store needs no mkpath.
    if (uyeler::UyeFoto::dosyaKopyala(kaynak, hedef, true)) return true;
    // Only after a failed copy is the photo folder created (with its parents), and the copy is
    // tried once more. The second result is the answer.
    QDir().mkpath(core::Installation::photoDir());
    return uyeler::UyeFoto::dosyaKopyala(kaynak, hedef, true);
}

} // namespace toplu
