/*
 * Converts between Excel serial numbers and Qt dates, handling the 1900 system's non-existent 29
 * February in both directions.
 */
#include "platform/excel/exceltarih.h"

#include <cmath>

namespace platform {
namespace {

constexpr qint64 kGunMs = 86400000;
constexpr double kEnBuyukSeri = 2958465.0; // 31.12.9999

} // namespace

QDateTime ExcelTarih::tarihe(double seri, bool sistem1904) {
    if (!std::isfinite(seri) || seri < 0 || seri >= kEnBuyukSeri + 1) return QDateTime();
    double tam = std::floor(seri);
    // Rounding can reach a whole day: 0.9999999999 gives 86400000 ms, which carries into the next
    // day at midnight.
    qint64 ms = std::llround((seri - tam) * kGunMs);
    qint64 gunler = static_cast<qint64>(tam);
    if (ms >= kGunMs) {
        ms -= kGunMs;
        gunler += 1;
    }
    QDate gun;
    if (sistem1904) {
        gun = QDate(1904, 1, 1).addDays(gunler);
    } else if (gunler >= 61) {
        gun = QDate(1899, 12, 30).addDays(gunler);
    } else if (gunler == 60) {
        gun = QDate(1900, 2, 28);
    } else {
        gun = QDate(1899, 12, 31).addDays(gunler);
    }
    if (!gun.isValid()) return QDateTime();
    return QDateTime(gun, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

double ExcelTarih::seriye(const QDate& gun) {
    if (!gun.isValid() || gun < QDate(1900, 1, 1)) return -1;
    // Before March the other base applies, so 28.02.1900 gives 59 and 01.03.1900 gives 61; 60 is
    // never produced.
    if (gun < QDate(1900, 3, 1)) return static_cast<double>(QDate(1899, 12, 31).daysTo(gun));
    return static_cast<double>(QDate(1899, 12, 30).daysTo(gun));
}

double ExcelTarih::seriye(const QDateTime& an) {
    if (!an.isValid()) return -1;
    const double gun = seriye(an.date());
    if (gun < 0) return -1;
    return gun + static_cast<double>(an.time().msecsSinceStartOfDay()) / kGunMs;
}

} // namespace platform
