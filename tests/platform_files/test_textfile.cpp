/*
 * Checks that TextFile stores text as Windows-1254 bytes and reads them back, and that a write
 * replaces a file whole. Failures must be reported without creating or changing anything. Line
 * endings and tabs pass through untouched, and characters the code page lacks come out as '?'.
 */
#include "platform/files/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::TextFile;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // An unreadable file yields a marker instead of empty bytes, so a missing file never matches
    // an expected empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT in a void helper only ends the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(TextFile, WritesExactWindows1254BytesAndReadsThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ek1.ini"));
    const QString text = QStringLiteral("Şİ ğüşıöç\r\nikinci satır\n\tson ");
    ASSERT_TRUE(TextFile::write(path, text));
    EXPECT_EQ(bytesOf(path), QByteArray("\xDE\xDD \xF0\xFC\xFE\xFD\xF6\xE7\r\nikinci sat\xFDr\n\tson "));
    EXPECT_EQ(TextFile::read(path), std::optional<QString>(text));

    // Characters Windows-1254 cannot hold become "?"; the euro sign has a byte of its own.
    ASSERT_TRUE(TextFile::write(path, QStringLiteral("a€bЖc😀d")));
    // The literal is split because a hex escape takes every hex digit after it, so \x80b would be
    // one escape. The emoji is two UTF-16 units but becomes a single '?'.
    EXPECT_EQ(bytesOf(path), QByteArray("a\x80"
                                        "b?c?d"));
}

TEST(TextFile, WriteReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    writeBytes(path, QByteArray(1000, 'x'));
    ASSERT_TRUE(TextFile::write(path, QStringLiteral("kısa")));
    EXPECT_EQ(bytesOf(path), QByteArray("k\xFDsa"));
    ASSERT_TRUE(TextFile::write(path, QString()));
    EXPECT_EQ(bytesOf(path), QByteArray());
    EXPECT_EQ(TextFile::read(path), std::optional<QString>(QString())) << "an empty file is the empty text";
    // Hidden files are listed too, so a temporary file left beside the target would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("t.txt")});
}

TEST(TextFile, FailuresAreReportedAndTouchNothing) {
    QTemporaryDir dir;
    EXPECT_EQ(TextFile::read(dir.filePath(QStringLiteral("missing.txt"))), std::nullopt);
    EXPECT_EQ(TextFile::read(dir.path()), std::nullopt) << "a folder is no file";
    EXPECT_EQ(TextFile::read(QString()), std::nullopt);

    EXPECT_FALSE(TextFile::write(dir.filePath(QStringLiteral("no/such/folder/t.txt")), QStringLiteral("x")));
    // A failed write must not create the missing folders.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no"))).exists());
    EXPECT_FALSE(TextFile::write(dir.path(), QStringLiteral("x")));
    // Writing to a folder's path fails and leaves the folder in place.
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}
