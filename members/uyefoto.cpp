/*
 * Maps a member id to its photo file and writes photo states into the store. resimKopyala resolves
 * the state text: empty removes the file, the store name keeps it, "webcam" saves the given image
 * as JPEG in a temporary file, and an absolute path is used as it stands. The chosen source then
 * goes through dosyaKopyala, which writes through QSaveFile.
 */
#include "members/uyefoto.h"

#include "core/installation.h"
#include "core/md5.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace uyeler {

QString UyeFoto::webcamEtiketi() {
    return QStringLiteral("webcam");
}

QString UyeFoto::dosyaAdi(qint32 id) {
    return core::md5(static_cast<qint64>(id)) + QStringLiteral(".jpg");
}

QString UyeFoto::dosyaYolu(qint32 id) {
    return core::Installation::photoDir() + u'/' + dosyaAdi(id);
}

bool UyeFoto::dosyaKopyala(const QString& kaynak, const QString& hedef, bool uzYaz) {
    if (kaynak.isEmpty() || hedef.isEmpty() || !QFileInfo(kaynak).isFile()) return false;
    if (QFileInfo::exists(hedef)) {
        if (!uzYaz) return false;
        // When both names lead to the same file, nothing is copied and the call reports success.
        if (QFileInfo(kaynak).canonicalFilePath() == QFileInfo(hedef).canonicalFilePath()) return true;
    }
    // The copy goes to a temporary file that takes the target's name only once it is whole: a copy that fails
    // leaves the earlier file as it was.
    QFile giris(kaynak);
    if (!giris.open(QIODevice::ReadOnly)) return false;
    QSaveFile cikis(hedef);
    if (!cikis.open(QIODevice::WriteOnly)) return false;
    while (!giris.atEnd()) {
        // The copy runs in 64 KiB chunks. An empty read with an error, or a short write, cancels
        // the QSaveFile so the target stays untouched.
        const QByteArray parca = giris.read(1 << 16);
        if ((parca.isEmpty() && giris.error() != QFileDevice::NoError) || cikis.write(parca) != parca.size()) {
            cikis.cancelWriting();
            return false;
        }
    }
    return cikis.commit();
}

bool UyeFoto::depodaMi(const QString& yol) {
    const QString depo = QDir(core::Installation::photoDir()).canonicalPath();
    if (depo.isEmpty()) return false;
    // This compares the file's folder, not the file itself. A missing store folder gives an empty
    // canonical path, so the answer is false.
    return QFileInfo(QFileInfo(yol).absolutePath()).canonicalFilePath() == depo;
}

QImage UyeFoto::resimOku(const QString& yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) return {};
    return QImage::fromData(dosya.readAll());
}

int UyeFoto::jpegKalitesi(int kaliteAdimi) {
    // Step 5 gives 60 and step 9 gives 100; step 12 gives 130, bounded to 100, and step 0 gives
    // 10.
    return qBound(0, kaliteAdimi * 10 + 10, 100);
}

UyeFoto::Sonuc UyeFoto::resimKopyala(const QString& etiket, const QImage& resim, int kaliteAdimi, qint32 id) {
    const QString hedef = dosyaYolu(id);
    if (etiket.isEmpty()) {
        QFile::remove(hedef);
        return Sonuc::Silindi;
    }
    if (etiket == dosyaAdi(id)) return Sonuc::Degismedi;

    QString kaynak = etiket;
    // The temporary file is removed when this object goes out of scope at return, after the copy.
    QTemporaryFile gecici;
    if (etiket == webcamEtiketi()) {
        QDir().mkpath(core::Installation::tempDir());
        gecici.setFileTemplate(core::Installation::tempDir() + QStringLiteral("/uyefoto-XXXXXX.jpg"));
        // A null picture, or a temporary file that cannot be opened or written, counts as
        // unchanged.
        if (resim.isNull() || !gecici.open()) return Sonuc::Degismedi;
        if (!resim.save(&gecici, "JPG", jpegKalitesi(kaliteAdimi))) return Sonuc::Degismedi;
        gecici.close();
        kaynak = gecici.fileName();
    } else if (QFileInfo(etiket).isRelative()) {
        // A bare name that is not this member's store file names nothing we could copy.
        return Sonuc::Degismedi;
    }

    if (dosyaKopyala(kaynak, hedef, true)) return Sonuc::Kaydedildi;
    // The retry covers a store folder that did not exist yet.
    QDir().mkpath(core::Installation::photoDir());
    return dosyaKopyala(kaynak, hedef, true) ? Sonuc::Kaydedildi : Sonuc::Hata;
}

} // namespace uyeler
