/*
 * Builds the provider's three requests, sends them through one replaceable transport and reads the
 * answers into plain values for the SMS windows. The transport lives in a function-local static
 * that starts as httpTasiyici and is swapped by tasiyiciAyarla, so every later UrlOku and
 * postGonder uses the current one. originatorVerisi reads the process-wide account texts that
 * smsHesabiYukle fills, so it needs that load first. An account answer goes through etiketTemizle
 * before hesapCevabiOku.
 */
#include "sms/smsprotokol.h"

#include "core/aramasorgulari.h"
#include "core/installation.h"
#include "core/metin.h"
#include "platform/http/http.h"
#include "sms/smshesabi.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>
#include <cmath>

namespace sms {

namespace {

const QString formTuru = QStringLiteral("application/x-www-form-urlencoded");

// A body pointer selects POST and null selects GET, both with the installation's timeout in
// seconds. An unanswered request gives nothing, which UrlOku turns into the empty text and
// postGonder into "hata".
std::optional<QString> httpTasiyici(const QString& url, const QByteArray* govde) {
    const int sure = core::Installation::networkTimeoutSeconds();
    const platform::Http::Result sonuc = govde ? platform::Http::post(QUrl(url), *govde, formTuru, sure)
                                               : platform::Http::get(QUrl(url), sure);
    if (!sonuc.answered) return std::nullopt;
    return platform::Http::bodyText(sonuc.body);
}

Tasiyici& tasiyici() {
    static Tasiyici t = httpTasiyici;
    return t;
}

// A value inside an element: the five XML specials escaped.
QString xmlDeger(const QString& deger) {
    QString s = deger.toHtmlEscaped(); // & < > "
    // toHtmlEscaped leaves the apostrophe as it is, so it is escaped here; for example a'b<c
    // becomes a&apos;b&lt;c.
    s.replace(u'\'', QStringLiteral("&apos;"));
    return s;
}

QString eleman(const char* ad, const QString& deger) {
    const QString a = QString::fromLatin1(ad);
    return u'<' + a + u'>' + xmlDeger(deger) + QStringLiteral("</") + a + u'>';
}

// The form body "data=" with the XML document form-encoded.
QByteArray dataAlani(const QString& xml) {
    // Percent-encoding leaves only unreserved characters bare, so an & or = inside the XML cannot
    // start another form field.
    return QByteArrayLiteral("data=") + QUrl::toPercentEncoding(xml);
}

// A label's number: "TL" removed, blanks around it ignored, the comma as decimal separator.
std::optional<float> sayiOku(QString metin) {
    // Example: " 1,250 TL" loses TL, is trimmed to 1,250, becomes 1.250 and reads as 1.25 in the C
    // locale; infinity or NaN counts as no number.
    metin.remove(QStringLiteral("TL"));
    metin = metin.trimmed();
    metin.replace(u',', u'.');
    bool tamam = false;
    const float deger = QLocale::c().toFloat(metin, &tamam);
    if (!tamam || !std::isfinite(deger)) return std::nullopt;
    return deger;
}

} // namespace

QString smsAdres() {
    return core::Installation::smsAddress();
}

QString smsDestekTelefonu() {
    return core::Installation::smsSupportPhone();
}

Tasiyici tasiyiciAyarla(Tasiyici yeni) {
    Tasiyici onceki = tasiyici();
    tasiyici() = yeni ? std::move(yeni) : Tasiyici(httpTasiyici);
    return onceki;
}

QString UrlOku(const QString& url) {
    return tasiyici()(url.trimmed(), nullptr).value_or(QString());
}

QString postGonder(const QString& url, const QByteArray& govde) {
    // The window's events run once before the request goes out.
    QCoreApplication::processEvents();
    return tasiyici()(url, &govde).value_or(QStringLiteral("hata"));
}

QString hesapSorguAdresi(const QString& kullaniciAdi, const QString& sifre) {
    // Example: user " ali " and password "a&b" give smsAdres() +
    // panel/kullanicibilgi.php?kul_ad=ali&sifre=a%26b, so a password holding & or = cannot add a
    // parameter.
    return smsAdres() + QString::fromLatin1(hesapYolu) + QStringLiteral("?kul_ad=") +
           QString::fromLatin1(QUrl::toPercentEncoding(core::bosluklariKirp(kullaniciAdi))) + QStringLiteral("&sifre=") +
           QString::fromLatin1(QUrl::toPercentEncoding(core::bosluklariKirp(sifre)));
}

QByteArray originatorVerisi() {
    return dataAlani(QStringLiteral("<orginator>") + eleman("kullanici", core::bosluklariKirp(smsUserName)) +
                     eleman("sifre", core::bosluklariKirp(smsSifre)) + eleman("bayikodu", core::bosluklariKirp(smsKno)) +
                     QStringLiteral("<islem>liste</islem></orginator>"));
}

QByteArray smsGonderimVerisi(const QString& kno, const QString& kulad, const QString& sifre, const QString& tur,
                             const QString& gonderen, const QString& mesaj, const QString& numaralar) {
    return dataAlani(QStringLiteral("<sms>") + eleman("kno", kno) + eleman("kulad", kulad) + eleman("sifre", sifre) +
                     eleman("tur", tur) + eleman("gonderen", gonderen) + eleman("mesaj", mesaj) +
                     eleman("numaralar", numaralar) + QStringLiteral("</sms>"));
}

QString etiketTemizle(QString metin) {
    for (;;) {
        const qsizetype ac = metin.indexOf(u'<');
        const qsizetype kapa = metin.indexOf(u'>');
        // Each pass removes every copy of the text from the first '<' to the first '>', such as
        // every <br>; it stops when either is missing or the first '>' does not follow the first
        // '<'.
        if (ac < 0 || kapa < 0 || kapa <= ac) break;
        metin.remove(metin.mid(ac, kapa - ac + 1));
    }
    // Entities are turned back only after the tags are gone, so &lt;b&gt; in an answer ends as the
    // text <b>.
    metin.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    metin.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    metin.replace(QStringLiteral("&quot;"), QStringLiteral("'"));
    metin.replace(QStringLiteral("&#"), QStringLiteral("#"));
    metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    metin.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    metin.replace(QStringLiteral("%20"), QStringLiteral(" "));
    metin = core::bosluklariKirp(metin);
    while (!metin.isEmpty() && (metin.front() == u'\r' || metin.front() == u'\n'))
        metin.remove(0, 1);
    return metin;
}

std::optional<QString> degerAl(const QString& metin, const QString& baslangic, const QString& bitis) {
    const qsizetype p = metin.indexOf(baslangic, 0, Qt::CaseInsensitive);
    if (p < 0 || baslangic.isEmpty()) return std::nullopt;
    const qsizetype q = metin.indexOf(bitis, p, Qt::CaseInsensitive);
    if (q < 0) return std::nullopt;
    QString deger = metin.mid(p, q - p);
    deger.remove(baslangic, Qt::CaseSensitive);
    return deger;
}

QString gonderimSonucu(const QString& cevap) {
    return cevap.contains(QStringLiteral(":Gonderildi"), Qt::CaseInsensitive) ? QStringLiteral("SMS Başarı ile gönderildi")
                                                                              : QString();
}

QString smsMetniHazirla(QString mesaj) {
    // Each pair maps one Turkish letter to its plain form; for example Şöför followed by CR LF
    // becomes Sofor.
    static const char16_t harfler[][2] = {{u'İ', u'I'}, {u'ı', u'i'}, {u'Ğ', u'G'}, {u'ğ', u'g'},
                                          {u'Ş', u'S'}, {u'ş', u's'}, {u'Ç', u'C'}, {u'ç', u'c'},
                                          {u'Ü', u'U'}, {u'ü', u'u'}, {u'Ö', u'O'}, {u'ö', u'o'}};
    for (const auto& h : harfler)
        mesaj.replace(QChar(h[0]), QChar(h[1]));
    mesaj.remove(u'\r');
    mesaj.remove(u'\n');
    return mesaj;
}

QString numaraListesi(const QString& kutu) {
    QStringList numaralar;
    // Example: "05001112233" CR LF "123" gives two lines; the first loses its 0 and keeps
    // 5001112233, the second is too short, so the result is 5001112233.
    for (QString satir : QString(kutu).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        if (satir.startsWith(u'0')) satir.remove(0, 1);
        if (satir.size() > 9) numaralar << satir.left(10);
    }
    if (!numaralar.isEmpty()) return numaralar.join(u',');
    QString tumu = kutu;
    return core::arama::telefonDuzenle(tumu);
}

int mesajSayisi(qsizetype n) {
    // Example: 160 characters give 1 message, 161 give 2, and 0 give 0.
    return static_cast<int>(n / 160 + (n % 160 > 0 ? 1 : 0));
}

QString uzunlukMetni(const QString& sayilan) {
    return u'[' + QString::number(sayilan.size()) + QStringLiteral("]- Mesaj:") +
           QString::number(mesajSayisi(sayilan.size()));
}

QString fiyatBicimi(double fiyat) {
    // The Turkish locale gives the decimal comma; dropping the group separator keeps 1234.5 as
    // 1234,500 rather than 1.234,500.
    QLocale yerel(QLocale::Turkish, QLocale::Turkey);
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(fiyat, 'f', 3) + QStringLiteral(" TL");
}

QString fiyatMetni(int adet, double birimFiyat) {
    return QStringLiteral("Toplam Fiyat:") + fiyatBicimi(adet * birimFiyat);
}

HesapCevabi hesapCevabiOku(const QString& temizCevap) {
    HesapCevabi c;
    if (temizCevap.contains(QStringLiteral("2:Kullanici bulunamad"))) {
        c.durum = HesapCevabi::Durum::Bilinmiyor;
        return c;
    }
    if (temizCevap.isEmpty()) {
        c.durum = HesapCevabi::Durum::Bos;
        return c;
    }
    c.durum = HesapCevabi::Durum::Bozuk;
    const auto fiyat = degerAl(temizCevap, QStringLiteral("SMS Birim Fiyatı="), QStringLiteral("Kalan Bakiye="));
    if (!fiyat) return c;
    // Example: for "SMS Birim Fiyatı=0.25TL Kalan Bakiye=10.00TL" the price caption is "0,25 TL "
    // and the balance caption "10,00 TL"; sayiOku reads them back as 0.25 and 10, so kalanSms is
    // floor(10 / 0.25) = 40.
    c.fiyatMetni = QString(*fiyat).replace(QStringLiteral("TL"), QStringLiteral(" TL")).replace(u'.', u',');
    const auto bakiye = degerAl(temizCevap, QStringLiteral("Kalan Bakiye="), QStringLiteral("TL"));
    if (!bakiye) return c;
    c.bakiyeMetni = QString(*bakiye).replace(u'.', u',') + QStringLiteral(" TL");
    const auto birim = sayiOku(c.fiyatMetni);
    const auto kalan = sayiOku(c.bakiyeMetni);
    // A zero unit price stops here, so the division below never divides by zero.
    if (!birim || !kalan || *birim == 0) return c;
    c.birimFiyat = *birim;
    c.bakiye = *kalan;
    const double adet = std::floor(static_cast<double>(c.bakiye / c.birimFiyat));
    if (!std::isfinite(adet)) return c;
    c.kalanSms = static_cast<qint64>(adet);
    c.durum = HesapCevabi::Durum::Tamam;
    return c;
}

OriginatorCevabi originatorCevabiOku(const QString& cevap) {
    OriginatorCevabi c;
    if (cevap.contains(QStringLiteral("Kullanici bulunamadi"))) {
        c.durum = OriginatorCevabi::Durum::Bilinmiyor;
        return c;
    }
    // Only this exact text is an empty list; any other answer without <ad> elements falls through
    // to Liste with no titles.
    if (cevap == QLatin1String("<orginatorler></orginatorler>")) {
        c.durum = OriginatorCevabi::Durum::BosListe;
        return c;
    }
    const QString ac = QStringLiteral("<ad>");
    const QString kapa = QStringLiteral("</ad>");
    qsizetype konum = 0;
    for (;;) {
        // Each pass takes the text between one <ad> and the next </ad>, then goes on after that
        // closing tag; <ad>A</ad><ad>B</ad> gives A and B. A missing closing tag ends the scan.
        const qsizetype p = cevap.indexOf(ac, konum, Qt::CaseInsensitive);
        if (p < 0) break;
        const qsizetype bas = p + ac.size();
        const qsizetype q = cevap.indexOf(kapa, bas, Qt::CaseInsensitive);
        if (q < 0) break;
        c.basliklar << cevap.mid(bas, q - bas);
        konum = q + kapa.size();
    }
    return c;
}

} // namespace sms
