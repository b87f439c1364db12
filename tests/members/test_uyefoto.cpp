// The member photo store: file names, copies byte for byte, webcam pictures as JPEG, deleting, and the store
// folder made on the retry.
#include "core/md5.h"
#include "members/uyefoto.h"
#include "uyeortam.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <csignal>
#include <sys/resource.h>

using uyeler::UyeFoto;

namespace {

// Fixture on the shared member environment, with a temporary folder for source files outside the
// photo store.
class UyeFotoTest : public uyetest::UyeOrtami {
protected:
    // Writes a small picture in the format and answers its path.
    QString resimYaz(const QString& ad, const char* bicim, QColor renk = Qt::red) {
        // A 24×30 image filled with one colour, saved in the format named by bicim.
        QImage resim(24, 30, QImage::Format_RGB32);
        resim.fill(renk);
        const QString yol = m_disari.filePath(ad);
        EXPECT_TRUE(resim.save(yol, bicim));
        return yol;
    }
    // Qt reads GIF but does not write it: a one-pixel GIF file made by hand.
    QString gifYaz(const QString& ad) {
        // The bytes are written as they stand; the file is closed when f goes out of scope at the
        // end of the helper, before anything reads it.
        static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                            0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                            0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
        const QString yol = m_disari.filePath(ad);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(gif), sizeof gif);
        return yol;
    }
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        // A missing or unreadable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_disari;
};

TEST_F(UyeFotoTest, FileNameIsTheDigestOfTheId) {
    // The stored name is the MD5 of the id's decimal text plus ".jpg", and the path puts it under
    // data/Foto in the home folder.
    EXPECT_EQ(UyeFoto::dosyaAdi(25), core::md5(QStringLiteral("25")) + QStringLiteral(".jpg"));
    EXPECT_EQ(UyeFoto::dosyaYolu(25), core::Installation::homeDir() + QStringLiteral("/data/Foto/") +
                                          core::md5(QStringLiteral("25")) + QStringLiteral(".jpg"));
}

TEST_F(UyeFotoTest, AChosenFileIsCopiedAsItIsAndReadByItsContent) {
    const QString gif = gifYaz(QStringLiteral("a.gif"));
    // A chosen file is saved and reported as Kaydedildi; the image argument is empty because the
    // source is a file.
    ASSERT_EQ(UyeFoto::resimKopyala(gif, QImage(), 0, 25), UyeFoto::Sonuc::Kaydedildi);
    // The stored file matches the GIF byte for byte, although its name ends in .jpg.
    EXPECT_EQ(oku(UyeFoto::dosyaYolu(25)), oku(gif));
    // resimOku still decodes it, so reading goes by the content, not by the name's extension.
    EXPECT_FALSE(UyeFoto::resimOku(UyeFoto::dosyaYolu(25)).isNull());

    // Replaced by another file; the stored name keeps it; an empty state deletes it.
    const QString bmp = resimYaz(QStringLiteral("b.bmp"), "BMP", Qt::blue);
    ASSERT_EQ(UyeFoto::resimKopyala(bmp, QImage(), 0, 25), UyeFoto::Sonuc::Kaydedildi);
    EXPECT_EQ(oku(UyeFoto::dosyaYolu(25)), oku(bmp));
    // Passing the member's own stored name reports Degismedi and leaves the stored BMP as it was.
    EXPECT_EQ(UyeFoto::resimKopyala(UyeFoto::dosyaAdi(25), QImage(), 0, 25), UyeFoto::Sonuc::Degismedi);
    EXPECT_EQ(oku(UyeFoto::dosyaYolu(25)), oku(bmp));
    EXPECT_EQ(UyeFoto::resimKopyala(QString(), QImage(), 0, 25), UyeFoto::Sonuc::Silindi);
    EXPECT_FALSE(QFile::exists(UyeFoto::dosyaYolu(25)));
    // Deleting a photo that is not there is no failure.
    EXPECT_EQ(UyeFoto::resimKopyala(QString(), QImage(), 0, 25), UyeFoto::Sonuc::Silindi);
    // Another member's store name names nothing to copy.
    EXPECT_EQ(UyeFoto::resimKopyala(UyeFoto::dosyaAdi(3), QImage(), 0, 25), UyeFoto::Sonuc::Degismedi);
    EXPECT_FALSE(QFile::exists(UyeFoto::dosyaYolu(25)));
}

TEST_F(UyeFotoTest, AWebcamPictureIsStoredAsJpegWithoutLeavingATemporaryFile) {
    // The photo folder is removed first, so this save also has to create it.
    QDir(core::Installation::photoDir()).removeRecursively();
    QImage resim(40, 50, QImage::Format_RGB32);
    resim.fill(Qt::green);
    // "webcam" as the source saves the given image itself, with 12 as the quality setting.
    ASSERT_EQ(UyeFoto::resimKopyala(QStringLiteral("webcam"), resim, 12, 7), UyeFoto::Sonuc::Kaydedildi);
    QImageReader okuyucu(UyeFoto::dosyaYolu(7));
    EXPECT_EQ(okuyucu.format(), QByteArray("jpeg"));
    EXPECT_EQ(okuyucu.size(), QSize(40, 50));
    // The temporary folder holds no files after the save.
    EXPECT_TRUE(QDir(core::Installation::tempDir()).entryList(QDir::Files).isEmpty());
    // jpegKalitesi maps setting 12 to quality 100 and setting 5 to 60.
    EXPECT_EQ(UyeFoto::jpegKalitesi(12), 100);
    EXPECT_EQ(UyeFoto::jpegKalitesi(5), 60);
}

TEST_F(UyeFotoTest, CopyAndStoreRules) {
    const QString kaynak = resimYaz(QStringLiteral("k.jpg"), "JPG");
    const QString hedef = m_disari.filePath(QStringLiteral("h.jpg"));
    EXPECT_TRUE(UyeFoto::dosyaKopyala(kaynak, hedef, false));
    // A second copy to an existing target fails unless uzYaz, the third argument, is true.
    EXPECT_FALSE(UyeFoto::dosyaKopyala(kaynak, hedef, false)); // an existing target without uzYaz
    EXPECT_TRUE(UyeFoto::dosyaKopyala(kaynak, hedef, true));
    // A missing source fails even with overwriting allowed.
    EXPECT_FALSE(UyeFoto::dosyaKopyala(m_disari.filePath(QStringLiteral("yok.jpg")), hedef, true));

    // A copy that fails half-way (the process may write no file over 1 KiB) leaves the earlier file whole.
    {
        QFile buyuk(m_disari.filePath(QStringLiteral("buyuk.jpg")));
        ASSERT_TRUE(buyuk.open(QIODevice::WriteOnly));
        buyuk.write(QByteArray(64 * 1024, 'x'));
        buyuk.close();
        const QByteArray onceki = oku(hedef);
        ASSERT_FALSE(onceki.isEmpty());
        rlimit eski{};
        // The file size limit and the SIGXFSZ handler are saved so both can be put back.
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eski), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process, as POSIX specifies.
        const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit sinir = eski;
        sinir.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sinir), 0);
        const bool kopyalandi = UyeFoto::dosyaKopyala(buyuk.fileName(), hedef, true);
        // Limit and handler are restored before any assertion, so a failing check cannot leave
        // them in force.
        setrlimit(RLIMIT_FSIZE, &eski);
        std::signal(SIGXFSZ, eskiSinyal);
        EXPECT_FALSE(kopyalandi);
        EXPECT_EQ(oku(hedef), onceki);
        // The three files are k.jpg, h.jpg and buyuk.jpg.
        EXPECT_EQ(QDir(m_disari.path()).entryList(QDir::Files).size(), 3) << "no temporary file is left";
    }

    const QString depodaki = UyeFoto::dosyaYolu(1);
    ASSERT_TRUE(UyeFoto::dosyaKopyala(kaynak, depodaki, true));
    // depodaMi accepts a path that reaches data/Foto through "..", so it judges the resolved path
    // rather than the text.
    EXPECT_TRUE(UyeFoto::depodaMi(depodaki));
    EXPECT_TRUE(UyeFoto::depodaMi(core::Installation::dataDir() + QStringLiteral("/../data/Foto/x.jpg")));
    EXPECT_FALSE(UyeFoto::depodaMi(kaynak));
    // A file directly in the data folder lies outside the store.
    EXPECT_FALSE(UyeFoto::depodaMi(core::Installation::dataDir() + QStringLiteral("/x.jpg")));
    EXPECT_TRUE(UyeFoto::resimOku(m_disari.filePath(QStringLiteral("yok.jpg"))).isNull());
}

} // namespace
