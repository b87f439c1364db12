/*
 * Builds the Turkish locale of Turkey, a new value per call.
 */
#include "core/turkce.h"

namespace core {

QLocale turkceYerel() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

} // namespace core
