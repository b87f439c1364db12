/*
 * Builds the member list queries. These cover the five list types with their columns, conditions
 * and sort, the class and book-type clauses, the status filter and the grouped print's SHAPE text,
 * plus helpers for captions, barcodes and spreadsheet columns. The status filter comes either as
 * shown-column aliases for the recordset filter or as raw iif expressions for statements.
 * uyeListeSorgusu appends the type's base statement, tSql, the optional screen conditions and
 * siralama, in that order. The top readers' type also nests okuyanSayilari, which carries turSql
 * and the period. Class, book-type, period and search values are bound as parameters; the status
 * parts are fixed literals.
 */
#include "lists/uyelistesorgulari.h"

#include "core/ean13.h"


namespace listeler {

namespace {

// The columns of the all-members and debtors types; vipUye, aktifUye and blokeUye are the aliases
// that the alias form of the status filter compares against.
const QString kKolonlar0 = QStringLiteral(
    "id,numara,ad,soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, sinif, FORMAT(uye.bitis, 'dd.mm.yyyy')as "
    "bitisTar,iif(uye.vip,'Evet','Hayır') as vipUye,iif(uye.aktif,'Açık','Kapalı') as "
    "aktifUye,iif(uye.bloke,'Evet','Hayır') as blokeUye,borcu,arsiv ,isaretli");

Sorgu metin(const QString& s) {
    Sorgu q;
    q.sql = s;
    return q;
}

// The parts of the status filter in their order: VIP, membership, block, gender, archive.
QStringList durumParcalari(const UyeListeKriteri& k, bool ham, const QString& on) {
    QStringList p;
    // A two-way choice adds a part only for 1 or 2; 1 takes the first word and 2 the second, and
    // for gender 1 is "Erkek". With ham the iif over the prefixed field is compared, otherwise the
    // alias: vip 1 gives vipUye='Evet', or raw with prefix "uye."
    // iif(uye.vip,'Evet','Hayır')='Evet'.
    auto iki = [&](int secim, const QString& alan, const QString& ifade, const QString& evet, const QString& hayir) {
        if (secim != 1 && secim != 2) return;
        const QString deger = secim == 1 ? evet : hayir;
        p << (ham ? ifade : alan) + QStringLiteral("='") + deger + u'\'';
    };
    iki(k.vip, QStringLiteral("vipUye"), QStringLiteral("iif(") + on + QStringLiteral("vip,'Evet','Hayır')"),
        QStringLiteral("Evet"), QStringLiteral("Hayır"));
    iki(k.uyeDurum, QStringLiteral("aktifUye"), QStringLiteral("iif(") + on + QStringLiteral("aktif,'Açık','Kapalı')"),
        QStringLiteral("Açık"), QStringLiteral("Kapalı"));
    iki(k.bloke, QStringLiteral("blokeUye"), QStringLiteral("iif(") + on + QStringLiteral("bloke,'Evet','Hayır')"),
        QStringLiteral("Evet"), QStringLiteral("Hayır"));
    iki(k.cinsiyet, QStringLiteral("Cinsiyet"), QStringLiteral("iif(") + on + QStringLiteral("bayan,'Bayan','Erkek')"),
        QStringLiteral("Erkek"), QStringLiteral("Bayan"));
    // Archive 0 keeps only unarchived members and 1 only archived ones; any other value adds no
    // part.
    if (k.arsiv == 0) p << on + QStringLiteral("arsiv=false");
    if (k.arsiv == 1) p << on + QStringLiteral("arsiv=true");
    return p;
}

// The bound text condition: field like ?.
Sorgu aramaKosulu(const UyeListeKriteri& k) {
    // The pattern comes from uyeAramaDeseni, which reads aramaEtiketi rather than aramaMetni, and
    // is bound as a parameter.
    Sorgu s = metin(QStringLiteral("uye.") + uyeAramaAlani(k.aramaYeri) + QStringLiteral(" like "));
    s.deger(uyeAramaDeseni(k)) << QStringLiteral(" ");
    return s;
}

// The conditions of the screen's rows for the grouped print: " and " + text condition + " and " + status.
Sorgu ekranKosullari(const UyeListeKriteri& k) {
    Sorgu s;
    // The text condition comes in when either the search text or the label is non-empty; with no
    // search and no status parts the result stays empty.
    if (aramaVar(k)) s << QStringLiteral(" and ") << aramaKosulu(k);
    const QString durum = uyeFiltreAl(k, true);
    if (!durum.isEmpty()) s << QStringLiteral(" and ") << durum;
    return s;
}

// The top readers' counts: the returned loans (of the period) whose copy and title are there (of the ticked
// types), counted and their titles' pages summed per member before a member row is read, so that the member's
// columns are computed once per member and not grouped over every loan. The unary plus keeps SQLite from reading
// the loans in member order and looking their copies and titles up one by one: it walks the copies in title order
// instead, each copy's loans from the copy-and-lend-date index alone (only those lent since the period's start).
Sorgu okuyanSayilari(const UyeListeKriteri& k) {
    Sorgu s = metin(QStringLiteral("(SELECT odunc.uyeId, Count(odunc.kodlistId) AS kitapsay, Sum(kitap.sayfa) AS "
                                   "toplamsayfa FROM (odunc INNER JOIN kodlist ON +kodlist.id = odunc.kodlistId) INNER "
                                   "JOIN kitap ON kitap.id = kodlist.kitapId WHERE odunc.geldi=true "));
    s << turSql(k);
    // The period bounds the lend date from below and the return date from above, both bound.
    if (k.donemVar) {
        s << QStringLiteral(" and (((odunc.verilis) >=");
        s.deger(k.baslangic) << QStringLiteral(") And ((odunc.alinma) <=");
        s.deger(k.bitis) << QStringLiteral(")) ");
    }
    s << QStringLiteral(" GROUP BY odunc.uyeId) AS o");
    return s;
}

// The sort expression of a top readers' field: the counts are the derived table's columns.
QString okuyanSiralamaIfadesi(const QString& alan) {
    // Only the two count columns are read from the derived table o; every other field goes to the
    // shared member mapping.
    const QString a = alan.toLower();
    if (a == u"kitapsay") return QStringLiteral("o.kitapsay");
    if (a == u"toplamsayfa") return QStringLiteral("o.toplamsayfa");
    return uyeSiralamaIfadesi(alan);
}

Sorgu siralama(const UyeListeKriteri& k) {
    Sorgu s = metin(QStringLiteral(" order by "));
    const QString yon = k.azalan ? QStringLiteral(" Desc,") : QStringLiteral(" Asc,");
    const bool okuyanlar = k.tur == EnFazlaOkuyanlar;
    // For top readers the chosen measure sorts first: olcu 0 is the book count and 1 the page sum,
    // each followed by its direction and a comma, so the field appended next only breaks ties.
    if (okuyanlar && k.olcu == 0) s << QStringLiteral("o.kitapsay ") << yon;
    if (okuyanlar && k.olcu == 1) s << QStringLiteral(" o.toplamsayfa ") << yon;
    if (k.siralamaAlani.isEmpty())
        s << QStringLiteral(" uye.numara,uye.sinif");
    else
        s << (okuyanlar ? okuyanSiralamaIfadesi(k.siralamaAlani) : uyeSiralamaIfadesi(k.siralamaAlani));
    // With the class search place and sort entry 3, the member number is appended and takes the
    // final direction word.
    if (k.aramaYeri == 3 && k.siralamaSirasi == 3) s << QStringLiteral(", uye.numara ");
    // This final direction word applies only to the last expression: sorting descending with no
    // field chosen gives " order by  uye.numara,uye.sinif desc", so the number still ascends.
    s << (k.azalan ? QStringLiteral(" desc") : QStringLiteral(" Asc"));
    return s;
}

} // namespace

QString sinifYokMetni() {
    return QStringLiteral("Sınıf Yok");
}

QStringList uyeListeTurleri() {
    return {QStringLiteral("Tüm Üyeler"), QStringLiteral("Kitap Okuyanlar Listesi"),
            QStringLiteral("En Fazla Kitap Okuyanlar"), QStringLiteral("Borcu Olan Üyeler"),
            QStringLiteral("Üye İletişim Bilgileri Liste")};
}

QString uyeListeKelimesi(int tur) {
    static const QStringList kelimeler{QStringLiteral("Üye"), QStringLiteral("Kitap Okuyanlar"),
                                       QStringLiteral("En Fazla Kitap Okuyanlar"), QStringLiteral("Borcu Olan Üyeler"),
                                       QStringLiteral("Üye İletişim")};
    // A type out of range, such as 5 or -1, gives an empty word.
    return kelimeler.value(tur);
}

QString uyeGridBasligi(int tur, int cinsiyet, int arsiv) {
    QString s = uyeListeKelimesi(tur) + QStringLiteral(" Listesi");
    // Gender 0 names all members, 1 male members and any other value female members; only archive
    // 1 adds the mark. For example, type 3, gender 2 and archive 1 give "Borcu Olan Üyeler
    // Listesi(Bayan Üyeler)-ARŞİV".
    s += cinsiyet == 0 ? QStringLiteral("(Tüm Üyeler)")
         : cinsiyet == 1 ? QStringLiteral("(Erkek Üyeler)")
                         : QStringLiteral("(Bayan Üyeler)");
    if (arsiv == 1) s += QStringLiteral("-ARŞİV");
    return s;
}

// Takes the type plus one, so 1, 4 and 5 are entries 0, 3 and 4 of uyeListeTurleri, whose
// statements select isaretli.
bool sepetvar(int turArti1) {
    return turArti1 == 1 || turArti1 == 4 || turArti1 == 5;
}

QString uyeAramaAlani(int aramaYeri) {
    static const char* const alanlar[] = {"ad", "soyadi", "numara", "sinif"};
    return QString::fromLatin1(alanlar[aramaYeri >= 0 && aramaYeri < 4 ? aramaYeri : 0]);
}

QString uyeAramaDeseni(const UyeListeKriteri& k) {
    const QString etiket = k.aramaEtiketi.trimmed();
    // Mode 1 matches anywhere, mode 2 matches the trimmed text as it is, and any other mode
    // matches the start, so "Ay" gives "Ay%".
    switch (k.aramaOlcutu) {
    case 1:
        return u'%' + etiket + u'%';
    case 2:
        return etiket;
    default:
        return etiket + u'%';
    }
}

bool aramaVar(const UyeListeKriteri& k) {
    return !k.aramaMetni.isEmpty() || !k.aramaEtiketi.isEmpty();
}

QString uyeFiltreMetni(const UyeListeKriteri& k) {
    // The pattern is written between quotes into the filter text, and the field is unprefixed
    // because the filter works on the recordset's columns.
    return uyeAramaAlani(k.aramaYeri) + QStringLiteral(" like '") + uyeAramaDeseni(k) + QStringLiteral("' ");
}

Sorgu tSql(const UyeListeKriteri& k) {
    int isaretli = 0;
    for (const SinifSecimi& s : k.siniflar)
        if (s.isaretli) ++isaretli;
    // No entry ticked and every entry ticked both add nothing, so both list every class.
    if (isaretli == 0 || isaretli == k.siniflar.size()) return {};
    Sorgu s;
    QStringList imler;
    bool bos = false;
    for (const SinifSecimi& secim : k.siniflar) {
        if (!secim.isaretli) continue;
        const QString sinif = secim.sinif.toString();
        // An entry with empty text, Null included, is not bound; it adds the empty-or-null test
        // instead.
        if (sinif.isEmpty()) {
            bos = true;
            continue;
        }
        imler << QStringLiteral("?");
        s.parametreler << sinif;
    }
    QStringList kosullar;
    if (!imler.isEmpty()) kosullar << QStringLiteral("uye.sinif in (") + imler.join(u',') + u')';
    if (bos) kosullar << QStringLiteral("uye.sinif='' or uye.sinif is null");
    // For example, ticking "5A" and the empty entry gives " and (uye.sinif in (?) or uye.sinif=''
    // or uye.sinif is null) " with the single parameter "5A".
    s.sql = QStringLiteral(" and (") + kosullar.join(QStringLiteral(" or ")) + QStringLiteral(") ");
    return s;
}

Sorgu turSql(const UyeListeKriteri& k) {
    QStringList imler;
    QVariantList degerler;
    for (const TurSecimi& t : k.kitapTurleri)
        if (t.isaretli) {
            imler << QStringLiteral("?");
            degerler << t.tur;
        }
    // The same rule as the class clause applies: no types ticked or all types ticked adds nothing;
    // otherwise the ticked types are bound in list order.
    if (imler.isEmpty() || imler.size() == k.kitapTurleri.size()) return {};
    Sorgu s = metin(QStringLiteral(" and kitap.turu in (") + imler.join(u',') + QStringLiteral(") "));
    s.parametreler = degerler;
    return s;
}

QString turFiltreBilgisi(const UyeListeKriteri& k) {
    // Uses turSql's emptiness test, so the information line appears exactly when the statements
    // filter book types.
    if (turSql(k).sql.isEmpty()) return QString();
    QStringList turler;
    for (const TurSecimi& t : k.kitapTurleri)
        if (t.isaretli) turler << t.tur;
    return QStringLiteral("Filtrelenen Kitap Türleri: ") + turler.join(u',');
}

QString uyeFiltre(const UyeListeKriteri& k) {
    return durumParcalari(k, false, QString()).join(QStringLiteral(" and ")).trimmed();
}

QString uyeFiltreAl(const UyeListeKriteri& k, bool nitelikli) {
    return durumParcalari(k, true, nitelikli ? QStringLiteral("uye.") : QString()).join(QStringLiteral(" and ")).trimmed();
}

// Maps a shown column or field name, in any letter case, to an expression that can be sorted on; a
// computed column's alias becomes its expression, and unknown names pass through as given.
QString uyeSiralamaIfadesi(const QString& alan) {
    const QString a = alan.toLower();
    if (a == u"kitapsay") return QStringLiteral("Count(odunc.kodlistId)");
    if (a == u"toplamsayfa") return QStringLiteral("Sum(kitap.sayfa)");
    if (a == u"bitistar" || a == u"bitis") return QStringLiteral("FORMAT(uye.bitis, 'dd.mm.yyyy')");
    if (a == u"isaretli") return QStringLiteral("uye.isaretli");
    if (a == u"vipuye" || a == u"vip") return QStringLiteral("IIf(uye.vip,'Evet','Hayır')");
    if (a == u"aktifuye" || a == u"aktif") return QStringLiteral("IIf(uye.aktif,'Açık','Kapalı')");
    if (a == u"blokeuye" || a == u"bloke") return QStringLiteral("IIf(uye.bloke,'Evet','Hayır')");
    if (a == u"cinsiyet" || a == u"bayan") return QStringLiteral("IIf(uye.bayan,'Bayan','Erkek')");
    return alan;
}

Sorgu uyeListeSorgusu(const UyeListeKriteri& k, bool filtrevar) {
    // Screen conditions are included only with filtrevar; without it the statement holds just the
    // type's conditions, the class clause and the sort.
    const Sorgu X = filtrevar ? ekranKosullari(k) : Sorgu{};
    Sorgu s;
    switch (k.tur) {
    case TumUyeler:
        s << QStringLiteral("select ") << kKolonlar0 << QStringLiteral(" from uye where silindi=false ") << tSql(k)
          << X;
        break;
    // Members with an unreturned loan: grouping by member and geldi gives one row per member and
    // return state, and HAVING keeps the unreturned ones. The class clause and screen conditions
    // come after HAVING and join it with "and".
    case KitapOkuyanlar:
        s << QStringLiteral("SELECT ")
          << QStringLiteral("uye.id, uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, "
                            "uye.sinif, FORMAT(uye.bitis, 'dd.mm.yyyy')as bitisTar, iif(uye.vip,'Evet','Hayır') as "
                            "vipUye,iif(uye.aktif,'Açık','Kapalı') as aktifUye,iif(uye.bloke,'Evet','Hayır') as "
                            "blokeUye,arsiv ")
          << QStringLiteral("FROM uye INNER JOIN odunc ON uye.id = odunc.uyeId ") << QStringLiteral("GROUP BY ")
          << QStringLiteral("uye.id, uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek'), uye.sinif, "
                            "FORMAT(uye.bitis, 'dd.mm.yyyy'), iif(uye.vip,'Evet','Hayır'), "
                            "iif(uye.aktif,'Açık','Kapalı'), iif(uye.bloke,'Evet','Hayır'),arsiv ")
          << QStringLiteral(", odunc.uyeId,odunc.geldi ") << QStringLiteral("HAVING (((odunc.geldi)=No))") << tSql(k)
          << X;
        break;
    // Members without a counted loan fall out of the inner join with okuyanSayilari; "where true"
    // lets each following clause begin with "and".
    case EnFazlaOkuyanlar:
        s << QStringLiteral("SELECT ")
          << QStringLiteral(" uye.id, uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, "
                            "uye.sinif, format(uye.bitis,'dd.mm.yyyy') as bitisTar, iif(uye.vip,'Evet','Hayır') as "
                            "vipUye,iif(uye.aktif,'Açık','Kapalı') as aktifUye,iif(uye.bloke,'Evet','Hayır') as "
                            "blokeUye, o.kitapsay AS kitapsay, o.toplamsayfa AS toplamsayfa,uye.arsiv AS arsiv ")
          << QStringLiteral("FROM uye INNER JOIN ") << okuyanSayilari(k) << QStringLiteral(" ON uye.id = o.uyeId ")
          << QStringLiteral("where true ") << tSql(k) << X;
        break;
    case BorcluUyeler:
        s << QStringLiteral("select ") << kKolonlar0 << QStringLiteral(" from uye where silindi=false and borcu>0 ")
          << tSql(k) << X;
        break;
    case UyeIletisim:
        s << QStringLiteral("select ")
          << QStringLiteral("id,numara,ad,soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, sinif, FORMAT(uye.bitis, "
                            "'dd.mm.yyyy')as bitisTar,iif(uye.vip,'Evet','Hayır') as vipUye,iif(uye.aktif,'Açık',"
                            "'Kapalı') as aktifUye,iif(uye.bloke,'Evet','Hayır') as blokeUye,borcu,telefon,eposta,"
                            "adres,arsiv,isaretli ")
          << QStringLiteral(" from uye where silindi=false ") << tSql(k) << X;
        break;
    default:
        return {};
    }
    s << siralama(k);
    return s;
}

Sorgu uyeKitapSorgusu(const QVariant& uyeId) {
    bool sayi = false;
    const qlonglong id = uyeId.toString().trimmed().toLongLong(&sayi);
    const QString kolonlar = QStringLiteral(
        "kitap.id,kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, kitap.yayinevi, kitap.dolap, kitap.adet ");
    // A member id that is not a whole number gives a parameterless statement on kitap id 0;
    // otherwise the books of the member's unreturned loans come back, one row per loan.
    if (!sayi)
        return metin(QStringLiteral("select ") + kolonlar + QStringLiteral("from kitap where id=0"));
    Sorgu s = metin(QStringLiteral("SELECT ") + kolonlar +
                    QStringLiteral("FROM kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) "
                                   "ON kitap.id = kodlist.kitapId WHERE (((odunc.uyeId)="));
    s.deger(id) << QStringLiteral(") and odunc.geldi=no)");
    return s;
}

Sorgu uyeGrupluBaskiSorgusu(const UyeListeKriteri& k) {
    // The parent rows are the classes of undeleted members with their counts Saysinif, filtered by
    // the class clause inside HAVING. The child rows are the type's list query with screen
    // conditions, related to the parents by sinif. The parameters follow in that order: the
    // parent's class values first, then the child's.
    Sorgu s = metin(QStringLiteral("SHAPE {SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group "
                                   "By(sinif), uye.[silindi] HAVING (uye.[silindi]=False  "));
    s << tSql(k) << QStringLiteral(")") << QStringLiteral("}  AS cmdUyeSQL APPEND ({ ") << uyeListeSorgusu(k, true)
      << QStringLiteral("}  AS Command2 RELATE 'sinif' TO 'sinif') AS ChildCmdUye");
    return s;
}

UyeBarkodNumarasi uyeBarkodundanNumara(const QString& girilen) {
    QString metin = girilen;
    const QString kirpik = metin.trimmed();
    // A non-blank entry shorter than 13 characters is completed by core::ean13Tamamla from its
    // trimmed text; a longer or blank entry is kept as given.
    if (!kirpik.isEmpty() && kirpik.size() < 13) {
        QString sayi = kirpik;
        metin = core::ean13Tamamla(sayi);
    }
    // Keeps the ten characters after the first two: "2000000123457" gives "0000012345", whose
    // value is 12345.
    metin = metin.mid(2, 10);
    // The numeric value: the leading digits (blanks skipped), without leading zeros.
    qint64 deger = 0;
    for (const QChar c : metin) {
        if (c == u' ') continue;
        // The first non-digit ends the value, so "00A12" gives 0 and " 0 42" gives 42.
        if (!c.isDigit()) break;
        deger = deger * 10 + c.digitValue();
    }
    return {metin, QString::number(deger)};
}

QString donemEtiketi(bool tumu, const QDateTime& bas, const QDate& son, int satirSayisi) {
    // With the whole period the label is only the row count, so 25 rows give "25 Adet Kayıt
    // Listelendi".
    if (tumu) return QString::number(satirSayisi) + QStringLiteral(" Adet Kayıt Listelendi");
    auto yazi = [](const QDateTime& an) {
        QString s = an.date().toString(QStringLiteral("dd.MM.yyyy"));
        // A start time other than midnight is shown after its date; the end is always taken at
        // midnight, so only its date shows.
        if (an.time().isValid() && an.time() != QTime(0, 0)) s += u' ' + an.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    };
    const QDateTime bitis(son, QTime(0, 0));
    if (bas.date() != son)
        return yazi(bas) + u'-' + yazi(bitis) + QStringLiteral(" Tarihleri Arasında En Çok Kitap okuyanlar Listesi");
    return yazi(bas) + QStringLiteral(" Tarihinde En Çok Kitap okuyanlar Listesi");
}

int uyeKolonSayisi(int tur, bool gorunen) {
    switch (tur) {
    case TumUyeler:
    case KitapOkuyanlar:
        return 10;
    case EnFazlaOkuyanlar:
        return 12;
    case BorcluUyeler:
        return 11;
    case UyeIletisim:
        return gorunen ? 9 : 14;
    default:
        return 0;
    }
}

QString uyeAdresleme(int tur) {
    const int sayi = uyeKolonSayisi(tur, true);
    // The visible column count picks the last letter of the header range: 12 gives "a1:l1" and the
    // contact type's 9 gives "a1:i1".
    return QStringLiteral("a1:") + QStringLiteral("abcdefghijklmn").mid(sayi - 1, 1) + QStringLiteral("1");
}

double uyeExcelGenisligi(int konum) {
    // Widths are given for positions 1 to 11; any other position gives 0.
    static const double genislikler[] = {8, 15, 35, 25, 25, 25, 25, 10, 20, 25, 25};
    return konum >= 1 && konum <= 11 ? genislikler[konum - 1] : 0;
}

} // namespace listeler
