/*
 * Reads and saves book titles and their copies through parameterised statements, and each public
 * method opens its own connection. Reads trim text fields and answer an empty result as nullopt, 0
 * or an empty list. During an edit the window marks removed copies with geciciIsaretle and can
 * take them all back with geciciKaldir. kaydet then settles them in one transaction: marked rows
 * that a re-typed line claims come back, new lines become rows, the rest are deleted, and the lost
 * and worn marks are rewritten from the lines.
 */
#include "catalogue/kitapkaydi.h"

#include "core/aramasorgulari.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/jetfunctions.h"

#include <cmath>

namespace katalog {

namespace {

struct Baglanti {
    db::Connection cn;
    // Each public method builds one of these, so every call uses a fresh connection from
    // core::baglantiCumlesi.
    Baglanti() { cn.open(core::baglantiCumlesi()); }
};

QString metin(const db::Recordset& rs, const char* alan) {
    return rs.value(QString::fromLatin1(alan)).toString().trimmed();
}

// The columns whose values the drop-downs and the completion list offer.
bool bilinenSutun(const QString& sutun) {
    // ayriDegerler and tamamlama paste the column name into the SQL text, so only these five names
    // pass; any other name yields an empty list.
    return sutun == QLatin1String("adi") || sutun == QLatin1String("turu") || sutun == QLatin1String("yazari") ||
           sutun == QLatin1String("yayinevi") || sutun == QLatin1String("dolap");
}

QStringList ilkSutun(db::Recordset& rs) {
    QStringList sonuc;
    while (!rs.eof()) {
        sonuc << rs.value(0).toString();
        rs.moveNext();
    }
    return sonuc;
}

// The decimal text of the number at the start of a box ("0" when none).
QString sayiMetni(const QString& kutu) {
    const double d = db::jet::val(kutu);
    // Integral values below 9e15 print without a decimal part ("12 pages" gives "12"); others
    // print with up to 15 significant digits ("2.5" gives "2.5").
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15);
}

} // namespace

std::optional<KitapBilgisi> KitapKaydi::oku(qint32 id) {
    Baglanti b;
    db::Recordset rs;
    rs.open(QStringLiteral("select * from kitap where id=?"), b.cn, db::CursorType::Keyset, db::LockType::Optimistic,
            {id});
    // No row with the id answers nothing. The texts are trimmed, while adet and sayfa keep their
    // raw values, null included.
    if (rs.recordCount() == 0) return std::nullopt;
    KitapBilgisi k;
    k.id = rs.value(QStringLiteral("id")).toInt();
    k.barkod = metin(rs, "barkod");
    k.adi = metin(rs, "adi");
    k.isbn = metin(rs, "isbn");
    k.yazari = metin(rs, "yazari");
    k.yayinevi = metin(rs, "yayinevi");
    k.turu = metin(rs, "turu");
    k.dolap = metin(rs, "dolap");
    k.basim = metin(rs, "basim");
    k.demirbas = metin(rs, "demirbas");
    k.aciklama = metin(rs, "aciklama");
    k.adet = rs.value(QStringLiteral("adet"));
    k.sayfa = rs.value(QStringLiteral("sayfa"));
    k.fotokopi = rs.value(QStringLiteral("fotokopi")).toBool();
    k.sabit = rs.value(QStringLiteral("sabit")).toBool();
    k.vip = rs.value(QStringLiteral("vip")).toBool();
    return k;
}

QList<KopyaSatiri> KitapKaydi::kopyalar(qint32 kitapId) {
    Baglanti b;
    db::Recordset rs;
    rs.open(QStringLiteral("select * from kodlist where silindi=false and kitapId=? order by kodnum"), b.cn,
            db::CursorType::Keyset, db::LockType::Optimistic, {kitapId});
    QList<KopyaSatiri> satirlar;
    while (!rs.eof()) {
        const bool odunc = rs.value(QStringLiteral("odunc")).toBool();
        const bool kayip = rs.value(QStringLiteral("kayip")).toBool();
        const bool yipranmis = rs.value(QStringLiteral("yipranmis")).toBool();
        KopyaSatiri s;
        // The line text is the code followed by marks for loan, loss and wear, and durum encodes
        // the same three flags for the save.
        s.metin = rs.value(QStringLiteral("kodnum")).toString() + durumIsaretleri(odunc, kayip, yipranmis);
        s.durum = durumKodu(odunc, kayip, yipranmis);
        s.id = rs.value(QStringLiteral("id")).toInt();
        satirlar << s;
        rs.moveNext();
    }
    return satirlar;
}

int KitapKaydi::kitapSayisi() {
    Baglanti b;
    db::Recordset rs;
    rs.open(QStringLiteral("select count(*) as adet from kitap where silindi=false"), b.cn);
    return rs.value(QStringLiteral("adet")).toInt();
}

qint32 KitapKaydi::barkodSahibi(const QString& saklanan, qint32 haricId) {
    Baglanti b;
    db::Recordset rs;
    rs.open(QStringLiteral("select id from kitap where silindi=false and barkod=? and id<>?"), b.cn,
            db::CursorType::Keyset, db::LockType::Optimistic, {saklanan, haricId});
    // haricId keeps the edited title from matching itself; when several rows match, the first
    // row's id is answered.
    return rs.recordCount() == 0 ? 0 : rs.value(0).toInt();
}

qint32 KitapKaydi::ayniAdliKitap(const QString& adi, qint32 haricId) {
    Baglanti b;
    db::Recordset rs;
    rs.open(QStringLiteral("select id from kitap where silindi=false and adi=? and id<>?"), b.cn,
            db::CursorType::Keyset, db::LockType::Optimistic, {adi, haricId});
    return rs.recordCount() == 0 ? 0 : rs.value(0).toInt();
}

void KitapKaydi::geciciIsaretle(qint32 kodlistId) {
    try {
        Baglanti b;
        b.cn.execute(QStringLiteral("update kodlist set gecici=true where id=? and silindi=false"), {kodlistId});
    } catch (const db::DbError&) {
    }
}

void KitapKaydi::geciciKaldir() {
    try {
        Baglanti b;
        // Clears the mark on every kodlist row, not only on one title's rows.
        b.cn.execute(QStringLiteral("update kodlist set gecici=false"));
    } catch (const db::DbError&) {
    }
}

QStringList KitapKaydi::ayriDegerler(const QString& sutun) {
    if (!bilinenSutun(sutun)) return {};
    Baglanti b;
    db::Recordset rs;
    rs.open(QStringLiteral("select distinct(") + sutun + QStringLiteral(") from kitap where silindi=false and ") +
                sutun + QStringLiteral("<>''"),
            b.cn);
    return ilkSutun(rs);
}

QStringList KitapKaydi::tamamlama(const QString& sutun, const QString& onek) {
    if (!bilinenSutun(sutun)) return {};
    // Title names come row by row, duplicates included; other columns are made distinct.
    const QString secim =
        sutun == QLatin1String("adi") ? QStringLiteral("select adi") : QStringLiteral("select distinct ") + sutun;
    Baglanti b;
    db::Recordset rs;
    // The prefix's wildcard characters are escaped before % is appended, so the prefix matches
    // literally at the start.
    rs.open(secim + QStringLiteral(" from kitap where silindi=false and ") + sutun + QStringLiteral(" like ?"), b.cn,
            db::CursorType::Keyset, db::LockType::Optimistic, {core::arama::likeKacis(onek) + QStringLiteral("%")});
    return ilkSutun(rs);
}

qint32 KitapKaydi::kaydet(KitapFormu& form) {
    const QDate bugun = platform::Clock::today();
    Baglanti b;
    // Every step until commit belongs to this transaction; a throw before commit leaves nothing
    // saved.
    db::Transaction islem(b.cn);

    // The title row.
    db::Recordset kitap;
    // When adding, the open uses id 0 and addNew appends the row. When editing, a vanished title
    // throws before anything is written.
    kitap.open(QStringLiteral("select * from kitap where id=?"), b.cn, db::CursorType::Keyset, db::LockType::Optimistic,
               {form.ekleniyor ? 0 : form.kno});
    if (form.ekleniyor) {
        kitap.addNew();
    } else if (kitap.recordCount() == 0) {
        throw db::DbError(QStringLiteral("The title to save no longer exists."));
    }
    kitap.setValue(QStringLiteral("barkod"), form.barkod.trimmed());
    kitap.setValue(QStringLiteral("adi"), form.adi.trimmed());
    kitap.setValue(QStringLiteral("isbn"), form.isbn.trimmed());
    kitap.setValue(QStringLiteral("yazari"), form.yazari.trimmed());
    kitap.setValue(QStringLiteral("yayinevi"), form.yayinevi.trimmed());
    kitap.setValue(QStringLiteral("turu"), form.turu.trimmed());
    // basim is stored as text reduced by sayiMetni to its leading number, while sayfa below goes
    // in as a number.
    kitap.setValue(QStringLiteral("basim"), sayiMetni(form.basim));
    kitap.setValue(QStringLiteral("demirbas"), form.demirbas.trimmed());
    kitap.setValue(QStringLiteral("dolap"), form.dolap.trimmed());
    kitap.setValue(QStringLiteral("olusturan"), form.kaydeden.trimmed());
    if (form.ekleniyor) kitap.setValue(QStringLiteral("kayittar"), form.kayitTarihi.value_or(bugun));
    kitap.setValue(QStringLiteral("aciklama"), form.aciklama.trimmed());
    kitap.setValue(QStringLiteral("adet"), static_cast<int>(form.satirlar.size()));
    // The number as it was typed: the field rounds it, and refuses one it cannot hold ("1e30").
    kitap.setValue(QStringLiteral("sayfa"), db::jet::val(form.sayfa));
    kitap.setValue(QStringLiteral("fotokopi"), form.fotokopi);
    kitap.setValue(QStringLiteral("sabit"), form.sabit);
    kitap.setValue(QStringLiteral("vip"), form.vip);
    // Editing can only set isaretli; adding writes it either way, so a new title starts unmarked
    // unless it is sent to the basket.
    if (form.sepeteGonder) kitap.setValue(QStringLiteral("isaretli"), true);
    if (form.ekleniyor) {
        kitap.setValue(QStringLiteral("silindi"), false);
        kitap.setValue(QStringLiteral("isaretli"), form.sepeteGonder);
    }
    kitap.update();
    // The id is read after update, so a newly added title yields its own id for the copies.
    const qint32 id = kitap.value(QStringLiteral("id")).toInt();
    kitap.close();

    // The counters that issued the new title's numbers move on.
    if (form.ekleniyor) {
        // Row elekodu 0 counts book numbers and row 1 counts inventory numbers; each moves on only
        // when the new title took its number from it.
        if (form.kitapSayaciIlerlesin) b.cn.execute(QStringLiteral("update sira set sira=sira+1 where elekodu=0"));
        if (form.demirbasSayaciIlerlesin) b.cn.execute(QStringLiteral("update sira set sira=sira+1 where elekodu=1"));
    }

    // Copies removed and typed in again in this edit keep their rows: each marked row takes the first line of
    // this edit with its code, and each line brings back one row.
    if (!form.ekleniyor) {
        // The rows are ordered by id, so when two marked rows share a code, the older one is
        // claimed first.
        db::Recordset isaretli;
        isaretli.open(QStringLiteral("select id, kodnum from kodlist where gecici=true and silindi=false and "
                                     "kitapId=? order by id"),
                      b.cn, db::CursorType::Keyset, db::LockType::Optimistic, {id});
        while (!isaretli.eof()) {
            const qint32 kopyaId = isaretli.value(0).toInt();
            const QString kodnum = isaretli.value(1).toString();
            for (KopyaSatiri& s : form.satirlar) {
                if (buDuzenlemedeEklendi(s.durum) && s.kod() == kodnum) {
                    // A line typed in again as worn keeps the worn mark on the row it brings back.
                    s.durum = yipranmisKodu(s.durum) ? durumGeriAlindi + durumYipranmis : durumGeriAlindi;
                    s.id = kopyaId;
                    // Clearing gecici here keeps the restored row out of the deletion below.
                    b.cn.execute(QStringLiteral("update kodlist set gecici=false where id=?"), {kopyaId});
                    break;
                }
            }
            isaretli.moveNext();
        }
    }

    // The new copies.
    db::Recordset kopya;
    // This recordset is opened only for addNew. Each new row's id is read back into its line so
    // that the mark update below can reach it.
    kopya.open(QStringLiteral("select * from kodlist where id=0"), b.cn);
    for (KopyaSatiri& s : form.satirlar) {
        // When editing, lines that buDuzenlemedeEklendi does not accept are skipped; when adding,
        // every line becomes a row.
        if (!form.ekleniyor && !buDuzenlemedeEklendi(s.durum)) continue;
        kopya.addNew();
        kopya.setValue(QStringLiteral("kitapId"), id);
        kopya.setValue(QStringLiteral("kodnum"), s.kod());
        kopya.setValue(QStringLiteral("odunc"), false);
        kopya.setValue(QStringLiteral("kayip"), false);
        kopya.setValue(QStringLiteral("yipranmis"), s.durum > 6);
        kopya.setValue(QStringLiteral("gecici"), false);
        kopya.setValue(QStringLiteral("silindi"), false);
        kopya.update();
        s.id = kopya.value(QStringLiteral("id")).toInt();
    }
    kopya.close();

    // Rows still marked gecici at this point were claimed by no line, so they are soft-deleted
    // with the user's name and today's date.
    if (!form.ekleniyor) {
        // Removed copies are deleted; the lost and worn marks of the others follow their lines.
        b.cn.execute(QStringLiteral("update kodlist set gecici=false, silindi=true, silen=?, silinme=? "
                                    "where gecici=true and silindi=false and kitapId=?"),
                     {form.kaydeden.trimmed(), bugun, id});
        // All marks are cleared first so that a mark removed from a line does not stay on its row;
        // the loop then sets marks only for lines with a row id and a mark.
        b.cn.execute(QStringLiteral("update kodlist set kayip=false,yipranmis=false where silindi=false and "
                                    "gecici=false and kitapID=?"),
                     {id});
        for (const KopyaSatiri& s : std::as_const(form.satirlar)) {
            const bool kayip = kayipKodu(s.durum);
            const bool yipranmis = yipranmisKodu(s.durum);
            if (s.id == 0 || (!kayip && !yipranmis)) continue;
            b.cn.execute(QStringLiteral("update kodlist set kayip=?, yipranmis=? where id=? and silindi=false and "
                                        "gecici=false and kitapId=?"),
                         {kayip, yipranmis, s.id, id});
        }
    }

    // The title, the counters and the copies are committed together, so none of them stays changed
    // without the others.
    islem.commit();
    return id;
}

} // namespace katalog
