/*
 * Converts a book number between three forms: the text of the number box, the stored form
 * left-padded with "0" to 13 characters, and the EAN-13 code that core::ean13Tamamla builds from a
 * shorter number. No function keeps state, so they can be called in any order. Each call to
 * ean13Tamamla gets a local copy, so the caller's text is never passed to it.
 */
#include "catalogue/kitapnumarasi.h"

#include "core/ean13.h"

namespace katalog {

QString sifirlaDoldur(const QString& metin, int n) {
    return metin.rightJustified(n, u'0');
}

BarkodBicimi barkodNormallestir(const QString& kutuMetni, bool okuyucu) {
    BarkodBicimi b;
    const QString kirpik = kutuMetni.trimmed();
    if (kirpik.isEmpty()) return b;
    if (okuyucu) {
        b.kutu = kutuMetni;
        // A trimmed text of 12 characters is taken as a code that lacks its leading 0. For
        // example, "123456789012" becomes "0123456789012".
        if (kirpik.size() == 12) {
            b.kutu = QStringLiteral("0") + kirpik;
        } else if (kirpik.size() < 12) {
            QString metin = kutuMetni;
            b.kutu = core::ean13Tamamla(metin);
        }
        // Taking the first 12 characters drops the check digit. For example, a box of
        // "0123456789012" is stored as "0012345678901". When the trimmed text has 13 characters,
        // b.kutu keeps the untrimmed text, which is why it is trimmed again here.
        b.saklanan = sifirlaDoldur(b.kutu.trimmed().left(12).trimmed());
    } else {
        b.kutu = kutuMetni;
        b.saklanan = sifirlaDoldur(kirpik);
    }
    return b;
}

QString okuyucuBicimi(const QString& kutuMetni) {
    QString metin = kutuMetni;
    return core::ean13Tamamla(metin);
}

QString duzBicim(const QString& kutuMetni) {
    QString kirpik = kutuMetni.trimmed();
    // chop(1) removes the last character, the check digit, whatever it is.
    kirpik.chop(1);
    return sifirlaDoldur(kirpik);
}

QString gosterilenBicim(const QString& saklanan, bool okuyucu) {
    const QString kirpik = saklanan.trimmed();
    if (!okuyucu) return kirpik;
    QString metin = kirpik;
    return core::ean13Tamamla(metin);
}

QString cizilecekKod(const QString& kutuMetni, bool okuyucu) {
    if (kutuMetni.trimmed().isEmpty()) return QString();
    // With the option on, the box already holds the whole code, so it is drawn as it stands.
    if (okuyucu) return kutuMetni.trimmed();
    QString metin = kutuMetni;
    return core::ean13Tamamla(metin);
}

bool rakamlardan(const QString& metin) {
    if (metin.isEmpty()) return false;
    for (const QChar c : metin)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace katalog
