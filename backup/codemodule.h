#pragma once
// What the two zip classes share across the process: the text of the most recent zip or unzip call, the
// messages of the current extraction, the password-refused flag, and the error the classes raise.
#include <QString>
#include <stdexcept>

namespace yedek {

// An error raised by the zip classes, with its run-time number, source and description.
struct ZipHatasi : std::runtime_error {
    ZipHatasi(int numara, const QString& kaynak, const QString& aciklama)
        : std::runtime_error(aciklama.toStdString()), numara(numara), kaynak(kaynak), aciklama(aciklama) {}
    int numara;
    QString kaynak;
    QString aciklama;
};

// A yes/no option stored as 1 or 0: any true value stores 1, and it reads true exactly when 1 is stored.
struct Bayrak {
    int deger = 0;
    Bayrak(bool b = false) : deger(b ? 1 : 0) {}
    Bayrak& operator=(bool b) {
        deger = b ? 1 : 0;
        return *this;
    }
    operator bool() const { return deger == 1; }
};

class CodeModule {
public:
    // The text of the most recent call; emptied when a call starts.
    static QString& sonMesaj();
    // Everything said during the current extraction; emptied when an extraction starts.
    static QString& acmaMesaji();
    // Set when the password question of an extraction was left empty; cleared when an extraction starts.
    static bool& sifreReddedildi();

    // A call starts: the texts (and, for an extraction, the flag) are reset.
    static void zipBasliyor();
    static void unzipBasliyor();
    // A message of the zip side: appended to the last-message text; the window message loop runs once.
    static void zipMesaji(const QString& metin);
    // A message of the extraction: appended to the extraction text, which the last-message text then equals.
    static void unzipMesaji(const QString& metin);
    // The password question of an extraction: "Please Enter The Password!" with an empty answer field. An
    // empty answer (or Cancel) sets the refused flag, after which no question comes during that extraction.
    static QString sifreSor();
};

} // namespace yedek
