/*
 * Builds the SQL text and bound values of the book lists, each as a Sorgu filled with << for text
 * and deger for values. listeGovdesi gives each kind's select without its order. sqlCmd adds the
 * search condition from aramaEki and the order from siralama. tSql narrows the loan lists to the
 * ticked classes. updateCmd marks or unmarks the whole list, and printSQL with grupluBaskiSorgusu
 * build the SHAPE queries that relate member or class rows to the list rows for grouped printing.
 */
#include "lists/kitaplistesorgulari.h"

#include "core/metin.h"

#include <QDateTime>
#include <QTime>

namespace listeler {

namespace {

// The four tables of a loan row: the member, the title, the copy and the loan.
const QString J = QStringLiteral(
    "FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = "
    "kodlist.kitapId) ON uye.id = odunc.uyeId ");

// Added to the loan lists when grouping by member, so the child rows carry the uyeId that the
// SHAPE query relates on.
const QString kUyeKimligi = QStringLiteral(", odunc.uyeId AS uyeId ");

Sorgu sorgu(const QString& metin) {
    Sorgu s;
    s.sql = metin;
    return s;
}

// Each ticked flag adds one "and" condition. The odunc flag tests the column sabit.
QString kitapBayraklari(const KitapListeKriteri& k) {
    QString s;
    if (k.odunc) s += QStringLiteral(" and sabit=true");
    if (k.fotokopi) s += QStringLiteral(" and fotokopi=true");
    if (k.vip) s += QStringLiteral(" and vip=true");
    return s;
}

// Used with 0:00 and 23:59 so the registration-date period covers whole days.
QDateTime gunBasi(const QDate& gun, int saat, int dakika) {
    return QDateTime(gun, QTime(saat, dakika));
}

// The list query without its order; uyeKimligi adds the member's id to the loan lists.
Sorgu listeGovdesi(const KitapListeKriteri& k, bool uyeKimligi) {
    const QString uyeId = uyeKimligi ? kUyeKimligi : QString();
    Sorgu s;
    // An unknown kind leaves the query empty.
    switch (k.tip) {
    case TumKitaplar:
        s << QStringLiteral("select ") << QStringLiteral("id,barkod,adi,yazari,demirbas,yayinevi,dolap,turu,basim,adet,sayfa,isaretli")
          << QStringLiteral(" from kitap where silindi=false ") << kitapBayraklari(k);
        break;
    case GecikenKitaplar:
        s << QStringLiteral("SELECT kitap.id,kitap.barkod, kitap.adi, kitap.dolap, odunc.verilis, "
                            "odunc.gelecek,(Date()-odunc.gelecek) AS gecikme,  kodlist.kodnum,uye.sinif, ")
          << QStringLiteral(" uye.numara, (uye.ad & ' ' & uye.soyadi) AS isim,kitap.isaretli ") << uyeId << J
          << QStringLiteral("WHERE (((odunc.gelecek)<");
        // Today's date is bound as a value, so only loans due before today and not yet returned
        // are listed.
        s.deger(k.bugun);
        s << QStringLiteral(") AND ((kodlist.odunc)=Yes)and (odunc.geldi=false)") << tSql(k) << QStringLiteral(") ");
        break;
    case OkunmusKitaplar:
        s << QStringLiteral("SELECT kitap.id,kitap.barkod, kitap.adi,kitap.turu, kitap.yazari,kitap.sayfa, "
                            "odunc.verilis, odunc.alinma as gelecek, kodlist.kodnum, uye.sinif,")
          << QStringLiteral("uye.numara, (uye.ad & ' ' & uye.soyadi) AS isim,(Date()-kodlist.gelecek) AS gecikme ")
          << uyeId << J << QStringLiteral("WHERE (((odunc.geldi)=Yes)") << tSql(k);
        if (k.donemVar) {
            s << QStringLiteral(" AND odunc.verilis between ");
            s.deger(k.baslangic) << QStringLiteral(" and ");
            s.deger(k.bitis);
        }
        s << QStringLiteral(")");
        break;
    case EnFazlaOkunan: {
        s << QStringLiteral("SELECT kitap.id, kitap.barkod,kitap.adi,kitap.yazari, kitap.yayinevi, kitap.dolap, ")
          << QStringLiteral("kitap.turu, Count(odunc.kodlistId) AS okunma,kitap.isaretli ")
          << QStringLiteral("FROM kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON "
                            "kitap.id = kodlist.kitapId ");
        if (k.donemVar) {
            s << QStringLiteral(" Where (((odunc.verilis) >= ");
            s.deger(k.baslangic) << QStringLiteral(")) and (((odunc.verilis) <=");
            s.deger(k.bitis) << QStringLiteral(")) ");
        }
        s << QStringLiteral(" GROUP BY kitap.id,kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, ")
          << QStringLiteral(" kitap.yayinevi, kitap.dolap,kitap.isaretli ");
        // The limit applies only when it is switched on and its leading digits give more than 0.
        // With "15", only books read at most 15 times are kept; text starting with a letter reads
        // as 0 and adds no HAVING.
        const qint64 sinir = k.sinirVar ? sinirDegeri(k.sinirMetni) : 0;
        if (sinir > 0) {
            s << QStringLiteral("HAVING (((Count(odunc.kodlistId))<=");
            s.deger(sinir) << QStringLiteral("))");
        }
        break;
    }
    case IadeEdilmemis:
        s << QStringLiteral("SELECT kitap.id, kitap.barkod, kitap.adi, kitap.yazari, odunc.verilis, "
                            "odunc.gelecek,(Date()-kodlist.gelecek) AS gecikme,kodlist.kodnum ,")
          << QStringLiteral(" uye.sinif,uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim ") << uyeId << J
          << QStringLiteral("WHERE (((kodlist.odunc)=Yes) AND ((odunc.geldi)=No) and uye.silindi=false and "
                            "kitap.silindi=false and kodlist.silindi=false) ")
          << tSql(k);
        break;
    case KayipKitaplar:
    // The lost and worn kinds share one shape. The flag column and silindi are in GROUP BY so that
    // HAVING can test them.
    case YipranmisKitaplar: {
        const bool kayip = k.tip == KayipKitaplar;
        s << (kayip ? QStringLiteral("SELECT kitap.id, kitap.barkod, kodlist.kodnum, kitap.adi, kitap.yazari, ")
                    : QStringLiteral("SELECT kitap.id,kitap.barkod, kodlist.kodnum, kitap.adi, kitap.yazari, "))
          << QStringLiteral("kitap.turu,kitap.dolap,kitap.yayinevi,kitap.isaretli ")
          << QStringLiteral("FROM kitap INNER JOIN kodlist ON kitap.id = kodlist.kitapId ")
          << QStringLiteral("GROUP BY kitap.id, kitap.barkod, kodlist.kodnum, kitap.adi, kitap.turu, kitap.yazari, ")
          << (kayip ? QStringLiteral("kitap.dolap, kodlist.kayip, kodlist.silindi,kitap.yayinevi,kitap.isaretli ")
                    : QStringLiteral("kitap.dolap, kodlist.yipranmis, kodlist.silindi,kitap.yayinevi,kitap.isaretli "))
          << (kayip ? QStringLiteral("HAVING (((kodlist.kayip)=Yes) AND ((kodlist.silindi)=No))")
                    : QStringLiteral("HAVING (((kodlist.yipranmis)=Yes) AND ((kodlist.silindi)=No))"));
        break;
    }
    case SilinenKitaplar:
        s << QStringLiteral("select ") << QStringLiteral("id,barkod,adi,yazari,yayinevi,dolap,turu,basim,adet,isaretli")
          << QStringLiteral(" from kitap where silindi=true ");
        break;
    case IsbnListesi:
        s << QStringLiteral("select ") << QStringLiteral("id,isbn,adi,yazari,yayinevi,dolap,turu,basim,adet,isaretli")
          << QStringLiteral(" from kitap where silindi=false ");
        break;
    case KayitTarihleri:
        s << QStringLiteral("select ")
          << QStringLiteral("id,barkod,adi,yazari,demirbas,yayinevi,dolap,turu,kayittar,adet,isaretli")
          << QStringLiteral(" from kitap where silindi=false ");
        if (k.donemVar) {
            s << QStringLiteral(" AND (kitap.kayittar) between");
            s.deger(gunBasi(k.baslangic, 0, 0)) << QStringLiteral(" and ");
            s.deger(gunBasi(k.bitis, 23, 59));
        }
        break;
    default:
        break;
    }
    return s;
}

// With no sort field the list is ordered by barkod. Otherwise computed aliases are turned into
// their expressions by siralamaIfadesi.
Sorgu siralama(const KitapListeKriteri& k) {
    Sorgu s;
    s << QStringLiteral(" order by ")
      << (k.siralamaAlani.isEmpty() ? QStringLiteral(" barkod") : siralamaIfadesi(k.tip, k.siralamaAlani))
      << (k.azalan ? QStringLiteral(" desc") : QStringLiteral(" Asc"));
    return s;
}

// With no search text this adds nothing. Otherwise it adds " and " and the bound condition,
// joining onto a condition already in the body.
Sorgu aramaEki(const KitapListeKriteri& k) {
    const Sorgu kosul = filtreKosulu(k);
    if (kosul.sql.isEmpty()) return {};
    Sorgu s = sorgu(QStringLiteral(" and "));
    s << kosul;
    return s;
}

} // namespace

// Captions in kind order, so the combo index is the kind number.
QStringList kitapListeTipleri() {
    return {QStringLiteral("Tüm Kitaplar"),
            QStringLiteral("Geciken Kitaplar"),
            QStringLiteral("Okunmuş Kitaplar(Ödünç Verilenler)"),
            QStringLiteral("En Fazla Okunan Kitaplar"),
            QStringLiteral("İade edilmemiş Kitaplar"),
            QStringLiteral("Kayıp Kitaplar Listesi"),
            QStringLiteral("Yıpranmış Kitaplar Listesi"),
            QStringLiteral("Silinen Kitaplar Listesi"),
            QStringLiteral("ISBN Listesi"),
            QStringLiteral("Kitap Kayıt Tarihleri")};
}

// A kind outside 0 to 9 gives an empty word, so gridBasligi then returns just " Listesi".
QString listeKelimesi(int tip) {
    static const QStringList kelimeler{QStringLiteral("Kitap"),
                                       QStringLiteral("Geciken Kitaplar"),
                                       QStringLiteral("Okunan Kitaplar"),
                                       QStringLiteral("En Fazla Okunan Kitaplar"),
                                       QStringLiteral("İade Edilmeyen Kitaplar"),
                                       QStringLiteral("Kayıp Kitaplar"),
                                       QStringLiteral("Yıpranmış Kitaplar"),
                                       QStringLiteral("Silinen Kitaplar"),
                                       QStringLiteral("ISBN"),
                                       QStringLiteral("Kitap Kayıt Tarihi")};
    return tip >= 0 && tip < kelimeler.size() ? kelimeler.at(tip) : QString();
}

QString gridBasligi(int tip) {
    return listeKelimesi(tip) + QStringLiteral(" Listesi");
}

// The three loan kinds whose rows carry member columns. They decide whether search place 2 means
// class and whether printSQL builds anything.
bool uyeliListe(int tip) {
    return tip == GecikenKitaplar || tip == OkunmusKitaplar || tip == IadeEdilmemis;
}

bool sepetliListe(int tip) {
    return tip != OkunmusKitaplar && tip != IadeEdilmemis && tip != SilinenKitaplar;
}

// Search place 2 is the member's class in member lists and the book type otherwise. A place
// outside 0 to 3 gives no field.
QString aramaAlani(int tip, int aramaYeri) {
    switch (aramaYeri) {
    case 0:
        return QStringLiteral("adi");
    case 1:
        return QStringLiteral("yazari");
    case 2:
        return uyeliListe(tip) ? QStringLiteral("sinif") : QStringLiteral("turu");
    case 3:
        return QStringLiteral("dolap");
    default:
        return QString();
    }
}

// Author search is off for overdue books and shelf search is off for read and unreturned books,
// since those selects lack the column.
bool aramaAlaniVar(int tip, int aramaYeri) {
    if (aramaYeri == 1) return tip != GecikenKitaplar;
    if (aramaYeri == 3) return tip != OkunmusKitaplar && tip != IadeEdilmemis;
    return aramaYeri >= 0 && aramaYeri <= 3;
}

// Measure 1 matches anywhere, 2 matches the exact text, and any other value matches a prefix:
// "ali" gives "ali%". The text is trimmed and passed through sqlTemizle first.
QString aramaDeseni(const KitapListeKriteri& k) {
    const QString metin = core::sqlTemizle(k.aramaMetni.trimmed());
    if (k.aramaMetni.isEmpty()) return QString();
    switch (k.aramaOlcutu) {
    case 1:
        return u'%' + metin + u'%';
    case 2:
        return metin;
    default:
        return metin + u'%';
    }
}

// Builds the same condition as filtreKosulu but with the pattern written into the text instead of
// bound.
QString filtre(const KitapListeKriteri& k) {
    if (k.aramaMetni.isEmpty()) return QString();
    return aramaAlani(k.tip, k.aramaYeri) + QStringLiteral(" like '") + aramaDeseni(k) + QStringLiteral("' ");
}

Sorgu filtreKosulu(const KitapListeKriteri& k) {
    if (k.aramaMetni.isEmpty()) return {};
    Sorgu s = sorgu(aramaAlani(k.tip, k.aramaYeri) + QStringLiteral(" like "));
    s.deger(aramaDeseni(k)) << QStringLiteral(" ");
    return s;
}

// No class filter is added when no class or every class is ticked. With A and the empty class
// ticked among more classes, this gives " and (uye.sinif in (?) or uye.sinif is null) " with the
// value "A".
Sorgu tSql(const KitapListeKriteri& k) {
    int isaretli = 0;
    for (const SinifSecimi& s : k.siniflar)
        if (s.isaretli) ++isaretli;
    if (isaretli == 0 || isaretli == k.siniflar.size()) return {};
    Sorgu s;
    QStringList imler;
    bool bos = false;
    for (const SinifSecimi& secim : k.siniflar) {
        if (!secim.isaretli) continue;
        if (secim.sinif.isNull()) {
            bos = true;
            continue;
        }
        imler << QStringLiteral("?");
        s.parametreler << secim.sinif.toString();
    }
    QStringList kosullar;
    if (!imler.isEmpty()) kosullar << QStringLiteral("uye.sinif in (") + imler.join(u',') + u')';
    if (bos) kosullar << QStringLiteral("uye.sinif is null");
    s.sql = QStringLiteral(" and (") + kosullar.join(QStringLiteral(" or ")) + QStringLiteral(") ");
    return s;
}

// Reads leading digits only and stops at the first other character: "12a5" gives 12 and "" gives
// 0. Values above 2147483647 are capped there.
qint64 sinirDegeri(const QString& metin) {
    qint64 deger = 0;
    for (const QChar c : metin) {
        if (c < u'0' || c > u'9') break;
        deger = deger * 10 + (c.unicode() - u'0');
        if (deger > 2147483647) return 2147483647;
    }
    return deger;
}

// The match ignores case. In read books, gelecek is the alias of odunc.alinma, so sorting follows
// that column.
QString siralamaIfadesi(int tip, const QString& alan) {
    const QString a = alan.toLower();
    if (a == u"gelecek") return tip == OkunmusKitaplar ? QStringLiteral("odunc.alinma") : QStringLiteral("kodlist.gelecek");
    if (a == u"gecikme") return QStringLiteral("(Date()-kodlist.gelecek)");
    if (a == u"okunma") return QStringLiteral("Count(odunc.kodlistId)");
    if (a == u"isim") return QStringLiteral("(uye.[ad] & ' ' & uye.soyadi)");
    return alan;
}

Sorgu sqlCmd(const KitapListeKriteri& k, bool filtrevar) {
    Sorgu s = listeGovdesi(k, false);
    if (filtrevar) s << aramaEki(k);
    s << siralama(k);
    return s;
}

// Only the all-books kind can be marked in bulk. It uses the same flags and optional search as its
// list, and any other kind gets an empty query.
Sorgu updateCmd(const KitapListeKriteri& k, bool filtrevar, bool isaretle) {
    if (k.tip != TumKitaplar) return {};
    Sorgu s = sorgu(QStringLiteral("update kitap set isaretli=") +
                    (isaretle ? QStringLiteral("True") : QStringLiteral("false")) +
                    QStringLiteral(" where silindi=false ") + kitapBayraklari(k));
    if (filtrevar) s << aramaEki(k);
    return s;
}

// Only the loan kinds have a grouped print; other kinds get an empty query. With sinifaGore, each
// parent row is one class with its row count.
Sorgu printSQL(const KitapListeKriteri& k, bool sinifaGore) {
    if (!uyeliListe(k.tip)) return {};
    Sorgu s;
    // Count(*) counts the rows of the members without a class as well; grouping by the member's id keeps two
    // members who were given the same number apart.
    if (sinifaGore)
        s << QStringLiteral("SELECT uye.sinif, Count(*) AS Saysinif ");
    else
        s << QStringLiteral("SELECT uye.id AS uyeId, ") << QStringLiteral("uye.numara,(uye.ad+' '+uye.soyadi) as uyeadi,uye.sinif")
          << QStringLiteral(", Count(*) AS Saysinif ");
    s << J << QStringLiteral("WHERE ");
    const Sorgu arama = filtreKosulu(k);
    const Sorgu sinif = tSql(k);
    // Each case repeats its list body's own condition, so every parent row has child rows. The
    // read-books case also repeats the period.
    switch (k.tip) {
    case GecikenKitaplar:
        // The child rows are the loans due before today: the same condition, so each parent has rows.
        s << QStringLiteral("odunc.gelecek<");
        s.deger(k.bugun) << QStringLiteral(" AND kodlist.odunc=Yes AND odunc.geldi=No ");
        if (!arama.sql.isEmpty()) s << QStringLiteral(" AND ") << arama;
        s << sinif;
        break;
    case OkunmusKitaplar:
        s << QStringLiteral("odunc.geldi=Yes ");
        if (!arama.sql.isEmpty()) s << QStringLiteral(" AND ") << arama;
        s << sinif;
        if (k.donemVar) {
            s << QStringLiteral(" AND odunc.verilis between ");
            s.deger(k.baslangic) << QStringLiteral(" and ");
            s.deger(k.bitis);
        }
        break;
    default:
        s << QStringLiteral("kodlist.odunc=Yes AND odunc.geldi=No AND uye.silindi=false AND kitap.silindi=false AND "
                            "kodlist.silindi=false ")
          << sinif;
        if (!arama.sql.isEmpty()) s << QStringLiteral(" AND ") << arama;
        break;
    }
    if (sinifaGore)
        s << QStringLiteral(" GROUP BY uye.sinif");
    else
        s << QStringLiteral(" GROUP BY uye.id, ") << QStringLiteral("uye.numara,(uye.ad+' '+uye.soyadi),uye.sinif");
    return s;
}

// The parent query is wrapped in SHAPE, and the list body with its search and order is appended as
// the child, related by 'sinif' or by 'uyeId'. The body gets the uyeId column only when grouping
// by member. A kind without print rows returns an empty query.
Sorgu grupluBaskiSorgusu(const KitapListeKriteri& k, bool sinifaGore) {
    const Sorgu ust = printSQL(k, sinifaGore);
    if (ust.sql.isEmpty()) return {};
    Sorgu alt = listeGovdesi(k, !sinifaGore);
    alt << aramaEki(k) << siralama(k);
    Sorgu s = sorgu(QStringLiteral("SHAPE { "));
    s << ust << QStringLiteral("}  AS cmdUyeSQL APPEND ({ ") << alt
      << (sinifaGore ? QStringLiteral("}  AS Command2 RELATE 'sinif' TO 'sinif') AS ChildCmdUye")
                     : QStringLiteral("}  AS Command2 RELATE 'uyeId' TO 'uyeId') AS ChildCmdUye"));
    return s;
}

} // namespace listeler
