// A start on a data folder that cannot be written, on a disk that fills up while the database is made, and on a
// database file that is damaged or not a library database: one clear box naming the place, a non-zero exit, and
// nothing left or written.
#include "anapencere_ortam.h"
#include "core/kullanicipencereleri.h"
#include "core/veritabani.h"
#include "support/doludisk.h"

#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>
#include <functional>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace anapencere_test;
using platform::Ui;

namespace {

// While it lives, the calling thread is held to the files' permissions even as the superuser (its power to
// override them is set aside), so that a folder without write permission is read-only to it.
class IzinlereBagli {
public:
    IzinlereBagli() {
        if (syscall(SYS_capget, &m_baslik, m_eski) != 0) return;
        __user_cap_data_struct yeni[2] = {m_eski[0], m_eski[1]};
        yeni[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_degisti = syscall(SYS_capset, &m_baslik, yeni) == 0;
    }
    ~IzinlereBagli() {
        if (m_degisti) syscall(SYS_capset, &m_baslik, m_eski);
    }
    IzinlereBagli(const IzinlereBagli&) = delete;
    IzinlereBagli& operator=(const IzinlereBagli&) = delete;

private:
    __user_cap_header_struct m_baslik{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_eski[2]{};
    bool m_degisti = false;
};

std::string dosyalar(const QString& klasor) {
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(u' ').toStdString();
}

QByteArray icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

class FrmMainDosyaHatalari : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        core::kullaniciPencereleriniKaydet();
        anapencere::guncellemePencereleriniKaydet();
    }

    // The start as the program makes it; the boxes it showed.
    QList<Ui::Request> basla(int beklenenKod) {
        m_ui->clear();
        core::Pencereler::sifirla();
        frmMain* w = anaPencere();
        EXPECT_FALSE(w->baslat());
        EXPECT_EQ(w->cikisKodu(), beklenenKod);
        EXPECT_FALSE(w->adimlar().contains(QStringLiteral("yukle"))); // no step read settings or upgraded
        QList<Ui::Request> kutular = m_ui->requests();
        core::Pencereler::sifirla(); // the window and its lock go
        return kutular;
    }

    // The box once more, for real, into a picture.
    static void kutuResmi(const Ui::Request& istek, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        const Ui::Answerer onceki = Ui::setAnswerer({});
        QTimer::singleShot(0, [&] {
            auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!kutu) return;
            kutu->grab().save(klasor + QLatin1Char('/') + ad);
            kutu->accept();
        });
        Ui::message(istek.title, istek.text, istek.buttons, istek.icon);
        Ui::setAnswerer(onceki);
    }
};

} // namespace

TEST_F(FrmMainDosyaHatalari, AReadOnlyDataFolderSaysSoAndWhereInsteadOfEndingSilently) {
    const QString veri = core::Installation::dataDir();
    const QList<std::pair<const char*, std::function<void()>>> durumlar = {
        {"no lock", [] {}},
        // The lock of a program that no longer runs, which a read-only folder keeps.
        {"a lock left by a program that is gone",
         [] {
             yaz(anapencere::kilitDosyasi(),
                 "999999999\nTarvexRoduzavivZelta\n" + QSysInfo::machineHostName().toUtf8() + "\n");
         }},
    };
    for (const auto& [ad, hazirla] : durumlar) {
        SCOPED_TRACE(ad);
        QFile::remove(anapencere::kilitDosyasi());
        hazirla();
        const std::string once = dosyalar(veri);
        ASSERT_TRUE(QFile::setPermissions(veri, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QList<Ui::Request> kutular;
        {
            IzinlereBagli izin;
            kutular = basla(1);
        }
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_EQ(kutular.size(), 1);
        EXPECT_EQ(kutular[0].icon, Ui::Icon::Critical);
        EXPECT_TRUE(kutular[0].text.startsWith(QStringLiteral("Programın veri klasörüne yazılamıyor:\n") + veri))
            << kutular[0].text.toStdString();
        EXPECT_EQ(dosyalar(veri), once);
        if (QString::fromLatin1(ad) == QLatin1String("no lock"))
            kutuResmi(kutular[0], QStringLiteral("baslangic_saltokunur.png"));
    }

    // A lock of a running program still means another instance: the start ends silently.
    QFile::remove(anapencere::kilitDosyasi());
    QLockFile diger(anapencere::kilitDosyasi());
    ASSERT_TRUE(diger.tryLock(0));
    EXPECT_TRUE(basla(0).isEmpty());
}

TEST_F(FrmMainDosyaHatalari, ADiskThatFillsWhileTheDatabaseIsMadeLeavesNoFileAndTheNextStartMakesIt) {
    const QString veri = core::Installation::dataDir();
    const QString yol = core::Installation::databasePath();
    for (const qint64 siga : {qint64(0), qint64(6000), qint64(60000)}) {
        SCOPED_TRACE(siga);
        QList<Ui::Request> kutular;
        {
            DoluDisk disk(veri, siga);
            kutular = basla(1);
        }
        ASSERT_EQ(kutular.size(), 1);
        EXPECT_EQ(kutular[0].icon, Ui::Icon::Critical);
        EXPECT_TRUE(kutular[0].text.startsWith(QStringLiteral("Veritabanı oluşturulamadı:\n") + yol))
            << kutular[0].text.toStdString();
        EXPECT_TRUE(kutular[0].text.contains(QStringLiteral("database or disk is full")))
            << kutular[0].text.toStdString();
        EXPECT_EQ(dosyalar(veri), "");
        if (siga == 6000) kutuResmi(kutular[0], QStringLiteral("baslangic_doludisk.png"));
    }
    // With room again the database is made whole.
    EXPECT_EQ(anapencere::veritabaniOlustur(), QString());
    db::Connection::closeAll();
    EXPECT_EQ(dosyalar(veri), QFileInfo(yol).fileName().toStdString());
}

TEST_F(FrmMainDosyaHatalari, ADamagedOrForeignDatabaseGetsOneBoxNamingItAndIsNotWrittenInto) {
    const QString yol = core::Installation::databasePath();
    const QString veri = core::Installation::dataDir();
    const QList<std::pair<const char*, std::function<void()>>> durumlar = {
        {"empty", [&] { yaz(yol, QByteArray()); }},
        {"not a database", [&] { yaz(yol, QByteArray("PK\x03\x04 bir Excel dosyası", 24).repeated(500)); }},
        {"another program's database",
         [&] {
             sqlite3* handle = nullptr;
             ASSERT_EQ(sqlite3_open(yol.toUtf8().constData(), &handle), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(handle, "CREATE TABLE tbuser (id INTEGER PRIMARY KEY, ad TEXT)", nullptr, nullptr,
                                    nullptr),
                       SQLITE_OK);
             sqlite3_close(handle);
         }},
        // What an earlier creation cut short left: the password table and no library tables.
        {"a database without its tables",
         [&] {
             db::Connection::createDatabase(yol, core::Installation::databasePassword());
             db::Connection::closeAll();
         }},
        {"a library database cut short",
         [&] {
             ASSERT_EQ(anapencere::veritabaniOlustur(), QString());
             db::Connection::closeAll();
             yaz(yol, icerik(yol).left(8192));
         }},
    };
    for (const auto& [ad, hazirla] : durumlar) {
        SCOPED_TRACE(ad);
        QFile::remove(yol);
        hazirla();
        const QByteArray once = icerik(yol);
        const QList<Ui::Request> kutular = basla(1);
        db::Connection::closeAll();
        ASSERT_EQ(kutular.size(), 1);
        EXPECT_EQ(kutular[0].icon, Ui::Icon::Critical);
        EXPECT_TRUE(
            kutular[0].text.startsWith(QStringLiteral("Veritabanı açılamadı:\n") + yol + QStringLiteral("\n\n")))
            << kutular[0].text.toStdString();
        EXPECT_TRUE(kutular[0].text.contains(QStringLiteral("Dosya bozuk ya da bu programın veritabanı değil.")));
        EXPECT_EQ(icerik(yol), once) << "the file was written into";
        EXPECT_EQ(dosyalar(veri), QFileInfo(yol).fileName().toStdString());
        if (QString::fromLatin1(ad) == QLatin1String("not a database"))
            kutuResmi(kutular[0], QStringLiteral("baslangic_bozukveritabani.png"));
    }
}
