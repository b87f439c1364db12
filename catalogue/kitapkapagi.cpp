/*
 * Maps a stored book number to its cover file and keeps the cover folder in step after a save.
 * anahtar turns the number into a key, dosya turns the key into a path inside klasor, and
 * resimKopyala copies, moves or removes the file through dosyaKopyala.
 */
#include "catalogue/kitapkapagi.h"

#include "catalogue/kitapnumarasi.h"
#include "core/ayarlar.h"
#include "core/ean13.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace katalog {

QString KitapKapagi::klasor() {
    const QString yol = core::Ayarlar::lblKitapKapakPath().trimmed();
    // A blank path or the settings' prompt text means no folder was chosen, which disables every
    // cover path.
    if (yol.isEmpty() || yol == core::Ayarlar::kapakKlasoruIstemi()) return QString();
    return yol;
}

QString KitapKapagi::anahtar(const QString& saklanan, bool okuyucu) {
    const QString numara = saklanan.trimmed();
    if (!rakamlardan(numara)) return QString();
    if (!okuyucu) return numara;
    QString metin = numara;
    // ean13Tamamla works on a copy of the trimmed number.
    return core::ean13Tamamla(metin);
}

QString KitapKapagi::dosya(const QString& anahtar) {
    const QString klasorYolu = klasor();
    if (klasorYolu.isEmpty() || !rakamlardan(anahtar)) return QString();
    return QDir(klasorYolu).filePath(anahtar + QStringLiteral(".jpg"));
}

bool KitapKapagi::dosyaKopyala(const QString& kaynak, const QString& hedef, bool uzerineYaz) {
    if (kaynak.isEmpty() || hedef.isEmpty()) return false;
    if (QFileInfo::exists(hedef)) {
        // Without overwrite, or when the old file cannot be removed, the copy is refused, since
        // QFile::copy does not replace an existing file.
        if (!uzerineYaz || !QFile::remove(hedef)) return false;
    }
    return QFile::copy(kaynak, hedef);
}

KitapKapagi::Sonuc KitapKapagi::resimKopyala(const QString& kaynak, const QString& yuklenenKapak,
                                             const QString& anahtar, bool yeniKitap, bool numaraDegisti) {
    const QString hedef = dosya(anahtar);
    if (kaynak.isEmpty()) {
        // The window holds no picture, so the book's cover file is removed.
        if (!hedef.isEmpty()) QFile::remove(hedef);
        return Sonuc::Tamam;
    }
    if (!hedef.isEmpty() && QFileInfo(kaynak) == QFileInfo(hedef)) return Sonuc::Tamam;
    // Only this branch reports a failed copy; the changed-number case below answers Tamam either
    // way.
    if (yeniKitap || !numaraDegisti)
        return dosyaKopyala(kaynak, hedef, true) ? Sonuc::Tamam : Sonuc::KopyalanamadiBildir;
    // The number changed: the cover moves with it; a picture the user chose stays where it is.
    if (dosyaKopyala(kaynak, hedef, true) && !yuklenenKapak.isEmpty() && QFileInfo(kaynak) == QFileInfo(yuklenenKapak))
        QFile::remove(kaynak);
    return Sonuc::Tamam;
}

} // namespace katalog
