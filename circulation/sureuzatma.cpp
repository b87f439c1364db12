/*
 * Parses the answer to the extension box and performs the desk's extension and cancel writes. An
 * answer is tried as a date first (tarihOku: the database's date parser, then a bare day and
 * month), and only then as a Turkish number of days. sureUzat and oduncIptal open a transaction,
 * confirm through acikOduncMu that the loan is the open one of the copy, and return before commit
 * when it is not.
 */
#include "circulation/sureuzatma.h"

#include "core/ayarlar.h"
#include "core/turkce.h"
#include "platform/clock/clock.h"
#include "platform/db/jetdate.h"
#include "platform/db/recordset.h"

#include <QTime>
#include <cmath>

namespace dolasim {

namespace {

// The last day a date column holds.
QDate sonGun() {
    // Upper bound for a count of days, so that gelecek plus the count stays a valid date.
    return QDate(9999, 12, 31);
}

// "d.m", "d/m" or "d-m": a day and a month of one or two digits each, one separator.
QDate gunVeAy(const QString& metin) {
    // The first separator that splits the text in two decides the result; "15/06" gets past the
    // dot and is read at the slash.
    for (const QChar ayirac : {QChar(u'.'), QChar(u'/'), QChar(u'-')}) {
        const QStringList parcalar = metin.split(ayirac);
        if (parcalar.size() != 2) continue;
        int sayilar[2] = {0, 0};
        bool hepsiRakam = true;
        for (int i = 0; i < 2; ++i) {
            const QString& p = parcalar[i];
            // An empty or three-digit part gives an invalid date without trying the other
            // separators.
            if (p.isEmpty() || p.size() > 2) return QDate();
            for (const QChar c : p)
                if (c < u'0' || c > u'9') hepsiRakam = false;
            sayilar[i] = p.toInt();
        }
        if (!hepsiRakam) return QDate();
        // QDate turns an out-of-range day or month into an invalid date: "31.02" is invalid,
        // "15.6" is 15 June of this year.
        return QDate(platform::Clock::today().year(), sayilar[1], sayilar[0]);
    }
    return QDate();
}

// The open loan oduncId of the copy kodlistId exists.
bool acikOduncMu(db::Connection& cn, qint32 kodlistId, qint32 oduncId) {
    db::Recordset rs;
    rs.open(QStringLiteral("select kodlistId, geldi from odunc where id=?"), cn, db::CursorType::Keyset,
            db::LockType::ReadOnly, {oduncId});
    // The row must be unreturned and of this copy; a row of another copy refuses the write.
    return rs.recordCount() > 0 && !rs.value(QStringLiteral("geldi")).toBool() &&
           rs.value(QStringLiteral("kodlistId")).toLongLong() == kodlistId;
}

} // namespace

QDate tarihOku(const QString& metin) {
    const QString t = metin.trimmed();
    const QDateTime tam = db::parseDateText(t);
    if (tam.isValid()) return tam.date();
    return gunVeAy(t);
}

UzatmaCevabi uzatmaCevabiOku(const QString& cevap, bool tamam, const QDate& gelecek) {
    UzatmaCevabi sonuc;
    // Only an answer with nothing in it ends the command; blanks alone are an answer that is neither a date nor a
    // number. Around a date or a number, blanks do not count.
    if (!tamam || cevap.isEmpty()) return sonuc;
    const QString t = cevap.trimmed();
    sonuc.tur = UzatmaCevabiTuru::Gecersiz;
    // A loan without a due date gives Gecersiz for every typed answer.
    if (t.isEmpty() || !gelecek.isValid()) return sonuc;

    const QDate tarih = tarihOku(t);
    if (tarih.isValid()) {
        // A date equal to gelecek is OncekiTarih, with gunSayisi 0.
        sonuc.tur = tarih > gelecek ? UzatmaCevabiTuru::Tarih : UzatmaCevabiTuru::OncekiTarih;
        sonuc.yeniTarih = tarih;
        sonuc.gunSayisi = gelecek.daysTo(tarih);
        return sonuc;
    }

    bool sayiMi = false;
    const double sayi = core::turkceYerel().toDouble(t, &sayiMi);
    // "2,5" gives 2 days; "0,5" is below 1 and so Gecersiz.
    if (!sayiMi || !std::isfinite(sayi) || sayi < 1) return sonuc;
    const double sinir = static_cast<double>(gelecek.daysTo(sonGun()));
    const double gun = std::floor(sayi);
    if (gun > sinir) return sonuc;
    sonuc.tur = UzatmaCevabiTuru::GunSayisi;
    sonuc.gunSayisi = static_cast<qint64>(gun);
    sonuc.yeniTarih = gelecek.addDays(sonuc.gunSayisi);
    return sonuc;
}

bool gecikmedenDolayiKilitli(const QDate& gelecek) {
    return core::Ayarlar::chkGecikme() && gelecek.isValid() && gelecek < platform::Clock::today();
}

MasaYazimi sureUzat(db::Connection& cn, qint32 kodlistId, qint32 oduncId, const QDate& yeniTarih) {
    db::Transaction islem(cn);
    if (!acikOduncMu(cn, kodlistId, oduncId)) return MasaYazimi::KayitYok;
    // Anything but exactly one updated copy row leaves the transaction uncommitted and the loan
    // unchanged.
    if (cn.execute(QStringLiteral("update kodlist set gelecek=? where id=?"), {yeniTarih, kodlistId}) != 1)
        return MasaYazimi::KayitYok;
    cn.execute(QStringLiteral("update odunc set gelecek=? where id=?"), {yeniTarih, oduncId});
    islem.commit();
    return MasaYazimi::Yapildi;
}

QDateTime iptalTarihi(int Index, const QDate& verilisSecici) {
    if (Index == 0) return QDateTime(verilisSecici, QTime(0, 0));
    const QDateTime simdi = platform::Clock::now();
    // Seconds are dropped: 14:37:52 is recorded as 14:37:00.
    return QDateTime(simdi.date(), QTime(simdi.time().hour(), simdi.time().minute()));
}

void oduncuKaldir(db::Connection& cn, qint32 kodlistId, qint32 oduncId, bool silinmeSilinsin) {
    cn.execute(silinmeSilinsin ? QStringLiteral("update kodlist set odunc=false, gelecek=Null, silinme=Null where id=?")
                               : QStringLiteral("update kodlist set odunc=false, gelecek=Null where id=?"),
               {kodlistId});
    cn.execute(QStringLiteral("delete from odunc where id=?"), {oduncId});
}

MasaYazimi oduncIptal(db::Connection& cn, const OduncIptali& iptal) {
    db::Transaction islem(cn);
    if (!acikOduncMu(cn, iptal.kodlistId, iptal.oduncId)) return MasaYazimi::KayitYok;
    oduncuKaldir(cn, iptal.kodlistId, iptal.oduncId, false);
    // The log row shares the transaction, so a cancel is never committed without it.
    cn.execute(QStringLiteral("insert into tbOduncLog (kodlistId, uyeId, tarih, userId) values (?, ?, ?, ?)"),
               {iptal.kodlistId, iptal.uyeId, iptal.tarih, iptal.userId});
    islem.commit();
    return MasaYazimi::Yapildi;
}

} // namespace dolasim
