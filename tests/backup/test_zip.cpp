// The zip layer and the two zip classes: archiving a folder, the list rules and error numbers, extraction that
// stays inside its folder, and the password question.
#include "backup/cgunzipfiles.h"
#include "backup/cgzipfiles.h"
#include "platform/ui/uikaydedici.h"
#include "platform/zip/zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Creates the parent folders first. The ASSERT returns only from this helper, and the calling test
// goes on.
void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// An unreadable or missing file gives an empty array, so a missing file compares equal to "".
QByteArray oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A listing error fails the test through the EXPECT, but the names read so far are still returned,
// sorted.
QStringList adlar(const QString& arsiv) {
    QList<platform::Zip::Kayit> kayitlar;
    EXPECT_EQ(platform::Zip::listele(arsiv, kayitlar), 0);
    QStringList l;
    for (const auto& k : kayitlar)
        l << k.ad;
    l.sort();
    return l;
}

// An archive written with libzip itself, entries under any names (a foreign or hostile archive).
void hamArsiv(const QString& yol, const QList<std::pair<QByteArray, QByteArray>>& girdiler,
              const char* sifre = nullptr) {
    int hata = 0;
    // ZIP_TRUNCATE replaces any archive already at the path.
    zip_t* za = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    ASSERT_NE(za, nullptr);
    for (const auto& [ad, icerik] : girdiler) {
        // The caller's list lives until the archive is written.
        zip_source_t* src = zip_source_buffer(za, icerik.constData(), static_cast<zip_uint64_t>(icerik.size()), 0);
        // ZIP_FL_ENC_RAW stores the name bytes unchanged, so names such as "../x1" reach the
        // archive exactly as given.
        const zip_int64_t sira = zip_file_add(za, ad.constData(), src, ZIP_FL_ENC_RAW);
        ASSERT_GE(sira, 0) << ad.constData();
        if (sifre) {
            // Every entry is encrypted with AES-256 under the same password.
            ASSERT_EQ(zip_file_set_encryption(za, sira, ZIP_EM_AES_256, sifre), 0);
        }
    }
    // The buffers are read and the archive is written only here, at zip_close.
    ASSERT_EQ(zip_close(za), 0);
}

} // namespace

// The folder holds a hidden file, a subfolder and a symbolic link. None of these may be archived;
// only the two regular, visible top-level files are.
TEST(Zip, ArchivesTheRegularVisibleFilesOfOneFolderUnderBareNames) {
    QTemporaryDir tmp;
    const QString klasor = tmp.filePath(QStringLiteral("Data"));
    yaz(klasor + QStringLiteral("/a.mdb"), "veri");
    yaz(klasor + QStringLiteral("/Ek1.INI"), "ek");
    yaz(klasor + QStringLiteral("/.gizli"), "x");
    yaz(klasor + QStringLiteral("/Foto/f.jpg"), "resim");
    QFile::link(klasor + QStringLiteral("/a.mdb"), klasor + QStringLiteral("/baglanti"));

    yedek::CGZipFiles zip;
    zip.ZipFileName = tmp.filePath(QStringLiteral("y.zip"));
    zip.AddFile(klasor + QStringLiteral("/*.*"));
    ASSERT_EQ(zip.MakeZipFile(), 0);
    // Case-sensitive sorting puts "Ek1.INI" before "a.mdb", because uppercase letters sort first.
    EXPECT_EQ(adlar(zip.ZipFileName), QStringList({"Ek1.INI", "a.mdb"}));
    EXPECT_TRUE(zip.GetLastMessage().contains(QStringLiteral("a.mdb")));

    // Extracted again, byte for byte.
    const QString hedef = tmp.filePath(QStringLiteral("geri"));
    QDir().mkpath(hedef);
    yedek::CGUnzipFiles unzip;
    // Directories are ignored, so entries are extracted under their bare names.
    unzip.HonorDirectories = false;
    EXPECT_EQ(unzip.Unzip(zip.ZipFileName, hedef), 0);
    EXPECT_EQ(unzip.ZipFileName, zip.ZipFileName) << "a non-empty argument stays in the property";
    EXPECT_EQ(oku(hedef + QStringLiteral("/a.mdb")), "veri");
    EXPECT_EQ(oku(hedef + QStringLiteral("/Ek1.INI")), "ek");
    // Called with two empty texts it uses the properties.
    QFile::remove(hedef + QStringLiteral("/a.mdb"));
    // Two empty arguments reuse the zip file name and the folder from the previous call, so a.mdb
    // comes back in hedef.
    EXPECT_EQ(unzip.Unzip(QString(), QString()), 0);
    EXPECT_TRUE(QFileInfo::exists(hedef + QStringLiteral("/a.mdb")));
}

TEST(Zip, AFailedArchiveLeavesTheOldFileAndNothingToArchiveIsAFailure) {
    QTemporaryDir tmp;
    const QString arsiv = tmp.filePath(QStringLiteral("y.zip"));
    yaz(arsiv, "eski arsiv");
    const QList<platform::Zip::Girdi> eksik = {{tmp.filePath(QStringLiteral("yok.txt")), QStringLiteral("yok.txt")}};
    // A missing input file and an empty list both fail, and neither one touches the existing
    // archive.
    EXPECT_NE(platform::Zip::arsivle(arsiv, eksik), 0);
    EXPECT_NE(platform::Zip::arsivle(arsiv, {}), 0);
    EXPECT_EQ(oku(arsiv), "eski arsiv");
    // A folder that cannot hold the archive (its path runs through a file).
    yaz(tmp.filePath(QStringLiteral("dosya")), "x");
    yaz(tmp.filePath(QStringLiteral("a.txt")), "a");
    // A folder whose path runs through a file cannot hold the archive, so the call fails.
    EXPECT_NE(platform::Zip::arsivle(tmp.filePath(QStringLiteral("dosya/y.zip")),
                                     {{tmp.filePath(QStringLiteral("a.txt")), QStringLiteral("a.txt")}}),
              0);
}

TEST(Zip, TheNameListKeepsItsPlaceholderDuplicateRuleAndErrorNumbers) {
    yedek::CGZipFiles zip;
    EXPECT_EQ(zip.ZipFileCount(), 0);
    // Two entries are added: a folder pattern and a single file.
    zip.AddFile(QStringLiteral("/a/*.*"));
    zip.AddFile(QStringLiteral("/b/c.txt"));
    EXPECT_EQ(zip.ZipFileCount(), 2);
    struct Durum {
        std::function<void()> cagri;
        int numara;
        const char* aciklama;
    };
    const Durum durumlar[] = {
        {[&] { zip.AddFile(QStringLiteral("/A/*.*")); }, -2147219503, "File is already in Zip List"},
        {[&] { zip.AddFile(QStringLiteral("QUERTY")); }, -2147219503, "File is already in Zip List"},
        {[&] { zip.RemoveFile(QStringLiteral("/x")); }, -2147219502, "File is not in Zip List"},
    };
    for (const Durum& d : durumlar) {
        try {
            d.cagri();
            // Reached only when the call did not throw.
            ADD_FAILURE() << d.aciklama;
        } catch (const yedek::ZipHatasi& e) {
            EXPECT_EQ(e.numara, d.numara);
            EXPECT_EQ(e.aciklama, QString::fromLatin1(d.aciklama));
        }
    }
    // A refused add or remove leaves the count unchanged.
    EXPECT_EQ(zip.ZipFileCount(), 2);
    // Removal also ignores case: "/B/C.TXT" removes "/b/c.txt".
    zip.RemoveFile(QStringLiteral("/B/C.TXT"));
    EXPECT_EQ(zip.ZipFileCount(), 1);

    // Flags store 1 and 0.
    zip.RecurseFolders = true;
    // The flag stores 1 in deger and still reads as true.
    EXPECT_EQ(zip.RecurseFolders.deger, 1);
    EXPECT_TRUE(zip.RecurseFolders);
}

TEST(Zip, NinetyNineNamesAreArchivedAHundredthRaisesErrorNine) {
    QTemporaryDir tmp;
    yedek::CGZipFiles zip;
    zip.ZipFileName = tmp.filePath(QStringLiteral("y.zip"));
    for (int i = 0; i < 99; ++i) {
        const QString ad = tmp.filePath(QStringLiteral("d%1.txt").arg(i));
        yaz(ad, QByteArray::number(i));
        zip.AddFile(ad);
    }
    // Ninety-nine names are accepted and all 99 are archived.
    EXPECT_EQ(zip.MakeZipFile(), 0);
    EXPECT_EQ(adlar(zip.ZipFileName).size(), 99);
    const QByteArray once = oku(zip.ZipFileName);
    zip.AddFile(tmp.filePath(QStringLiteral("fazla.txt")));
    try {
        // A hundredth name makes MakeZipFile throw error 9 with its source, and the archive
        // written before stays byte for byte the same.
        zip.MakeZipFile();
        ADD_FAILURE() << "no error 9";
    } catch (const yedek::ZipHatasi& e) {
        EXPECT_EQ(e.numara, 9);
        EXPECT_EQ(e.kaynak, QStringLiteral("CGZipFiles::MakeZipFile"));
    }
    EXPECT_EQ(oku(zip.ZipFileName), once);
}

TEST(Zip, ExtractionNeverWritesOutsideItsFolder) {
    QTemporaryDir tmp;
    const QString arsiv = tmp.filePath(QStringLiteral("kotu.zip"));
    // Each hostile name is cut down to its last part or dropped. Parent steps, absolute paths and
    // backslash paths give x1 to x4 inside hedef, while "klasor/", ".." and "ic/." give nothing.
    hamArsiv(arsiv, {{"../x1", "1"},
                     {"a/../../x2", "2"},
                     {"/etc/x3", "3"},
                     {"..\\..\\x4", "4"},
                     {"klasor/", ""},
                     {"..", "bos"},
                     {"ic/.", "nokta"},
                     {"normal.txt", "n"}});
    // The target lies two levels down, so the check at 391 can look for escapes into both of its
    // parents.
    const QString hedef = tmp.filePath(QStringLiteral("a/b/hedef"));
    QDir().mkpath(hedef);
    yedek::CGUnzipFiles unzip;
    EXPECT_EQ(unzip.Unzip(arsiv, hedef), 0);
    QStringList cikan = QDir(hedef).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    cikan.sort();
    EXPECT_EQ(cikan, QStringList({"normal.txt", "x1", "x2", "x3", "x4"}));
    EXPECT_EQ(oku(hedef + QStringLiteral("/x2")), "2");
    // No entry landed beside tmp or in the folders a and a/b.
    for (const char* disari : {"x1", "x2", "x3", "a/x1", "a/b/x1", "a/x2"})
        EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QString::fromLatin1(disari)))) << disari;

    // A link standing under an entry's name is replaced, never followed.
    const QString hedefDisi = tmp.filePath(QStringLiteral("korunan.txt"));
    yaz(hedefDisi, "korunan");
    QFile::remove(hedef + QStringLiteral("/normal.txt"));
    // normal.txt is replaced by a link to a file outside the target.
    ASSERT_TRUE(QFile::link(hedefDisi, hedef + QStringLiteral("/normal.txt")));
    EXPECT_EQ(unzip.Unzip(arsiv, hedef), 0);
    EXPECT_EQ(oku(hedefDisi), "korunan");
    // The second extraction writes a regular file where the link was, and the file the link
    // pointed to keeps its text.
    EXPECT_FALSE(QFileInfo(hedef + QStringLiteral("/normal.txt")).isSymLink());
}

TEST(Zip, AnEmptyPasswordAnswerAsksNoMoreDuringThatExtraction) {
    // The second argument asks whether AES-256 can be used for writing, which hamArsiv needs.
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "libzip without AES";
    QTemporaryDir tmp;
    const QString arsiv = tmp.filePath(QStringLiteral("sifreli.zip"));
    hamArsiv(arsiv, {{"a.txt", "A"}, {"b.txt", "B"}}, "gizli");
    yedek::CGUnzipFiles unzip;
    platform::UiKaydedici ui;

    // Cancel gives an empty answer. With two encrypted entries only one box is shown, the
    // extraction fails and nothing is written.
    ui.answerCancel();
    EXPECT_NE(unzip.Unzip(arsiv, tmp.path()), 0);
    ASSERT_EQ(ui.requests(platform::Ui::Kind::Input).size(), 1) << "the second entry asks nothing";
    EXPECT_EQ(ui.last().text, QStringLiteral("Please Enter The Password!"));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("a.txt"))));

    // The next extraction asks again; a wrong answer is asked once more.
    ui.clear();
    // Three answers are queued: the wrong one for a.txt, the right one when a.txt is asked again,
    // and the right one for b.txt. That makes three prompts in all.
    ui.answerText(QStringLiteral("yanlis")).answerText(QStringLiteral("gizli")).answerText(QStringLiteral("gizli"));
    EXPECT_EQ(unzip.Unzip(arsiv, tmp.path()), 0);
    EXPECT_EQ(ui.requests(platform::Ui::Kind::Input).size(), 3);
    EXPECT_EQ(oku(tmp.filePath(QStringLiteral("b.txt"))), "B");
}
