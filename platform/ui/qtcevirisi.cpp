#include "platform/ui/qtcevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool qtCevirisiniYukle() {
    auto* uygulama = QCoreApplication::instance();
    if (uygulama == nullptr) return false;
    static const QString ad = QStringLiteral("tarvexQtCevirisi");
    if (uygulama->findChild<QTranslator*>(ad, Qt::FindDirectChildrenOnly) != nullptr) return true;
    auto* ceviri = new QTranslator(uygulama);
    ceviri->setObjectName(ad);
    if (!ceviri->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(ceviri)) {
        delete ceviri;
        return false;
    }
    return true;
}

} // namespace platform
