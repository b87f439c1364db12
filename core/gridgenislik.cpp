/*
 * Stores grid column widths as text keys in settings.ini in the data folder. genislikMetni reads
 * the saved text with its own rule: it takes the leading number and rounds it to a whole number,
 * falling back to the default.
 */
#include "core/gridgenislik.h"

#include "core/installation.h"
#include "core/kalicilik.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace core {

QString ayarDosyasi() {
    return Installation::dataDir() + QStringLiteral("/settings.ini");
}

qint32 genislikMetni(const QString& metin, qint32 varsayilan) {
    qsizetype i = 0;
    const qsizetype n = metin.size();
    while (i < n && (metin[i] == u' ' || metin[i] == u'\t')) ++i;
    const qsizetype bas = i;
    // The number is the longest prefix made of a sign, ASCII digits, then "." and more digits; for
    // example, "1234.5px" is read as "1234.5".
    if (i < n && (metin[i] == u'+' || metin[i] == u'-')) ++i;
    bool rakam = false;
    while (i < n && metin[i].isDigit() && metin[i].unicode() < 128) {
        ++i;
        rakam = true;
    }
    if (i < n && metin[i] == u'.') {
        ++i;
        while (i < n && metin[i].isDigit() && metin[i].unicode() < 128) {
            ++i;
            rakam = true;
        }
    }
    // Text with no digit at all, such as "", "abc" or "-.", gives the default.
    if (!rakam) return varsayilan;
    bool tamam = false;
    const double sayi = metin.mid(bas, i - bas).toDouble(&tamam);
    if (!tamam || sayi == 0) return varsayilan;
    // The rounding mode is forced to ties-to-even and then restored, so "2.5" gives 2, "3.5" gives
    // 4 and "1440.5" gives 1440.
    const int kip = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double yuvarlak = std::nearbyint(sayi);
    std::fesetround(kip);
    // Values outside the qint32 range give the default, and so does a value that rounds to 0, such
    // as "0.4".
    if (yuvarlak > std::numeric_limits<qint32>::max() || yuvarlak < std::numeric_limits<qint32>::min())
        return varsayilan;
    return yuvarlak == 0 ? varsayilan : static_cast<qint32>(yuvarlak);
}

qint32 genislikOku(const QString& bolum, const QString& baslik, qint32 varsayilan) {
    return genislikMetni(iniOku(bolum, baslik, ayarDosyasi()), varsayilan);
}

void genislikYaz(const QString& bolum, const QString& baslik, qint32 twip) {
    iniYaz(bolum, baslik, QString::number(twip), ayarDosyasi());
}

} // namespace core
