#include "platform/ui/qtcevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

// Installs the translation of the file in the folder under the object name ad, once. Translations installed later
// are asked first.
bool kur(const QString& ad, const QString& dosya, const QString& klasor) {
    auto* uygulama = QCoreApplication::instance();
    if (uygulama->findChild<QTranslator*>(ad, Qt::FindDirectChildrenOnly) != nullptr) return true;
    auto* ceviri = new QTranslator(uygulama);
    ceviri->setObjectName(ad);
    if (!ceviri->load(dosya, klasor) || !QCoreApplication::installTranslator(ceviri)) {
        delete ceviri;
        return false;
    }
    return true;
}

} // namespace

bool qtCevirisiniYukle() {
    if (QCoreApplication::instance() == nullptr) return false;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (!kur(QStringLiteral("tarvexQtCevirisi"), QStringLiteral("qtbase_tr"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    kur(QStringLiteral("tarvexQtEksikleri"), QStringLiteral("qt_eksikleri_tr"), QStringLiteral(":/ceviri"));
    return true;
}

} // namespace platform
