#pragma once
// The program's one clock. Everything that needs "today" or "now" asks here, so tests can fix the time.
#include <QDate>
#include <QDateTime>

namespace platform {

class Clock {
public:
    static QDateTime now();
    static QDate today();
    // Fixes the clock at the given moment until reset() (tests only).
    static void setFixed(const QDateTime& moment);
    static void reset();
};

} // namespace platform
