#include "mainwindow/baslangic.h"

#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/schema.h"
#include "core/schemaupgrade.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QLockFile>

namespace anapencere {

namespace {

QString ayarAnahtari() {
    return core::regKok + QStringLiteral("\\Settings");
}
QString yedeklemeAnahtari() {
    return core::regKok + QStringLiteral("\\Yedekleme");
}

} // namespace

void kurulumHazirla(const QStringList& arguments) {
    core::Installation::init(core::Installation::resolveHome(arguments));
}

QString veritabaniOlustur() {
    try {
        core::Schema::ensureDatabase();
    } catch (const db::DbError& e) {
        return QStringLiteral("Veritabanı oluşturulamadı:\n%1\n\n%2")
            .arg(core::Installation::databasePath(), e.message());
    }
    return QString();
}

QString veritabaniHazirla(const QStringList& arguments) {
    kurulumHazirla(arguments);
    const QString hata = veritabaniOlustur();
    if (!hata.isEmpty()) return hata;
    core::baslangicGuncellemeleri();
    return QString();
}

YedekRutinleri& yedekRutinleri() {
    static YedekRutinleri r;
    return r;
}

bool tekSeferlikYedekGerekli() {
    return core::regOku(core::Hive::CurrentUser, ayarAnahtari(), QStringLiteral("BackupQuery")).isEmpty() &&
           !core::regOku(core::Hive::CurrentUser, ayarAnahtari(), QStringLiteral("news")).isEmpty();
}

bool tekSeferlikYedekAl() {
    const auto& yedekle = yedekRutinleri().yedekle;
    if (!yedekle) return false;
    bool basarili = true;
    yedekle(QString(), basarili, false, tekSeferlikYedekAdi, false);
    core::regYaz(core::Hive::CurrentUser, ayarAnahtari(), QStringLiteral("BackupQuery"), QStringLiteral("Yes"));
    return true;
}

QString kilitDosyasi() {
    return QDir(core::Installation::dataDir()).filePath(QStringLiteral("tarvexroduzaviv.lock"));
}

std::unique_ptr<QLockFile> tekOrnekKilidi(int beklemeMs) {
    auto kilit = std::make_unique<QLockFile>(kilitDosyasi());
    // A running program holds its lock however long it runs; only a lock whose program is gone is taken over.
    kilit->setStaleLockTime(0);
    if (!kilit->tryLock(beklemeMs)) return nullptr;
    return kilit;
}

int gunNumarasi(const QDate& tarih) {
    return static_cast<int>(QDate(1899, 12, 30).daysTo(tarih));
}

QString bakimHatirlatmaMetni() {
    return QStringLiteral("Uzun süredir veritabanı bakımı uygulanmamış. Verilerinizin güvenliği ve veritabanı "
                          "performansı için bu işlemi yapmanız önerilir.\r\nVeritabanı Bakım işlemini Genel "
                          "İşlemler menüsünden yapabilirsiniz");
}

bool bakimHatirlatmasi(const QDate& bugun) {
    const QString anahtar = yedeklemeAnahtari();
    const auto hive = core::Hive::CurrentUser;
    if (core::regSayiOku(hive, anahtar, QStringLiteral("Repair")) == 0) {
        core::regSayiYaz(hive, anahtar, QStringLiteral("Repair"), gunNumarasi(bugun));
        core::regSayiYaz(hive, anahtar, QStringLiteral("Next Repair"), 30);
    }
    const qint16 aralik = static_cast<qint16>(core::regSayiOku(hive, anahtar, QStringLiteral("Next Repair")));
    const qint64 yedek = core::regSayiOku(hive, anahtar, QStringLiteral("Day"));
    const qint64 bakim = core::regSayiOku(hive, anahtar, QStringLiteral("Repair"));
    if (yedek == 0 || yedek - bakim <= aralik) return false;
    platform::Ui::message(QString(), bakimHatirlatmaMetni(), platform::Ui::Ok, platform::Ui::Icon::Information);
    core::regSayiYaz(hive, anahtar, QStringLiteral("Next Repair"), aralik + 10);
    return true;
}

} // namespace anapencere
