/*
 * Packs files into a zip archive, lists an archive's entries, and extracts or tests them through
 * libzip. Each public call opens its own handle and closes or discards it on every return path.
 * After a failed libzip call, the handle's recorded error code is returned, or a fixed ZIP_ER_*
 * value when that code is 0. In extraction, guvenliAd shortens each name, the password routine is
 * asked again while libzip reports a wrong password, and girdiYaz streams the entry through a
 * temporary file that is then renamed over the target.
 */
#include "platform/zip/zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <zip.h>

namespace platform {

namespace {

QByteArray yerelAd(const QString& yol) {
    // Gives the path in the local file system's byte encoding, which both libzip and std::rename
    // take.
    return QFile::encodeName(yol);
}

int arsivHatasi(zip_t* za) {
    return zip_error_code_zip(zip_get_error(za));
}

// libzip hands back the pointer registered in arsivle; a null pointer or an empty std::function is
// ignored.
void ilerlemeCagrisi(zip_t*, double oran, void* veri) {
    const auto* ilerleme = static_cast<const Zip::Ilerleme*>(veri);
    if (ilerleme && *ilerleme) (*ilerleme)(oran);
}

// Writes one opened entry into the folder under the name: a temporary file beside the target, renamed over it.
int girdiYaz(zip_file_t* dosya, const QString& klasor, const QString& ad, bool yaz) {
    // The temporary name lies in the target folder, so the rename stays within one file system; in
    // test mode the file is never opened.
    QTemporaryFile gecici(QDir(klasor).filePath(QStringLiteral(".zipac-XXXXXX")));
    if (yaz && !gecici.open()) return ZIP_ER_OPEN;
    char tampon[64 * 1024];
    for (;;) {
        // Reading stops when zip_fread gives 0 at the entry's end; a negative count carries the
        // entry's own error, such as a checksum or decompression failure.
        const zip_int64_t n = zip_fread(dosya, tampon, sizeof tampon);
        if (n < 0) return zip_error_code_zip(zip_file_get_error(dosya));
        if (n == 0) break;
        if (yaz && gecici.write(tampon, n) != n) return ZIP_ER_WRITE;
    }
    if (!yaz) return ZIP_ER_OK;
    if (!gecici.flush()) return ZIP_ER_WRITE;
    // QTemporaryFile creates its file readable by its owner only; this gives the extracted file
    // owner read-write and read for group and others.
    gecici.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() replaces whatever stands under the name, a link included, without following it.
    const QString hedef = QDir(klasor).filePath(ad);
    if (std::rename(yerelAd(gecici.fileName()).constData(), yerelAd(hedef).constData()) != 0) return ZIP_ER_RENAME;
    // On every earlier return autoRemove is still on, so a half-written temporary file is deleted
    // when gecici goes out of scope.
    gecici.setAutoRemove(false);
    return ZIP_ER_OK;
}

} // namespace

QList<Zip::Girdi> Zip::klasorDosyalari(const QString& klasor) {
    QList<Girdi> sonuc;
    const QFileInfoList dosyalar =
        QDir(klasor).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& bilgi : dosyalar) {
        if (bilgi.isHidden() || bilgi.isSymLink() || !bilgi.isFile()) continue;
        sonuc.append({bilgi.absoluteFilePath(), bilgi.fileName()});
    }
    return sonuc;
}

int Zip::arsivle(const QString& yol, const QList<Girdi>& girdiler, const Ilerleme& ilerleme) {
    // Returning before zip_open means that, with ZIP_TRUNCATE, an existing archive is not touched.
    if (girdiler.isEmpty()) return ZIP_ER_NOENT;
    int kod = ZIP_ER_OK;
    zip_t* za = zip_open(yerelAd(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!za) return kod ? kod : ZIP_ER_OPEN;
    for (const Girdi& g : girdiler) {
        zip_source_t* kaynak = zip_source_file(za, yerelAd(g.kaynak).constData(), 0, -1);
        if (!kaynak) {
            kod = arsivHatasi(za);
            zip_discard(za);
            return kod ? kod : ZIP_ER_READ;
        }
        const QByteArray ad = g.ad.toUtf8();
        if (zip_file_add(za, ad.constData(), kaynak, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // After a failed zip_file_add the source still belongs to the caller, so it is freed
            // here.
            zip_source_free(kaynak);
            kod = arsivHatasi(za);
            zip_discard(za);
            return kod ? kod : ZIP_ER_INTERNAL;
        }
    }
    // Registered after all entries are added, since progress comes only while zip_close writes;
    // the callback refers to this call's own parameter, which outlives zip_close.
    if (ilerleme) zip_register_progress_callback_with_state(za, 0.01, ilerlemeCagrisi, nullptr,
                                                            const_cast<Ilerleme*>(&ilerleme));
    if (zip_close(za) != 0) {
        kod = arsivHatasi(za);
        zip_discard(za);
        return kod ? kod : ZIP_ER_INTERNAL;
    }
    return ZIP_ER_OK;
}

int Zip::listele(const QString& yol, QList<Kayit>& kayitlar) {
    kayitlar.clear();
    int kod = ZIP_ER_OK;
    zip_t* za = zip_open(yerelAd(yol).constData(), ZIP_RDONLY, &kod);
    if (!za) return kod ? kod : ZIP_ER_OPEN;
    const zip_int64_t sayi = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < sayi; ++i) {
        zip_stat_t bilgi;
        zip_stat_init(&bilgi);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &bilgi) != 0) {
            kod = arsivHatasi(za);
            zip_discard(za);
            return kod ? kod : ZIP_ER_INCONS;
        }
        Kayit k;
        k.ad = QString::fromUtf8(bilgi.name ? bilgi.name : "");
        // Size and encryption are taken only when bilgi.valid marks them; otherwise the size is 0
        // and the entry counts as unencrypted.
        k.boyut = (bilgi.valid & ZIP_STAT_SIZE) ? bilgi.size : 0;
        k.sifreli = (bilgi.valid & ZIP_STAT_ENCRYPTION_METHOD) && bilgi.encryption_method != ZIP_EM_NONE;
        k.klasor = k.ad.endsWith(u'/');
        kayitlar.append(k);
    }
    zip_discard(za);
    return ZIP_ER_OK;
}

// Example: "a\..\b.txt" becomes "a/../b.txt" and then "b.txt"; "dir/" and "x/.." give an empty
// name and are skipped.
QString Zip::guvenliAd(const QString& girdiAdi) {
    QString ad = girdiAdi;
    ad.replace(u'\\', u'/');
    ad = ad.section(u'/', -1);
    if (ad.isEmpty() || ad == u"." || ad == u"..") return QString();
    return ad;
}

int Zip::ac(const QString& yol, const QString& klasor, const AcmaSecenekleri& secenekler) {
    if (!secenekler.sadeceSina && !QFileInfo(klasor).isDir()) return ZIP_ER_NOENT;
    int kod = ZIP_ER_OK;
    zip_t* za = zip_open(yerelAd(yol).constData(), ZIP_RDONLY, &kod);
    if (!za) return kod ? kod : ZIP_ER_OPEN;
    int ilkHata = ZIP_ER_OK;
    // Only the first failure is kept; the loop goes on with the next entry.
    auto hata = [&ilkHata](int k) {
        if (ilkHata == ZIP_ER_OK) ilkHata = k;
    };
    const zip_int64_t sayi = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < sayi; ++i) {
        const auto sira = static_cast<zip_uint64_t>(i);
        zip_stat_t bilgi;
        zip_stat_init(&bilgi);
        if (zip_stat_index(za, sira, 0, &bilgi) != 0) {
            hata(arsivHatasi(za));
            continue;
        }
        const QString girdiAdi = QString::fromUtf8(bilgi.name ? bilgi.name : "");
        if (girdiAdi.endsWith(u'/')) continue; // a folder entry
        const QString ad = guvenliAd(girdiAdi);
        if (ad.isEmpty()) continue;
        if (!secenekler.sadeceSina && !secenekler.uzerineYaz && QFileInfo(QDir(klasor).filePath(ad)).exists())
            continue;
        const bool sifreli = (bilgi.valid & ZIP_STAT_ENCRYPTION_METHOD) && bilgi.encryption_method != ZIP_EM_NONE;
        // Clearing the handle's error makes arsivHatasi report this entry's failure, not one left
        // over from an earlier entry.
        zip_error_clear(za);
        zip_file_t* dosya = nullptr;
        if (!sifreli) {
            dosya = zip_fopen_index(za, sira, 0);
            if (!dosya) {
                hata(arsivHatasi(za));
                continue;
            }
        } else {
            // A wrong password asks again; an empty answer, a missing routine or any other error
            // ends the loop.
            for (;;) {
                const QString sifre = secenekler.sifre ? secenekler.sifre(girdiAdi) : QString();
                if (sifre.isEmpty()) break;
                dosya = zip_fopen_index_encrypted(za, sira, 0, sifre.toLocal8Bit().constData());
                if (dosya) break;
                if (arsivHatasi(za) != ZIP_ER_WRONGPASSWD) break;
            }
            if (!dosya) {
                const int k = arsivHatasi(za);
                // Example: one wrong password, then an empty answer, leaves ZIP_ER_WRONGPASSWD on
                // the handle, which is reported as ZIP_ER_NOPASSWD; so is the case of no attempt
                // at all, with code 0.
                hata(k != ZIP_ER_OK && k != ZIP_ER_WRONGPASSWD ? k : ZIP_ER_NOPASSWD);
                continue;
            }
        }
        // In test mode the entry is still read to its end, so checksum and decryption errors show
        // up without writing anything.
        const int sonuc = girdiYaz(dosya, klasor, ad, !secenekler.sadeceSina);
        zip_fclose(dosya);
        if (sonuc != ZIP_ER_OK) {
            hata(sonuc);
            continue;
        }
        if (secenekler.mesaj)
            secenekler.mesaj((secenekler.sadeceSina ? QStringLiteral("    testing: ") : QStringLiteral("  inflating: ")) +
                             ad);
    }
    zip_discard(za);
    return ilkHata;
}

int Zip::ac(const QString& yol, const QString& klasor) {
    return ac(yol, klasor, AcmaSecenekleri());
}

QString Zip::hataMetni(int kod) {
    zip_error_t hata;
    zip_error_init_with_code(&hata, kod);
    const QString metin = QString::fromUtf8(zip_error_strerror(&hata));
    // Releases the error structure only after its text has been copied into metin.
    zip_error_fini(&hata);
    return metin;
}

} // namespace platform
