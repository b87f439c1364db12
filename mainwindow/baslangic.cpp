#include "mainwindow/baslangic.h"

#include "core/installation.h"
#include "core/schema.h"
#include "core/schemaupgrade.h"
#include "platform/db/dberror.h"

namespace anapencere {

QString veritabaniHazirla(const QStringList& arguments) {
    core::Installation::init(core::Installation::resolveHome(arguments));
    try {
        core::Schema::ensureDatabase();
    } catch (const db::DbError& e) {
        return QStringLiteral("Veritabanı oluşturulamadı:\n%1\n\n%2")
            .arg(core::Installation::databasePath(), e.message());
    }
    core::baslangicGuncellemeleri();
    return QString();
}

} // namespace anapencere
