#include "core/schemaupgrade.h"

#include "core/adoveri.h"
#include "core/veritabani.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace core {

namespace {

// A column probe: binds a data control to the text; the bind fails when a named column or table is missing.
bool kolonVar(const QString& sql) {
    try {
        AdoVeri adoVt;
        adoBaglan(adoVt, sql);
        return true;
    } catch (...) {
        return false;
    }
}

// A table probe: reads the field ID of the first row on the shared pair 1. An empty table counts as missing.
bool tabloVar(const QString& tablo) {
    sqlAc(QStringLiteral("select id  from ") + tablo, false);
    try {
        ortakRs1().value(QStringLiteral("ID"));
        return true;
    } catch (...) {
        return false;
    }
}

// After a failed probe: close pair 1, then run each statement on pair 2, closed at once, errors ignored.
void calistir(const QStringList& cumleler) {
    baglantiKapat(1);
    for (const QString& cumle : cumleler)
        sqlAc2(cumle, true);
}

// Widens a text column whose defined size is below the wanted one. A failed bind does nothing.
void genislet(const QString& sorgu, int boyut, const QString& cumle) {
    int tanimli = 0;
    try {
        AdoVeri adoVt;
        adoBaglan(adoVt, sorgu);
        // A long text (memo) reports its huge defined size, so it is never narrowed.
        tanimli = adoVt.recordset().field(0).definedSize;
    } catch (...) {
        return;
    }
    if (tanimli < boyut) sqlAc2(cumle, true);
}

// The bulk-delete mark: read the first row's value on pair 1 and close it; a failure, an empty table or a
// Null value counts as missing.
void silinecekAdimi(const QString& tablo) {
    bool var = false;
    sqlAc(QStringLiteral("select top 1 silinecek from ") + tablo, false);
    try {
        var = !ortakRs1().value(QStringLiteral("silinecek")).isNull();
    } catch (...) {
        var = false;
    }
    baglantiKapat(1);
    if (!var) sqlAc2(QStringLiteral("ALTER TABLE ") + tablo + QStringLiteral(" ADD silinecek byte default 0"), true);
}

const QString uyeprofilOlustur =
    QStringLiteral("CREATE TABLE uyeprofil (") + QStringLiteral("id COUNTER PRIMARY KEY,") +
    QStringLiteral("profil varchar(15),") + QStringLiteral("gun integer,") + QStringLiteral("gecikme double,") +
    QStringLiteral("sayi integer,") + QStringLiteral("silindi YESNO,") + QStringLiteral("kapali YESNO,") +
    QStringLiteral("silen integer,") + QStringLiteral("silinme date)");

const QString smsSablonOlustur = QStringLiteral("CREATE TABLE tbSMSSablon(") +
                                 QStringLiteral("id COUNTER PRIMARY KEY,") + QStringLiteral("sablonadi varchar(100),") +
                                 QStringLiteral("metin memo,") + QStringLiteral("silindi YESNO,") +
                                 QStringLiteral("gizli YESNO,") + QStringLiteral("smsKOD varchar(10))");

const QString oduncLogOlustur = QStringLiteral("CREATE TABLE tbOduncLog(") + QStringLiteral("id COUNTER PRIMARY KEY,") +
                                QStringLiteral("kodlistid int,") + QStringLiteral("uyeid int,") +
                                QStringLiteral("tarih datetime,") + QStringLiteral("userid int)");

const QString smsAyarOlustur = QStringLiteral("CREATE TABLE tbSMSAyar(") + QStringLiteral("id COUNTER PRIMARY KEY,") +
                               QStringLiteral("kno varchar(50),") + QStringLiteral("username varchar(50),") +
                               QStringLiteral("sifre varchar(50),") + QStringLiteral("org varchar(50))");

const char* const kodlistBayraklari = "ALTER TABLE kodlist ADD yipranmis YESNO,fotokopi YESNO,vip YESNO,sabit YESNO";

// A step that adds what one column probe finds missing.
struct KolonAdimi {
    const char* anahtar;
    const char* sorgu;
    const char* cumle;
};

const KolonAdimi kolonAdimlari[] = {
    {"ISBN", "select isbn from kitap", "ALTER TABLE kitap ADD isbn varchar(30)"},
    {"profilId", "select profilId from uye", "ALTER TABLE uye ADD profilId integer"},
    {"cinsiyet", "select bayan from uye", "ALTER TABLE uye ADD bayan YESNO"},
    {"TCNo", "select tckimlik from uye", "ALTER TABLE uye ADD tckimlik varchar(11)"},
    {"arsiv", "select arsiv from uye", "ALTER TABLE  uye ADD arsiv YESNO"},
    {"yipranmis", "select yipranmis from kodlist", kodlistBayraklari},
    {"sinifatlat", "select sinifatladi from uye", "ALTER TABLE uye ADD sinifatladi YESNO"},
    {"kitapkontrol", "select sayimlistesi from kodlist", "ALTER TABLE kodlist ADD sayimlistesi YESNO"},
};

void adim(const QString& prmtr) {
    if (prmtr == u"isaret") {
        if (kolonVar(QStringLiteral("select isaretli  from kitap Union select isaretli  from uye")) &&
            kolonVar(QStringLiteral("select id  from uyeprofil")))
            return;
        calistir({QStringLiteral("ALTER TABLE uye ADD isaretli YESNO,profilId integer"),
                  QStringLiteral("ALTER TABLE kitap ADD isaretli YESNO"), uyeprofilOlustur});
        return;
    }
    for (const KolonAdimi& k : kolonAdimlari) {
        if (prmtr == QLatin1String(k.anahtar)) {
            if (!kolonVar(QString::fromUtf8(k.sorgu))) calistir({QString::fromUtf8(k.cumle)});
            return;
        }
    }
    if (prmtr == u"kodlist") {
        genislet(QStringLiteral("select kodnum  from kodlist"), 50,
                 QStringLiteral("ALTER TABLE kodlist ALTER COLUMN  kodnum VARCHAR(50)"));
    } else if (prmtr == u"ayarlar") {
        genislet(QStringLiteral("select ayaradi  from ayarlar"), 100,
                 QStringLiteral("ALTER TABLE ayarlar ALTER COLUMN  ayaradi VARCHAR(100)"));
    } else if (prmtr == u"smssifre") {
        // The SMS password is stored sealed, longer than the plain password the column was made for.
        genislet(QStringLiteral("select sifre  from tbSMSAyar"), 255,
                 QStringLiteral("ALTER TABLE tbSMSAyar ALTER COLUMN  sifre VARCHAR(255)"));
    } else if (prmtr == u"smssablon") {
        if (!tabloVar(QStringLiteral("tbSMSSablon"))) calistir({smsSablonOlustur});
    } else if (prmtr == u"odunclog") {
        if (!tabloVar(QStringLiteral("tbOduncLog"))) calistir({oduncLogOlustur});
    } else if (prmtr == u"tumu" || prmtr == u"smsayar") {
        if (!tabloVar(QStringLiteral("tbSMSAyar"))) calistir({smsAyarOlustur});
    } else if (prmtr == u"yetki") {
        // The probe of a table that nothing creates; whatever it finds, there is no statement to run.
        kolonVar(QStringLiteral("select * from grupyetki"));
    }
}

// Runs a step; nothing it does reaches the caller.
template <typename Step> void sessiz(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void veritabaniGuncelleme(const QString& prmtr) {
    sessiz([&] { adim(prmtr); });
}

const QStringList& baslangicAnahtarlari() {
    static const QStringList anahtarlar = {
        QStringLiteral("isaret"),     QStringLiteral("ISBN"),       QStringLiteral("profilId"),
        QStringLiteral("cinsiyet"),   QStringLiteral("TCNo"),       QStringLiteral("arsiv"),
        QStringLiteral("yipranmis"),  QStringLiteral("sinifatlat"), QStringLiteral("kitapkontrol"),
        QStringLiteral("sinifatlat"), QStringLiteral("kodlist"),    QStringLiteral("smssablon"),
        QStringLiteral("odunclog")};
    return anahtarlar;
}

void baslangicGuncellemeleri() {
    for (const QString& anahtar : baslangicAnahtarlari())
        veritabaniGuncelleme(anahtar);
    oduncDizinAdimi();
    gecikmeSutunuAdimi();
}

void oduncDizinAdimi() {
    // Fails, and changes nothing, where the index is there already.
    sessiz([] { sqlAc2(QStringLiteral("CREATE INDEX ixOduncAlinma ON odunc (alinma)"), true); });
    // The statistics' most-read figures: the loans counted per copy, and per member with their copies, from the
    // index alone. The member index also carries geldi, so that the counts of the open and of the returned loans
    // read it through rather than the table.
    sessiz([] { sqlAc2(QStringLiteral("CREATE INDEX ixOduncKodlistAlinma ON odunc (kodlistId, alinma)"), true); });
    sessiz([] { sqlAc2(QStringLiteral("CREATE INDEX ixOduncUyeKodlist ON odunc (uyeId, kodlistId, alinma, geldi)"), true); });
    // The member lists' top readers: each copy's returned loans, lent since a date, with their members, from the
    // index alone.
    sessiz([] {
        sqlAc2(QStringLiteral("CREATE INDEX ixOduncKodlistVerilis ON odunc (kodlistId, verilis, alinma, geldi, uyeId)"),
               true);
    });
    // An index on geldi alone (two values) misled SQLite: it took it over the lend- and return-date indexes for the
    // returned list of a period and the reading tables, and read every returned loan.
    sessiz([] { sqlAc2(QStringLiteral("DROP INDEX ixOduncGeldi ON odunc"), true); });
}

void gecikmeSutunuAdimi() {
    sessiz([] {
        AdoVeri adoVt;
        adoBaglan(adoVt, QStringLiteral("select gecikme from uyeprofil"));
        const db::FieldKind tur = adoVt.recordset().field(0).kind;
        adoVt.close();
        if (tur == db::FieldKind::Double) return;
        sqlAc2(QStringLiteral("ALTER TABLE uyeprofil ALTER COLUMN gecikme double"), true);
    });
}

void kitapPencereAdimlari() {
    sessiz([] {
        if (!kolonVar(QStringLiteral("select yipranmis from kodlist")))
            sqlAc2(QString::fromLatin1(kodlistBayraklari), true);
        if (!kolonVar(QStringLiteral("select elekodu from sira")))
            sqlAc2(QStringLiteral("ALTER TABLE sira ADD elekodu integer"), true);
    });
}

void uyePencereAdimi() {
    sessiz([] {
        if (kolonVar(QStringLiteral("select telefon from uye"))) return;
        sqlAc2(QStringLiteral("ALTER TABLE uye   ADD     telefon   char(15)"), true);
        sqlAc2(QStringLiteral("ALTER TABLE uye   ADD     eposta   char(30)"), true);
        sqlAc2(QStringLiteral("ALTER TABLE uye   ADD     adres   char"), true);
    });
}

void kullaniciOncekiDegerAdimi() {
    sessiz([] {
        sqlAc2(QStringLiteral("ALTER TABLE tbuser   ADD     adi2   char(30)"), true);
        sqlAc2(QStringLiteral("ALTER TABLE tbuser   ADD     username2   char(30)"), true);
    });
}

void topluKitapSilAdimi() {
    sessiz([] { silinecekAdimi(QStringLiteral("kitap")); });
}

void topluUyeSilAdimi() {
    sessiz([] { silinecekAdimi(QStringLiteral("uye")); });
}

} // namespace core
