/*
 * Reads whole numbers from settings texts and decides a member's loan days. oduncGunuAl first asks
 * the member's lending profile on shared pair 2, closing the pair on both outcomes, and falls back
 * to the settings read by basSayiOku.
 */
#include "circulation/oduncgunual.h"

#include "core/ayarlar.h"
#include "core/ortakislemler.h"
#include "core/veritabani.h"

#include <cmath>

namespace dolasim {

std::optional<qint16> basSayiOku(const QString& metin) {
    qsizetype i = 0;
    const qsizetype n = metin.size();
    auto bosluklariAtla = [&] {
        while (i < n && (metin[i] == u' ' || metin[i] == u'\t'))
            ++i;
    };
    bosluklariAtla();
    QString sayi;
    // Blanks may stand between the sign and the digits: "- 5" reads -5.
    if (i < n && (metin[i] == u'-' || metin[i] == u'+')) {
        sayi += metin[i++];
        bosluklariAtla();
    }
    bool rakamVar = false;
    // Only ASCII digits count, so digits of other scripts end the number.
    while (i < n && metin[i].isDigit() && metin[i].unicode() < 128) {
        sayi += metin[i++];
        rakamVar = true;
    }
    // A point needs no digits on either side: ".5" reads 0.5 and rounds to 0, and "5." reads 5.
    if (i < n && metin[i] == u'.') {
        sayi += metin[i++];
        while (i < n && metin[i].isDigit() && metin[i].unicode() < 128) {
            sayi += metin[i++];
            rakamVar = true;
        }
    }
    // No digit at all, as in "abc", "-" or ".", reads 0.
    if (!rakamVar) return qint16(0);
    const double deger = std::nearbyint(sayi.toDouble()); // the default rounding mode: halves to even
    // "40000" lies outside the 16-bit range and answers nothing.
    if (deger < -32768.0 || deger > 32767.0) return std::nullopt;
    return qint16(deger);
}

qint16 oduncGunuAl(bool vip, qint16& profilId) {
    if (profilId != 0) {
        core::sqlAc2(
            QStringLiteral("select gun from uyeprofil where silindi=false and id=") + QString::number(profilId), false);
        db::Recordset& rs = core::ortakRs2();
        if (rs.recordCount() > 0) {
            const QVariant gun = rs.value(QStringLiteral("gun"));
            core::baglantiKapat(2);
            // The profile's gun is cut toward zero: 14.9 gives 14; a Null gun gives 0.
            return qint16(std::trunc(gun.toDouble()));
        }
        core::baglantiKapat(2);
        // Clearing the caller's id sends later calls straight to the settings.
        profilId = 0;
    }
    const std::optional<qint16> gun = basSayiOku(core::Ayarlar::txtAyar(vip ? 10 : 5));
    if (gun) return *gun;
    const QString crlf = QStringLiteral("\r\n");
    core::hataGoster(QStringLiteral("BRC2") + crlf +
                     QStringLiteral("İşleminiz gerçekleşti ancak belenmeyen bir hata oluştu.") + crlf +
                     QStringLiteral("Lütfen ayarlardan Kitabın Ödünç Kalacağı Süre ayarlarını kontrol ediniz.") + crlf +
                     QStringLiteral("Probleminiz devam ederse üreticinize görüşünüz"));
    return 0;
}

} // namespace dolasim
