/*
 * Holds the zip classes' shared state in function-local statics, so every caller in the process
 * sees the same texts and the same flag. It also pumps the event loop on each zip message.
 */
#include "backup/codemodule.h"

#include "platform/ui/ui.h"

#include <QCoreApplication>

namespace yedek {

QString& CodeModule::sonMesaj() {
    static QString metin;
    return metin;
}

QString& CodeModule::acmaMesaji() {
    static QString metin;
    return metin;
}

bool& CodeModule::sifreReddedildi() {
    static bool bayrak = false;
    return bayrak;
}

void CodeModule::zipBasliyor() {
    sonMesaj().clear();
}

void CodeModule::unzipBasliyor() {
    sonMesaj().clear();
    acmaMesaji().clear();
    sifreReddedildi() = false;
}

void CodeModule::zipMesaji(const QString& metin) {
    sonMesaj() += metin;
    QCoreApplication::processEvents();
}

void CodeModule::unzipMesaji(const QString& metin) {
    acmaMesaji() += metin;
    // The last-message text is replaced by the whole extraction text rather than appended to, so
    // the two are equal after each message.
    sonMesaj() = acmaMesaji();
}

QString CodeModule::sifreSor() {
    // After one refusal, each later entry gets an empty password with no prompt, until
    // unzipBasliyor clears the flag for the next extraction.
    if (sifreReddedildi()) return QString();
    const platform::Ui::InputResult cevap =
        platform::Ui::input(QString(), QStringLiteral("Please Enter The Password!"), QString());
    if (!cevap.ok || cevap.text.isEmpty()) {
        sifreReddedildi() = true;
        return QString();
    }
    return cevap.text;
}

} // namespace yedek
