/*
 * Base fixture for the backup tests. SetUp builds a test home through TestOrtami with the clock
 * fixed, sets core::regKok, installs a recording UI and swaps the program-exit hook for a counter.
 * TearDown restores the hook, drops the UI and removes the home. The helpers write and read files,
 * list and extract archives, and read and write values under yedek::yedekAnahtari() in the
 * current-user hive.
 */
#pragma once
// What the backup tests share: a home of their own with a database and a registry store, the clock at
// 6 May 2024 09:30:00, every box answered and recorded, and helpers that read archives and the backup record.
#include "backup/yedekleme.h"
#include "core/kalicilik.h"
#include "core/yenidenbaslatma.h"
#include "platform/ui/uikaydedici.h"
#include "platform/zip/zip.h"
#include "support/testortami.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace yedek_test {

class YedekOrtami : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        // A fatal failure while building the home stops the test before any backup runs.
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 5, 6), QTime(9, 30, 0))));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        m_ui = std::make_unique<platform::UiKaydedici>();
        // The previous exit hook is kept and restored in TearDown. Meanwhile each request to end
        // the program only increments m_bitirmeler.
        m_oncekiBitirici = core::programiHemenBitirAyarla([this] { ++m_bitirmeler; });
    }
    void TearDown() override {
        core::programiHemenBitirAyarla(m_oncekiBitirici);
        m_ui.reset();
        ortamKaldir();
    }

    static QString ev() { return core::Installation::homeDir(); }
    static QString veri() { return core::Installation::dataDir(); }

    static void yaz(const QString& yol, const QByteArray& icerik) {
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    static QByteArray oku(const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The entry names of an archive, sorted.
    static QStringList adlar(const QString& arsiv) {
        QList<platform::Zip::Kayit> kayitlar;
        // A failed listing returns a marker entry, so a comparison fails visibly instead of
        // matching an empty list.
        if (platform::Zip::listele(arsiv, kayitlar) != 0) return {QStringLiteral("<okunamadı>")};
        QStringList l;
        for (const auto& k : kayitlar)
            l << k.ad;
        l.sort();
        return l;
    }
    // Extracts an archive into a new folder and answers the folder.
    QString ac(const QString& arsiv) {
        // Keeping the shared pointer in m_acilanlar keeps the extracted folder alive until the
        // fixture is destroyed, which deletes it.
        auto klasor = std::make_shared<QTemporaryDir>();
        m_acilanlar.push_back(klasor);
        EXPECT_EQ(platform::Zip::ac(arsiv, klasor->path()), 0) << arsiv.toStdString();
        return klasor->path();
    }

    static QString yedekAnahtari() { return yedek::yedekAnahtari(); }
    static qint32 sayi(const char* ad) { return core::regSayiOku(core::Hive::CurrentUser, yedekAnahtari(), QString::fromLatin1(ad)); }
    static QString metin(const char* ad) { return core::regOku(core::Hive::CurrentUser, yedekAnahtari(), QString::fromLatin1(ad)); }
    static void sayiYaz(const char* ad, qint32 deger) {
        core::regSayiYaz(core::Hive::CurrentUser, yedekAnahtari(), QString::fromLatin1(ad), deger);
    }
    static void metinYaz(const char* ad, const QString& deger) {
        core::regYaz(core::Hive::CurrentUser, yedekAnahtari(), QString::fromLatin1(ad), deger);
    }
    // The day number of the fixed clock's day; the schedule rows give Day and DayLast as offsets
    // from it.
    static qint32 bugun() { return yedek::gunNumarasi(QDate(2024, 5, 6)); }

    // The failure message of a backup.
    int basarisizlikMesajlari() const {
        // Only message boxes that start with the backup failure text are counted; other messages
        // are ignored.
        int n = 0;
        for (const auto& r : m_ui->requests(platform::Ui::Kind::Message))
            if (r.text.startsWith(QStringLiteral("Yedekleme belirlenmeyen bi nedenden dolayı yapılamadı."))) ++n;
        return n;
    }

    std::unique_ptr<platform::UiKaydedici> m_ui;
    std::function<void()> m_oncekiBitirici;
    int m_bitirmeler = 0;
    std::vector<std::shared_ptr<QTemporaryDir>> m_acilanlar;
};

} // namespace yedek_test
