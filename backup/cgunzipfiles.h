#pragma once
// Extracts every entry of a zip archive into a folder. Each entry lands directly in the folder under its bare
// name whatever HonorDirectories says: stored folders are never recreated, so no entry writes outside the
// folder. OverWriteFiles, TestZip and ExtractList take effect; the other options are kept as given.
#include "backup/codemodule.h"

namespace yedek {

class CGUnzipFiles {
public:
    Bayrak ExtractNewer;
    Bayrak SpaceToUnderScore;
    Bayrak PromptOverwrite;
    qint32 MessageLevel = 2;
    Bayrak WriteToStdOut;
    Bayrak TestZip;
    qint32 ExtractList = 0;
    Bayrak ExtractOnlyNewer;
    Bayrak DisplayComment;
    Bayrak HonorDirectories = true;
    Bayrak OverWriteFiles = true;
    Bayrak ConvertCRtoCRLF;
    Bayrak Verbose;
    Bayrak CaseSensitive = true;
    qint32 Privilege = 0;
    QString ZipFileName;
    QString ExtractDir;

    // A non-empty argument replaces ZipFileName or ExtractDir first. Answers libzip's code (0 success). A
    // MessageLevel, ExtractList or Privilege beyond 16 bits raises error 6.
    int Unzip(const QString& sZipFileName, const QString& sExtractDir);
    QString GetLastMessage() const;
};

} // namespace yedek
