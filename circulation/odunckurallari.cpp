#include "circulation/odunckurallari.h"

#include "circulation/oduncgunual.h"
#include "circulation/para.h"
#include "core/ayarlar.h"
#include "core/ortakislemler.h"
#include "core/turkce.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"
#include "platform/db/jetfunctions.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace dolasim {

namespace {

const QString kCrlf = QStringLiteral("\r\n");

QString kuralKutusu(const char* kod, std::initializer_list<const char*> satirlar) {
    QString metin = QString::fromLatin1(kod);
    for (const char* satir : satirlar)
        metin += kCrlf + QString::fromUtf8(satir);
    return metin;
}

constexpr const char* kGerceklesti = "İşleminiz gerçekleşti ancak belenmeyen bir hata oluştu.";
constexpr const char* kUretici = "Probleminiz devam ederse üreticinize görüşünüz";

// A value read from the row of a live profile, or nothing when there is no such profile (then the caller's
// profile id is set to 0). The lookup runs on pair 2 and closes it.
std::optional<QVariant> profilDegeri(const char* sutun, qint16& profilId) {
    if (profilId == 0) return std::nullopt;
    const QString ad = QString::fromLatin1(sutun);
    core::sqlAc2(QStringLiteral("select ") + ad + QStringLiteral(" from uyeprofil where silindi=false and id=") +
                     QString::number(profilId),
                 false);
    db::Recordset& rs = core::ortakRs2();
    if (rs.recordCount() > 0) {
        const QVariant deger = rs.value(ad);
        core::baglantiKapat(2);
        return deger;
    }
    core::baglantiKapat(2);
    profilId = 0;
    return std::nullopt;
}

// A profile value as a number; Null or a text that is not a number cannot be read.
double profilSayisi(const QVariant& deger) {
    bool tamam = false;
    const double sayi = deger.isNull() ? 0 : deger.toDouble(&tamam);
    if (!tamam) throw std::invalid_argument("profile value is not a number");
    return sayi;
}

// The late fee per day (the live profile's gecikme, else the setting), read as a single and widened to the
// decimal it stands for, or nothing when it cannot be read.
std::optional<double> gunlukGecikme(qint16& profilId) {
    try {
        if (const std::optional<QVariant> gecikme = profilDegeri("gecikme", profilId))
            return tekliDegeri(float(profilSayisi(*gecikme)));
        if (const std::optional<float> ayar = bolgeselSayiOku(core::Ayarlar::txtAyar(7))) return tekliDegeri(*ayar);
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The late fee of a loan due on vade, as money.
double gecikmeTutari(double oran, const QDate& vade, const QDate& bugun) {
    return paraYuvarla(oran * double(vade.daysTo(bugun)));
}

void gecikmeHatasi() {
    core::hataGoster(
        kuralKutusu("BRC0", {kGerceklesti, "Lütfen ayarlardan Gecikme Bedeli ayarını kontrol ediniz.", kUretici}));
}

} // namespace

std::optional<float> bolgeselSayiOku(const QString& metin) {
    if (metin.isEmpty()) return 0.0f;
    bool tamam = false;
    const double sayi = core::turkceYerel().toDouble(metin, &tamam);
    if (!tamam || !std::isfinite(sayi) || std::fabs(sayi) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(sayi);
}

double gecikmeBedeliAl(qint16& profilId) {
    if (const std::optional<double> oran = gunlukGecikme(profilId)) return *oran;
    gecikmeHatasi();
    return 0;
}

qint16 kitapSiniriAl(qint16& profilId) {
    try {
        if (const std::optional<QVariant> sayi = profilDegeri("sayi", profilId)) {
            const double deger = std::trunc(profilSayisi(*sayi));
            if (deger < -32768.0 || deger > 32767.0) throw std::range_error("profile value out of range");
            if (deger != 0) return qint16(deger);
        }
        if (const std::optional<qint16> ayar = basSayiOku(core::Ayarlar::txtAyar(8))) return *ayar;
    } catch (const std::exception&) {
    }
    // The fallback is worked out before the box: a setting that cannot be read leaves no limit to give.
    const std::optional<qint16> ayar = basSayiOku(core::Ayarlar::txtAyar(8));
    core::hataGoster(kuralKutusu(
        "BRC1", {kGerceklesti, "Lütfen ayarlardan Üyenin Alabileceği En Fazla Kitap Sayısı ayarını kontrol ediniz.",
                 kUretici}));
    if (!ayar) throw std::range_error("kitapSayisi is out of range");
    return *ayar;
}

double blokeSiniriAl() {
    if (const std::optional<float> ayar = bolgeselSayiOku(core::Ayarlar::txtAyar(9))) return tekliDegeri(*ayar);
    core::hataGoster(kuralKutusu("BRC3", {kGerceklesti, kUretici}));
    return 0;
}

double uyeGecikmeBorcu(qint32 uyeId, qint16& profilId) {
    if (!core::Ayarlar::chkGecikme()) return 0;
    core::sqlAc(QStringLiteral("select * from odunc where geldi=false and uyeId=?"), false, {uyeId});
    db::Recordset& rs = core::ortakRs1();
    if (rs.recordCount() == 0) return 0;
    const QDate bugun = platform::Clock::today();
    double toplam = 0;
    // The rate is read at the first overdue loan and kept; a rate that cannot be read is tried again (and its box
    // shown) at each overdue loan, as gecikmeBedeliAl would, and adds nothing.
    std::optional<double> oran;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant gelecek = rs.value(QStringLiteral("gelecek"));
        if (gelecek.isNull()) continue;
        const QDate vade = gelecek.toDateTime().date();
        if (vade >= bugun) continue;
        if (!oran) oran = gunlukGecikme(profilId);
        if (oran)
            toplam += gecikmeTutari(*oran, vade, bugun);
        else
            gecikmeHatasi();
    }
    core::baglantiKapat(1);
    return paraYuvarla(toplam);
}

namespace {

// The borrower's fee rules as a row of uye gives them: a Null profile counts as 0, and a VIP borrower pays the
// general rate while chkVipProfil is ticked.
OduncUyesi oduncUyesi(const db::Recordset& rs) {
    OduncUyesi sonuc;
    const QVariant profil = rs.value(QStringLiteral("profilId"));
    sonuc.profilId = profil.isNull() ? 0 : qint16(profil.toInt());
    sonuc.vip = rs.value(QStringLiteral("vip")).toBool();
    if (core::Ayarlar::chkVipProfil() && sonuc.vip) sonuc.profilId = 0;
    return sonuc;
}

} // namespace

OduncUyesi uyePidNo(qint32 kodlistId) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select uye.profilId, uye.id, uye.ad, uye.soyadi, uye.vip from (uye inner join odunc on "
                           "uye.id=odunc.uyeId) inner join kodlist on kodlist.id=odunc.kodlistId where kodlist.id=? "
                           "and uye.silindi=false and odunc.geldi=false"),
            cn, db::CursorType::Keyset, db::LockType::Optimistic, {kodlistId});
    if (rs.recordCount() == 0) return OduncUyesi{};
    return oduncUyesi(rs);
}

GecikmeBedeli gecikmeBedeli(OduncUyesi uye, const QDate& gelecek, const QDate& gun) {
    GecikmeBedeli bedel;
    if (!core::Ayarlar::chkGecikme()) return bedel;
    if (core::Ayarlar::chkVipProfil() && core::Ayarlar::ChkVIP(0) && uye.vip) return bedel;
    bedel.uygulanir = true;
    if (gelecek.isValid() && gelecek < gun) bedel.tutar = gecikmeTutari(gecikmeBedeliAl(uye.profilId), gelecek, gun);
    return bedel;
}

GecikmeBedeli oduncGecikmeBedeli(qint32 kodlistId, bool oduncte, const QDate& gelecek) {
    if (!core::Ayarlar::chkGecikme() || !oduncte) return GecikmeBedeli{};
    return gecikmeBedeli(uyePidNo(kodlistId), gelecek, platform::Clock::today());
}

bool etiketteGecikmesiz(bool uyeVip) {
    return uyeVip && core::Ayarlar::ChkVIP(0);
}

IadeBedeli iadeGecikmeBedeli(qint32 oduncId, const QDate& gelecek) {
    IadeBedeli sonuc;
    OduncUyesi uye;
    QDate gun = platform::Clock::today();
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select odunc.uyeId, odunc.alinma, uye.profilId, uye.vip, uye.silindi from odunc left "
                               "join uye on uye.id=odunc.uyeId where odunc.id=?"),
                cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, {oduncId});
        if (rs.eof()) return sonuc;
        sonuc.uyeId = rs.value(QStringLiteral("uyeId")).toInt();
        const QVariant alinma = rs.value(QStringLiteral("alinma"));
        if (!alinma.isNull()) gun = alinma.toDateTime().date();
        const QVariant silindi = rs.value(QStringLiteral("silindi"));
        if (!silindi.isNull() && !silindi.toBool()) uye = oduncUyesi(rs);
    }
    if (etiketteGecikmesiz(uye.vip)) return sonuc;
    sonuc.tutar = gecikmeBedeli(uye, gelecek, gun).tutar;
    return sonuc;
}

QString gecikmeBedeliMetni(const GecikmeBedeli& bedel) {
    if (!bedel.uygulanir) return QStringLiteral("Uygulanmayacak");
    return db::jet::format(bedel.tutar, QStringLiteral("#,##0.00 TL")).toString();
}

} // namespace dolasim
