#pragma once
// Book covers: plain picture files in the cover folder of the library settings, one per book, named by the
// book number as the book window shows it (the EAN-13 code of the stored number while the window's reader
// option is ticked, else the stored 13-character number) with ".jpg". Only a stored number made of digits
// names a file; any other number has no cover file, so typed text never reaches a path.
#include <QString>

namespace katalog {

class KitapKapagi {
public:
    // The cover folder from the settings; empty when none was chosen.
    static QString klasor();
    // The cover key of a stored number, or empty when the number is not made of digits.
    static QString anahtar(const QString& saklanan, bool okuyucu);
    // The cover file of a key: <folder>/<key>.jpg; empty without a folder or a key (a key that is not made of
    // digits counts as none).
    static QString dosya(const QString& anahtar);

    // Copies a file; with uzerineYaz an existing destination is replaced, else the copy fails on it.
    static bool dosyaKopyala(const QString& kaynak, const QString& hedef, bool uzerineYaz);

    enum class Sonuc { Tamam, KopyalanamadiBildir };
    // Makes the cover folder match the window after a save. kaynak: the picture the window holds (a chosen
    // file, the cover file it loaded, or empty); yuklenenKapak: the cover file the window loaded for this
    // book (empty when none); anahtar: the cover key of the saved number; yeniKitap / numaraDegisti: what the
    // save tells. Answers KopyalanamadiBildir when the user should be told that the copy failed.
    static Sonuc resimKopyala(const QString& kaynak, const QString& yuklenenKapak, const QString& anahtar,
                              bool yeniKitap, bool numaraDegisti);
};

} // namespace katalog
