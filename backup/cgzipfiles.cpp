/*
 * Keeps a list of file names and patterns in which letter case is ignored, then turns it into the
 * entries of one archive. MakeZipFile expands each pattern against the folder listing the zip
 * wrapper returns. It drops any name in Haric and any name already taken, and swaps in a Yerine
 * source where one is set. It then announces every entry in the message text and hands the list to
 * the wrapper to write.
 */
#include "backup/cgzipfiles.h"

#include "platform/zip/zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace yedek {

const QString CGZipFiles::yerTutucu = QStringLiteral("querty");

namespace {

bool jokerVar(const QString& ad) {
    return ad.contains(u'*') || ad.contains(u'?');
}

} // namespace

// The list starts with the placeholder at index 0, which MakeZipFile skips and ZipFileCount
// subtracts.
CGZipFiles::CGZipFiles() : m_liste{yerTutucu} {}

// Linear search that ignores letter case, so "A.TXT" finds "a.txt"; -1 when the name is absent.
// The placeholder is searched like any other entry.
qsizetype CGZipFiles::bul(const QString& ad) const {
    for (qsizetype i = 0; i < m_liste.size(); ++i)
        if (m_liste.at(i).compare(ad, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void CGZipFiles::AddFile(const QString& sFileName) {
    if (bul(sFileName) >= 0)
        throw ZipHatasi(-2147219503, QStringLiteral("CGZip::AddFile"), QStringLiteral("File is already in Zip List"));
    m_liste.append(sFileName);
}

void CGZipFiles::RemoveFile(const QString& sFileName) {
    const qsizetype i = bul(sFileName);
    if (i < 0)
        throw ZipHatasi(-2147219502, QStringLiteral("CGZip::RemoveFile"), QStringLiteral("File is not in Zip List"));
    m_liste.removeAt(i);
}

QString CGZipFiles::GetLastMessage() const {
    return CodeModule::sonMesaj();
}

int CGZipFiles::MakeZipFile() {
    // Counting the placeholder, 99 added names make 100 entries and pass; a 100th name is refused
    // before the message text is reset.
    if (m_liste.size() > 100)
        throw ZipHatasi(9, QStringLiteral("CGZipFiles::MakeZipFile"), QStringLiteral("Subscript out of range"));
    CodeModule::zipBasliyor();
    QList<platform::Zip::Girdi> girdiler;
    QSet<QString> adlar;
    auto ekle = [&](const QString& kaynak, const QString& ad) {
        // The first source of a stored name wins: a later file or pattern giving the same name is
        // dropped, and so is any name in Haric. Both checks compare with exact case.
        if (Haric.contains(ad) || adlar.contains(ad)) return;
        adlar.insert(ad);
        girdiler.append({Yerine.value(ad, kaynak), ad});
    };
    for (qsizetype i = 0; i < m_liste.size(); ++i) {
        QString ad = m_liste.at(i);
        if (i == 0 && ad == yerTutucu) continue;
        // Backslashes become slashes so QFileInfo can split folder and name: "C:\data\*.*" gives
        // the folder "C:/data" and the pattern "*.*".
        ad.replace(u'\\', u'/');
        const QFileInfo bilgi(ad);
        if (!jokerVar(bilgi.fileName())) {
            // A plain name is stored under its bare file name only when it exists as a regular,
            // non-hidden file; otherwise it is skipped without a message.
            if (bilgi.isFile() && !bilgi.isHidden()) ekle(bilgi.absoluteFilePath(), bilgi.fileName());
            continue;
        }
        // "*.*" matches every name, with or without a dot.
        const QString desen = bilgi.fileName() == u"*.*" ? QStringLiteral("*") : bilgi.fileName();
        const QRegularExpression eslesme(QRegularExpression::wildcardToRegularExpression(desen),
                                         QRegularExpression::CaseInsensitiveOption);
        const QString klasor = bilgi.absolutePath();
        for (const platform::Zip::Girdi& g : platform::Zip::klasorDosyalari(klasor))
            if (eslesme.match(g.ad).hasMatch()) ekle(g.kaynak, g.ad);
        if (RecurseFolders) {
            QDirIterator alt(klasor, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (alt.hasNext()) {
                const QString altKlasor = alt.next();
                if (alt.fileInfo().isHidden() || alt.fileInfo().isSymLink()) continue;
                // Files found in sub-folders are stored under their path relative to the pattern's
                // folder, such as "sub/x.dat". Hidden and symlinked sub-folders add no files.
                const QString onek = QDir(klasor).relativeFilePath(altKlasor) + u'/';
                for (const platform::Zip::Girdi& g : platform::Zip::klasorDosyalari(altKlasor))
                    if (eslesme.match(g.ad).hasMatch()) ekle(g.kaynak, onek + g.ad);
            }
        }
    }
    // The "adding" lines are all written before the archive is built. The progress callback passes
    // empty text, so it only makes zipMesaji pump the message loop.
    for (const platform::Zip::Girdi& g : girdiler)
        CodeModule::zipMesaji(QStringLiteral("  adding: ") + g.ad + u'\n');
    return platform::Zip::arsivle(ZipFileName, girdiler, [](double) { CodeModule::zipMesaji(QString()); });
}

} // namespace yedek
