#pragma once
// Whole text files in Windows-1254, the code page of the texts the program keeps in files: read in one piece,
// written in one step (a temporary file beside the target, then a rename), so a failed write leaves the old file
// as it was and never a half-written one.
#include <QString>
#include <optional>

namespace platform {

class TextFile {
public:
    // The file's whole content decoded from Windows-1254, line breaks as they stand; nothing when the file does
    // not exist, is no regular file, or cannot be read. An empty file gives the empty text.
    static std::optional<QString> read(const QString& path);
    // Creates or replaces the file with exactly the Windows-1254 bytes of `text` (characters Windows-1254 cannot
    // hold become "?"). The folder must exist. Answers whether the file was written.
    static bool write(const QString& path, const QString& text);
};

} // namespace platform
