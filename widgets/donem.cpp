/*
 * Turns a chosen kind and the chooser's inputs into a start, an end and the all-records flag, and
 * turns such a period into caption text. Each kind starts from the previous period, so all records
 * without a valid tumuBaslangici keeps the dates it had. Dates are written in Turkish through
 * core::turkceYerel, whatever the default locale.
 */
#include "widgets/donem.h"

#include "core/turkce.h"

#include <algorithm>

namespace widgets {

Donem donemHesapla(DonemTuru tur, const DonemGirdisi& g) {
    Donem d;
    // The previous dates are the default; only Tumu without a valid tumuBaslangici leaves them in
    // place.
    d.baslangic = g.oncekiBas;
    d.bitis = g.oncekiSon;
    const QDate bugun = g.simdi.date();
    switch (tur) {
    case DonemTuru::Bugun:
        d.yeniAlt = g.simdi;
        d.baslangic = d.bitis = bugun;
        break;
    case DonemTuru::BuHafta:
        // Example: Wednesday 1 January 2025 has dayOfWeek 3, so the start moves back 2 days to 30
        // December 2024 and the end is 5 January 2025.
        d.baslangic = bugun.addDays(1 - bugun.dayOfWeek()); // Qt counts Monday 1 to Sunday 7
        d.bitis = d.baslangic.addDays(6);
        break;
    case DonemTuru::BuAy:
        // The month of the picker, but always in the current year.
        d.baslangic = QDate(bugun.year(), g.ayYil.month(), 1);
        // The first day of the next month minus one day gives the last day, so 1 March 2024 minus
        // one is 29 February.
        d.bitis = d.baslangic.addMonths(1).addDays(-1);
        break;
    case DonemTuru::BuYil:
        d.baslangic = QDate(g.ayYil.year(), 1, 1);
        d.bitis = QDate(g.ayYil.year(), 12, 31);
        break;
    case DonemTuru::Aralik:
        d.baslangic = std::min(g.alt, g.ust);
        d.bitis = std::max(g.alt, g.ust);
        // Without the range box only alt counts, even when ust is earlier.
        if (!g.tektrh) d.baslangic = d.bitis = g.alt;
        break;
    case DonemTuru::CalismaDonemi:
        // The pickers get the period as given, possibly backwards, while the period itself is put
        // in order.
        d.yeniAlt = g.calismaBas.startOfDay();
        d.yeniUst = g.calismaSon;
        d.baslangic = std::min(g.calismaBas, g.calismaSon);
        d.bitis = std::max(g.calismaBas, g.calismaSon);
        break;
    case DonemTuru::Tumu:
        d.tumu = true;
        if (g.tumuBaslangici.isValid()) {
            d.baslangic = g.tumuBaslangici;
            // Example: on 15 May 2024 with tumuBaslangici 1 January 2000, the period is 1 January
            // 2000 to 31 December 2024.
            d.bitis = QDate(bugun.year(), 12, 31);
        }
        break;
    }
    return d;
}

QString tarihYazisi(const QDate& tarih) {
    return core::turkceYerel().toString(tarih, QStringLiteral("dd MMMM yyyy dddd"));
}

DonemYazisi donemYazisi(const Donem& donem, bool ikiSatir, const QString& aralikSonu) {
    DonemYazisi y;
    if (donem.tumu) {
        y.label2 = QStringLiteral("Tarih sınırlaması yok");
        y.label3 = QString();
    } else if (donem.baslangic != donem.bitis) {
        if (ikiSatir) {
            y.label2 = tarihYazisi(donem.baslangic) + QStringLiteral(" ile");
            y.label3 = tarihYazisi(donem.bitis) + aralikSonu;
        } else {
            y.label2 = tarihYazisi(donem.baslangic) + QStringLiteral(" ile ") + tarihYazisi(donem.bitis) + aralikSonu;
        }
    } else {
        y.label2 = tarihYazisi(donem.baslangic);
        y.label3 = QStringLiteral("Tarihdeki kayıtlar");
    }
    return y;
}

} // namespace widgets
