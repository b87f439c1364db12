/*
 * Turns a typed, scanned or pushed book or member number into the 13-character text the work lists
 * store and look up.
 */
#include "widgets/listenumarasi.h"

#include "core/ean13.h"

namespace widgets {

QString kitapListeNumarasi(QString& kutuMetni, bool okuyucu, bool bulformu) {
    QString numara = kutuMetni.rightJustified(13, u'0');
    if (!bulformu && okuyucu) {
        numara = numara.left(12);
        if (kutuMetni.trimmed().size() < 12) {
            QString sayi = kutuMetni;
            kutuMetni = core::ean13Tamamla(sayi);
            numara = kutuMetni.left(12);
        }
        numara = numara.rightJustified(13, u'0');
    }
    return numara;
}

QString uyeListeNumarasi(const QString& eklenecek, bool okuyucu) {
    const QString dolgulu = eklenecek.rightJustified(13, u'0');
    // With the reader option, "12345" pads to "0000000012345" and then gives "0000000001234", its
    // last character dropped.
    return okuyucu ? u'0' + dolgulu.left(12) : dolgulu;
}

} // namespace widgets
