#pragma once
// Builds a zip archive from a list of file names and wildcard patterns ("<folder>/*.*"): every regular,
// non-hidden file of the pattern's folder that matches (sub-folders only with RecurseFolders), each stored under
// its bare name. The list starts with a placeholder entry that names no file.
#include "backup/codemodule.h"

#include <QHash>
#include <QStringList>

namespace yedek {

class CGZipFiles {
public:
    CGZipFiles();

    QString ZipFileName;
    QString RootDirectory = QStringLiteral("\\");
    Bayrak RecurseFolders;
    Bayrak UpdatingZip;
    // Stored only: archives are never encrypted and hidden or system files always stay out.
    Bayrak Encrypted;
    Bayrak IncludeSystemFiles;

    // Files to read in place of the matching file of the same bare name (a consistent copy of a file in use),
    // and bare names left out (files that belong to a running program).
    QHash<QString, QString> Yerine;
    QStringList Haric;

    // The names added, the placeholder not counted.
    int ZipFileCount() const { return static_cast<int>(m_liste.size()) - 1; }
    // Adds a name or pattern; one already in the list (letter case ignored) raises -2147219503.
    void AddFile(const QString& sFileName);
    // Removes a name; one not in the list raises -2147219502.
    void RemoveFile(const QString& sFileName);
    // Builds the archive: 0 on success, else libzip's error code. More than 99 added names raise error 9 and
    // nothing is written.
    int MakeZipFile();
    QString GetLastMessage() const;

    static const QString yerTutucu; // "querty"

private:
    qsizetype bul(const QString& ad) const;
    QStringList m_liste;
};

} // namespace yedek
