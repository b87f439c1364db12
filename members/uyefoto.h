#pragma once
// The member photo store: one picture file per member in data/Foto under the home folder, named by the MD5 of
// the member id's decimal text with ".jpg". A chosen file is copied byte for byte whatever its format; a webcam
// picture is stored as JPEG. Readers load a file by its content, whatever its real format.
//
// The photo state of the member window (imgFoto.Tag):
//   ""                     no photo: storing deletes the member's file;
//   "webcam"               the picture given holds a webcam picture not stored yet;
//   an absolute file path  a file chosen by the user, not stored yet;
//   the store file's name  the stored photo as loaded: storing leaves it unchanged.
// Nothing here shows a box.
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace uyeler {

class UyeFoto {
public:
    // The state text of a webcam picture.
    static QString webcamEtiketi(); // "webcam"

    // The store file's name of a member: md5 of the id's digits followed by ".jpg".
    static QString dosyaAdi(qint32 id);
    // Its full path in data/Foto.
    static QString dosyaYolu(qint32 id);

    // Copies a file; with uzYaz an existing target is replaced, without it an existing target makes the copy
    // fail. True when the copy succeeded; a failed copy leaves an existing target as it was.
    static bool dosyaKopyala(const QString& kaynak, const QString& hedef, bool uzYaz);

    // Whether the file lies in the photo store itself (a file the photo dialog refuses).
    static bool depodaMi(const QString& yol);

    // The picture in a file, read by its content; a null image when the file is missing or not a picture.
    static QImage resimOku(const QString& yol);

    // The JPEG quality of a webcam quality step (1 to 12): step x 10 + 10, at most 100.
    static int jpegKalitesi(int kaliteAdimi);

    enum class Sonuc {
        Degismedi, // the stored photo was kept (or nothing was to be done)
        Silindi,   // no photo: the member's file is gone
        Kaydedildi,
        Hata // the photo could not be written to the store
    };
    // Writes the photo state to the store under member id (see the states above). A webcam picture is first
    // written as JPEG to a file with a unique name in the program's temporary folder, which is removed after
    // the copy. When the first copy fails the store folder is created and the copy tried once more.
    static Sonuc resimKopyala(const QString& etiket, const QImage& resim, int kaliteAdimi, qint32 id);
};

} // namespace uyeler
