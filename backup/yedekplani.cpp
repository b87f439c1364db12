/*
 * Decides at exit from the "Ayar" schedule whether to back up and, after a scheduled backup
 * succeeds, moves the day numbers on; also seeds the record once. Days are serial numbers from
 * gunNumarasi, so adding days is integer addition.
 */
#include "backup/yedekplani.h"

#include "backup/yedekleme.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "platform/clock/clock.h"
#include "platform/db/jetfunctions.h"

#include <algorithm>
#include <cmath>

namespace yedek {

namespace {
const auto hive = core::Hive::CurrentUser;
}

// NaN and infinity give 0; other values are rounded, then clamped: "2.6" gives 3, "300" gives 255,
// "-4" gives 0.
int gunSayisi(const QString& metin) {
    const double sayi = db::jet::val(metin);
    if (!std::isfinite(sayi)) return 0;
    return static_cast<int>(std::clamp(std::round(sayi), 0.0, 255.0));
}

void cikisYedegi() {
    const QString anahtar = yedekAnahtari();
    const QString ayar = core::regOku(hive, anahtar, QStringLiteral("Ayar")).trimmed();
    // Schedule "0" backs up without reading or moving either day.
    if (ayar == u"0") {
        bool ok = false;
        yedekle(QString(), ok, false, yedekDosyaAdi(), true);
        return;
    }
    if (ayar != u"1") return;
    const qint32 bugun = gunNumarasi(platform::Clock::today());
    const qint32 sonraki = core::regSayiOku(hive, anahtar, QStringLiteral("DayLast"));
    const qint32 son = core::regSayiOku(hive, anahtar, QStringLiteral("Day"));
    // Example with Day 100, DayLast 103: exits on days 101 and 102 skip, day 100 backs up again,
    // and day 103 or later backs up.
    if (bugun < sonraki && bugun != son) return;
    bool ok = false;
    yedekle(QString(), ok, false, yedekDosyaAdi(), true);
    // A failure leaves both days unchanged, so the next exit tries again.
    if (!ok) return;
    const int gun = gunSayisi(core::regOku(hive, anahtar, QStringLiteral("DayNumber")));
    // Continuing the example with DayNumber "3": a backup on day 103 stores DayLast 106 and Day
    // 103.
    core::regSayiYaz(hive, anahtar, QStringLiteral("DayLast"), bugun + gun);
    core::regSayiYaz(hive, anahtar, QStringLiteral("Day"), bugun);
}

void ilkDegerleriYaz() {
    const QString anahtar = yedekAnahtari();
    // Once "Yedekleme" is "Yes" nothing here is rewritten, so later changes to the record stay.
    if (core::regOku(hive, anahtar, QStringLiteral("Yedekleme")) == u"Yes") return;
    const qint32 bugun = gunNumarasi(platform::Clock::today());
    // "2" is neither "0" nor "1", so cikisYedegi does not back up until the schedule is changed.
    core::regYaz(hive, anahtar, QStringLiteral("Ayar"), QStringLiteral("2"));
    core::regYaz(hive, anahtar, QStringLiteral("Path"), core::Installation::homeDir().trimmed());
    core::regYaz(hive, anahtar, QStringLiteral("File"), varsayilanDosyaAdi);
    core::regSayiYaz(hive, anahtar, QStringLiteral("Day"), bugun);
    core::regSayiYaz(hive, anahtar, QStringLiteral("DayLast"), bugun);
    core::regYaz(hive, anahtar, QStringLiteral("DayNumber"), QStringLiteral("3"));
    core::regYaz(hive, anahtar, QStringLiteral("Yedekleme"), QStringLiteral("Yes"));
    core::regSayiYaz(hive, anahtar, QStringLiteral("OWrite"), 1);
}

} // namespace yedek
