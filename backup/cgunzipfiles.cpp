/*
 * Runs an extraction or a listing through the platform zip wrapper, routing its messages and
 * password questions into the shared CodeModule state. Unzip resets that state before it starts,
 * so GetLastMessage afterwards holds only what this call reported.
 */
#include "backup/cgunzipfiles.h"

#include "platform/zip/zip.h"

#include <limits>

namespace yedek {

namespace {

// Checks that a value fits a signed 16-bit integer: -32768 through 32767 pass, while 32768 and
// -32769 fail.
bool onAltiBit(qint32 sayi) {
    return sayi >= std::numeric_limits<qint16>::min() && sayi <= std::numeric_limits<qint16>::max();
}

} // namespace

int CGUnzipFiles::Unzip(const QString& sZipFileName, const QString& sExtractDir) {
    if (!sZipFileName.isEmpty()) ZipFileName = sZipFileName;
    if (!sExtractDir.isEmpty()) ExtractDir = sExtractDir;
    if (!onAltiBit(MessageLevel) || !onAltiBit(ExtractList) || !onAltiBit(Privilege))
        throw ZipHatasi(6, QStringLiteral("CGUnZipFiles::Unzip"), QStringLiteral("Overflow"));
    CodeModule::unzipBasliyor();
    // Any nonzero ExtractList only lists the archive. Each entry name goes into the message text
    // on its own CR-LF line, nothing is written, and the wrapper's code is returned.
    if (ExtractList != 0) {
        QList<platform::Zip::Kayit> kayitlar;
        const int kod = platform::Zip::listele(ZipFileName, kayitlar);
        for (const platform::Zip::Kayit& k : kayitlar)
            CodeModule::unzipMesaji(k.ad + QStringLiteral("\r\n"));
        return kod;
    }
    platform::Zip::AcmaSecenekleri secenekler;
    secenekler.uzerineYaz = OverWriteFiles;
    secenekler.sadeceSina = TestZip;
    // The password callback ignores the entry name. Once the question has been refused, sifreSor
    // answers empty without asking again.
    secenekler.sifre = [](const QString&) { return CodeModule::sifreSor(); };
    secenekler.mesaj = [](const QString& satir) { CodeModule::unzipMesaji(satir + QStringLiteral("\r\n")); };
    return platform::Zip::ac(ZipFileName, ExtractDir, secenekler);
}

QString CGUnzipFiles::GetLastMessage() const {
    return CodeModule::sonMesaj();
}

} // namespace yedek
