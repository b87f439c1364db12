/*
 * Turns a design's JSON text into a Tasarim, checking it strictly as it goes. tasarimOku parses
 * the bytes with QJsonDocument and hands the root object to an Okuyucu. The Okuyucu walks down
 * through the design, its bands, their controls, and each font and format. At each level it first
 * rejects keys it does not know, then reads typed values through small helpers that fall back to a
 * default when a key is absent. Every failure goes through hata, which throws RaporHatasi, so the
 * first error ends the read and no partial design is returned.
 */
#include "platform/report/tasarimokuyucu.h"

#include "platform/report/raporhatasi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <initializer_list>

namespace rapor {

namespace {

// Holds only the source name; every reader is const, so one instance walks the whole tree and
// keeps nothing of what it read.
class Okuyucu {
public:
    explicit Okuyucu(QString kaynak) : m_kaynak(std::move(kaynak)) {}

    // Messages read "kaynak: yer: ne"; for example, a control lblX in band Section4 of a.json with
    // no "tur" gives "a.json: Section4/lblX: \"tur\" eksik".
    [[noreturn]] void hata(const QString& yer, const QString& ne) const {
        throw RaporHatasi(QStringLiteral("%1: %2: %3").arg(m_kaynak, yer, ne));
    }

    // Stops at the first key not in izinli. The comparison is exact and case-sensitive, so "Ad" in
    // place of "ad" is an unknown key. An empty object passes.
    void anahtarlar(const QJsonObject& o, const QString& yer, std::initializer_list<const char*> izinli) const {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool bilinen = false;
            for (const char* a : izinli) bilinen = bilinen || it.key() == QLatin1String(a);
            if (!bilinen) hata(yer, QStringLiteral("bilinmeyen anahtar \"%1\"").arg(it.key()));
        }
    }

    // An absent key gives an empty string, or an error when gerekli. A present key of any other
    // type fails, JSON null included, because null is not undefined.
    QString metin(const QJsonObject& o, const char* ad, const QString& yer, bool gerekli = false) const {
        const QJsonValue v = o.value(QLatin1String(ad));
        if (v.isUndefined()) {
            if (gerekli) hata(yer, QStringLiteral("\"%1\" eksik").arg(QLatin1String(ad)));
            return {};
        }
        if (!v.isString()) hata(yer, QStringLiteral("\"%1\" metin olmalı").arg(QLatin1String(ad)));
        return v.toString();
    }

    // Only an absent key takes varsayilan. Null, or a quoted number such as "10", fails. JSON
    // integers pass, since QJsonValue holds every number as a double.
    double sayi(const QJsonObject& o, const char* ad, const QString& yer, double varsayilan) const {
        const QJsonValue v = o.value(QLatin1String(ad));
        if (v.isUndefined()) return varsayilan;
        if (!v.isDouble()) hata(yer, QStringLiteral("\"%1\" sayı olmalı").arg(QLatin1String(ad)));
        return v.toDouble();
    }

    // The value must have no fraction: 480 passes, while 480.5 fails because qint64 truncates it
    // to 480, which differs from 480.5.
    int tamSayi(const QJsonObject& o, const char* ad, const QString& yer, int varsayilan = 0) const {
        const double d = sayi(o, ad, yer, varsayilan);
        if (d != double(qint64(d))) hata(yer, QStringLiteral("\"%1\" tam sayı olmalı").arg(QLatin1String(ad)));
        return int(d);
    }

    // Accepts only true or false; 0, 1 or a string fail.
    bool mantik(const QJsonObject& o, const char* ad, const QString& yer, bool varsayilan = false) const {
        const QJsonValue v = o.value(QLatin1String(ad));
        if (v.isUndefined()) return varsayilan;
        if (!v.isBool()) hata(yer, QStringLiteral("\"%1\" true ya da false olmalı").arg(QLatin1String(ad)));
        return v.toBool();
    }

    // Used for array elements and nested objects; the message names only yer, not the key.
    QJsonObject nesne(const QJsonValue& v, const QString& yer) const {
        if (!v.isObject()) hata(yer, QStringLiteral("nesne olmalı"));
        return v.toObject();
    }

    // Matches exactly and case-sensitively. On a miss the message lists every allowed name joined
    // with " | ", e.g. "\"Etiket\" bilinmiyor (etiket | metinKutusu | ...)". hata is noreturn, so
    // nothing is returned after the loop.
    template <typename T>
    T secim(const QString& deger, const QString& yer, std::initializer_list<std::pair<const char*, T>> tablo) const {
        QStringList adlar;
        for (const auto& [ad, t] : tablo) {
            if (deger == QLatin1String(ad)) return t;
            adlar << QLatin1String(ad);
        }
        hata(yer, QStringLiteral("\"%1\" bilinmiyor (%2)").arg(deger, adlar.join(u" | ")));
    }

    // Starts from temel, so a control's font inherits the report font key by key: {"punto": 20.25,
    // "kalin": true} over Arial 8.15 gives Arial 20.25 bold. An absent "yazi" returns temel as it
    // is, without the size check.
    Yazi yazi(const QJsonValue& v, const Yazi& temel, const QString& yer) const {
        if (v.isUndefined()) return temel;
        const QJsonObject o = nesne(v, yer);
        anahtarlar(o, yer, {"ad", "punto", "kalin", "italik", "altiCizili"});
        Yazi y = temel;
        // Replaced only when present, because metin returns an empty string for a missing key and
        // would erase the inherited face.
        if (o.contains(QLatin1String("ad"))) y.ad = metin(o, "ad", yer);
        y.punto = sayi(o, "punto", yer, y.punto);
        y.kalin = mantik(o, "kalin", yer, y.kalin);
        y.italik = mantik(o, "italik", yer, y.italik);
        y.altiCizili = mantik(o, "altiCizili", yer, y.altiCizili);
        // Checked after merging, so the size is checked whether it was given here or inherited; 0
        // and negative sizes fail.
        if (y.punto <= 0) hata(yer, QStringLiteral("\"punto\" sıfırdan büyük olmalı"));
        return y;
    }

    // With no "bicim" the default VeriBicimi is returned. When one is given, "tur" is required,
    // the three texts default to empty and ondalik to -1.
    VeriBicimi bicim(const QJsonValue& v, const QString& yer) const {
        VeriBicimi b;
        if (v.isUndefined()) return b;
        const QJsonObject o = nesne(v, yer);
        anahtarlar(o, yer, {"tur", "dogru", "yanlis", "bos", "ondalik"});
        using T = VeriBicimi::Tur;
        b.tur = secim<T>(metin(o, "tur", yer, true), yer,
                         {{"genel", T::Genel}, {"mantiksal", T::Mantiksal}, {"para", T::Para}, {"sayi", T::Sayi},
                          {"tarih", T::Tarih}, {"saat", T::Saat}});
        b.dogruMetni = metin(o, "dogru", yer);
        b.yanlisMetni = metin(o, "yanlis", yer);
        b.bosMetni = metin(o, "bos", yer);
        b.ondalik = tamSayi(o, "ondalik", yer, -1);
        return b;
    }

    // The name is read first, under the band's path, so that even the unknown-key check can name
    // the control by the path "band/control".
    Kontrol kontrol(const QJsonObject& o, const Yazi& raporYazisi, const QString& bantYeri) const {
        Kontrol k;
        k.ad = metin(o, "ad", bantYeri, true);
        const QString yer = bantYeri + u'/' + k.ad;
        anahtarlar(o, yer,
                   {"ad", "tur", "sol", "ust", "genislik", "yukseklik", "metin", "alan", "islev", "hiza", "yazi",
                    "bicim", "kalinlik", "gizli"});
        k.tur = secim<KontrolTuru>(metin(o, "tur", yer, true), yer,
                                   {{"etiket", KontrolTuru::Etiket},
                                    {"metinKutusu", KontrolTuru::MetinKutusu},
                                    {"cizgi", KontrolTuru::Cizgi},
                                    {"cerceve", KontrolTuru::Cerceve},
                                    {"islev", KontrolTuru::Islev}});
        k.sol = tamSayi(o, "sol", yer);
        k.ust = tamSayi(o, "ust", yer);
        k.genislik = tamSayi(o, "genislik", yer);
        k.yukseklik = tamSayi(o, "yukseklik", yer);
        k.metin = metin(o, "metin", yer);
        k.alan = metin(o, "alan", yer);
        // islev and hiza are set only when present, leaving Kontrol's own defaults otherwise; an
        // empty string for either still fails in secim.
        if (o.contains(QLatin1String("islev")))
            k.islev = secim<IslevTuru>(metin(o, "islev", yer), yer,
                                       {{"toplam", IslevTuru::Toplam}, {"satirSayisi", IslevTuru::SatirSayisi}});
        if (o.contains(QLatin1String("hiza")))
            k.hiza = secim<Hizalama>(metin(o, "hiza", yer), yer,
                                     {{"sol", Hizalama::Sol}, {"sag", Hizalama::Sag}, {"orta", Hizalama::Orta}});
        // raporYazisi is the design's font already merged over a default Yazi, so controls inherit
        // that result.
        k.yazi = yazi(o.value(QLatin1String("yazi")), raporYazisi, yer);
        k.bicim = bicim(o.value(QLatin1String("bicim")), yer);
        // When absent, kalinlik keeps the value Kontrol was constructed with.
        k.kalinlik = tamSayi(o, "kalinlik", yer, k.kalinlik);
        // The file says "gizli" and the model stores the opposite, so an absent key means visible.
        k.gorunur = !mantik(o, "gizli", yer);
        // Negative sizes are allowed only for lines, which run to (sol + genislik, ust +
        // yukseklik); genislik -100 therefore draws leftwards.
        if (k.genislik < 0 && k.tur != KontrolTuru::Cizgi) hata(yer, QStringLiteral("genişlik eksi olamaz"));
        if (k.yukseklik < 0 && k.tur != KontrolTuru::Cizgi) hata(yer, QStringLiteral("yükseklik eksi olamaz"));
        return k;
    }

    // The name is read under the path "bantlar", so a missing name still has a location; after
    // that, yer is the band's name.
    Bant bant(const QJsonObject& o, const Yazi& raporYazisi) const {
        Bant b;
        b.ad = metin(o, "ad", QStringLiteral("bantlar"), true);
        const QString yer = b.ad;
        anahtarlar(o, yer, {"ad", "tur", "yukseklik", "gizli", "yeniSayfa", "birArada", "kontroller"});
        b.tur = secim<BantTuru>(metin(o, "tur", yer, true), yer,
                                {{"raporBasligi", BantTuru::RaporBasligi},
                                 {"sayfaBasligi", BantTuru::SayfaBasligi},
                                 {"grupBasligi", BantTuru::GrupBasligi},
                                 {"detay", BantTuru::Detay},
                                 {"grupAltligi", BantTuru::GrupAltligi},
                                 {"sayfaAltligi", BantTuru::SayfaAltligi},
                                 {"raporAltligi", BantTuru::RaporAltligi}});
        b.yukseklik = tamSayi(o, "yukseklik", yer);
        if (b.yukseklik < 0) hata(yer, QStringLiteral("yükseklik eksi olamaz"));
        b.gorunur = !mantik(o, "gizli", yer);
        b.yeniSayfa = mantik(o, "yeniSayfa", yer);
        b.birArada = mantik(o, "birArada", yer);
        // Either flag set true on any band but a group header fails; false is accepted on every
        // band.
        if ((b.yeniSayfa || b.birArada) && b.tur != BantTuru::GrupBasligi)
            hata(yer, QStringLiteral("\"yeniSayfa\" ve \"birArada\" yalnız grup başlığında olur"));
        const QJsonValue kontroller = o.value(QLatin1String("kontroller"));
        if (!kontroller.isUndefined()) {
            if (!kontroller.isArray()) hata(yer, QStringLiteral("\"kontroller\" dizi olmalı"));
            // Names are compared lower-cased, so "lblAd" and "LBLAD" in one band clash; the set is
            // per band, so different bands may repeat a name.
            QSet<QString> adlar;
            for (const QJsonValue& v : kontroller.toArray()) {
                Kontrol k = kontrol(nesne(v, yer), raporYazisi, yer);
                if (adlar.contains(k.ad.toLower())) hata(yer, QStringLiteral("\"%1\" iki kez var").arg(k.ad));
                adlar.insert(k.ad.toLower());
                b.kontroller.push_back(std::move(k));
            }
        }
        return b;
    }

    // Only "ad" and "bantlar" are required; every other key has a default.
    Tasarim tasarim(const QJsonObject& o) const {
        const QString yer = QStringLiteral("tasarım");
        anahtarlar(o, yer, {"ad", "pencereBasligi", "genislik", "kenar", "yon", "yazi", "bantlar"});
        Tasarim t;
        t.ad = metin(o, "ad", yer, true);
        t.pencereBasligi = metin(o, "pencereBasligi", yer);
        t.genislik = tamSayi(o, "genislik", yer);
        // Without "kenar", the margins keep Tasarim's defaults. With it, each side that is left
        // out becomes 0.
        if (o.contains(QLatin1String("kenar"))) {
            const QJsonObject k = nesne(o.value(QLatin1String("kenar")), QStringLiteral("kenar"));
            anahtarlar(k, QStringLiteral("kenar"), {"sol", "sag", "ust", "alt"});
            t.kenar.sol = tamSayi(k, "sol", QStringLiteral("kenar"));
            t.kenar.sag = tamSayi(k, "sag", QStringLiteral("kenar"));
            t.kenar.ust = tamSayi(k, "ust", QStringLiteral("kenar"));
            t.kenar.alt = tamSayi(k, "alt", QStringLiteral("kenar"));
        }
        const int yon = tamSayi(o, "yon", yer);
        // Only 0 and 2 pass, and they are cast straight to Yon, so the cast relies on Yon's
        // numbering.
        if (yon != 0 && yon != 2) hata(yer, QStringLiteral("\"yon\" 0 ya da 2 olmalı"));
        t.yon = Yon(yon);
        t.yazi = yazi(o.value(QLatin1String("yazi")), Yazi(), QStringLiteral("yazi"));
        const QJsonValue bantlar = o.value(QLatin1String("bantlar"));
        // A missing "bantlar" fails here too, since undefined is not an array. An empty array
        // gives a design with no bands.
        if (!bantlar.isArray()) hata(yer, QStringLiteral("\"bantlar\" dizi olmalı"));
        QSet<QString> adlar;
        // Hidden bands are counted as well, so two grupBasligi bands fail even when one is hidden.
        int grupBasligi = 0, grupAltligi = 0;
        for (const QJsonValue& v : bantlar.toArray()) {
            Bant b = bant(nesne(v, QStringLiteral("bantlar")), t.yazi);
            // Band names are unique across the whole design, compared lower-cased.
            if (adlar.contains(b.ad.toLower())) hata(yer, QStringLiteral("bant \"%1\" iki kez var").arg(b.ad));
            adlar.insert(b.ad.toLower());
            grupBasligi += b.tur == BantTuru::GrupBasligi;
            grupAltligi += b.tur == BantTuru::GrupAltligi;
            t.bantlar.push_back(std::move(b));
        }
        if (grupBasligi > 1 || grupAltligi > 1) hata(yer, QStringLiteral("tek grup düzeyi olabilir"));
        return t;
    }

private:
    QString m_kaynak;
};

} // namespace

Tasarim tasarimOku(const QByteArray& json, const QString& kaynak) {
    // An empty kaynak becomes "tasarım", so every message still starts with a name.
    const Okuyucu okuyucu(kaynak.isEmpty() ? QStringLiteral("tasarım") : kaynak);
    QJsonParseError hataBilgisi;
    const QJsonDocument belge = QJsonDocument::fromJson(json, &hataBilgisi);
    // Syntax errors carry Qt's message and the byte offset where parsing stopped.
    if (hataBilgisi.error != QJsonParseError::NoError)
        okuyucu.hata(QStringLiteral("JSON"),
                     QStringLiteral("%1 (konum %2)").arg(hataBilgisi.errorString()).arg(hataBilgisi.offset));
    // Valid JSON whose root is an array or a scalar fails here.
    if (!belge.isObject()) okuyucu.hata(QStringLiteral("JSON"), QStringLiteral("nesne olmalı"));
    return okuyucu.tasarim(belge.object());
}

} // namespace rapor
