#include "mainwindow/baslangic.h"

#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/schema.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <signal.h>
#include <sqlite3.h>

namespace anapencere {

namespace {

QString ayarAnahtari() {
    return core::regKok + QStringLiteral("\\Settings");
}
QString yedeklemeAnahtari() {
    return core::regKok + QStringLiteral("\\Yedekleme");
}

// Whether the lock file names a program that runs: on another computer (that cannot be told), or a live
// process here. A lock file without readable contents is being written by a program that is starting.
bool kilitCanliProgramda(const QLockFile& kilit) {
    qint64 pid = 0;
    QString makine, uygulama;
    if (!kilit.getLockInfo(&pid, &makine, &uygulama)) return QFileInfo(kilitDosyasi()).exists();
    if (!makine.isEmpty() && makine != QSysInfo::machineHostName()) return true;
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

void kurulumHazirla(const QStringList& arguments) {
    core::Installation::init(core::Installation::resolveHome(arguments));
}

QString veritabaniOlustur() {
    const QString yol = core::Installation::databasePath();
    try {
        core::Schema::ensureDatabase();
    } catch (const db::DbError& e) {
        return QStringLiteral("Veritabanı oluşturulamadı:\n%1\n\n%2").arg(yol, e.message());
    }
    // The file must be a readable library database before any step reads settings from it or upgrades it: a
    // damaged or foreign file is reported once, as it is, and left untouched.
    const QString bozuk = QStringLiteral("Dosya bozuk ya da bu programın veritabanı değil.");
    db::Connection cn;
    try {
        cn.open(core::baglantiCumlesi());
    } catch (const db::DbError& e) {
        const int tur = e.code() & 0xff;
        const bool taninmadi = tur == SQLITE_CORRUPT || tur == SQLITE_NOTADB;
        return QStringLiteral("Veritabanı açılamadı:\n%1\n\n%2")
            .arg(yol, taninmadi ? bozuk + u'\n' + e.message() : e.message());
    }
    try {
        // The tables the start reads first, read through.
        cn.execute(QStringLiteral("select count(*) from ayarlar"));
        cn.execute(QStringLiteral("select count(*) from tbuser"));
    } catch (const db::DbError& e) {
        cn.close();
        db::Connection::closeAll();
        return QStringLiteral("Veritabanı açılamadı:\n%1\n\n%2\n%3").arg(yol, bozuk, e.message());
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

std::unique_ptr<QLockFile> tekOrnekKilidi(int beklemeMs, QString* hata) {
    auto kilit = std::make_unique<QLockFile>(kilitDosyasi());
    // A running program holds its lock however long it runs; only a lock whose program is gone is taken over.
    kilit->setStaleLockTime(0);
    if (kilit->tryLock(beklemeMs)) return kilit;
    if (kilit->error() == QLockFile::LockFailedError && kilitCanliProgramda(*kilit)) return nullptr;
    // Not another instance: the lock could not be written (a folder without write permission or a full disk), or
    // a lock whose program is gone could not be removed.
    if (hata)
        *hata = QStringLiteral("Programın veri klasörüne yazılamıyor:\n%1\n\n"
                               "Klasörün yazma iznini ve diskteki boş yeri denetleyiniz.")
                    .arg(QDir::toNativeSeparators(core::Installation::dataDir()));
    return nullptr;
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
