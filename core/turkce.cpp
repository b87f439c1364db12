#include "core/turkce.h"

namespace core {

QLocale turkceYerel() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

void turkceYerelAyarla() {
    QLocale::setDefault(turkceYerel());
}

} // namespace core
