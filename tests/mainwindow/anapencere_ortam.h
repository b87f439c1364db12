#pragma once
// What the main window's tests share: a home folder of their own with a current database, a registry store,
// a fixed clock, every box answered, the program's end recorded instead of done, and stand-in windows that
// record how they were opened.
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/kullanicilar.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schema.h"
#include "mainwindow/ayarpaneli.h"
#include "mainwindow/baslangic.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/gelecekpaneli.h"
#include "core/yenidenbaslatma.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/komuttablosu.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/ini/inifile.h"
#include "platform/registry/registry.h"
#include "platform/ui/uikaydedici.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace anapencere_test {

// How a stand-in window was opened.
struct Acilis {
    QString pencere;
    bool modal = false;
    QVariantMap degiskenler; // the public variables it found set, and "tabOdunc" (its page)
};

inline QList<Acilis>& acilislar() {
    static QList<Acilis> l;
    return l;
}

inline Acilis acilisKaydi(QWidget* w, bool modal) {
    Acilis a{w->objectName(), modal, {}};
    for (const char* ad : {"ListNo", "frmTip", "frmName", "kasaGoster", "dbgeriyukle", "btnKapat"}) {
        const QVariant v = w->property(ad);
        if (v.isValid()) a.degiskenler.insert(QString::fromLatin1(ad), v);
    }
    if (auto* sayfalar = w->findChild<QTabWidget*>(QStringLiteral("tabOdunc")))
        a.degiskenler.insert(QStringLiteral("tabOdunc"), sayfalar->currentIndex());
    return a;
}

// A modal stand-in: records its opening and closes itself at once.
class SahteDialog : public QDialog {
public:
    explicit SahteDialog(const QString& ad) {
        setObjectName(ad);
        if (ad == QLatin1String("frmOdunc")) {
            auto* t = new QTabWidget(this);
            t->setObjectName(QStringLiteral("tabOdunc"));
            t->addTab(new QWidget, QStringLiteral("Ödünç Ver"));
            t->addTab(new QWidget, QStringLiteral("Geri Al"));
        }
    }

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        acilislar().append(acilisKaydi(this, isModal()));
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

// A modeless stand-in: records its opening and stays open.
class SahtePencere : public QWidget {
public:
    explicit SahtePencere(const QString& ad) { setObjectName(ad); }

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        acilislar().append(acilisKaydi(this, false));
    }
};

// Registers a stand-in for every window the commands open (and the two windows of the restart requests).
inline void sahtePencereleriKaydet() {
    QSet<QString> kayitli;
    for (const anapencere::PencereKomutu& k : anapencere::pencereKomutlari()) {
        if (kayitli.contains(k.pencere)) continue;
        kayitli.insert(k.pencere);
        const QString ad = k.pencere;
        if (k.modal)
            core::Pencereler::kaydet(ad, [ad] { return new SahteDialog(ad); });
        else
            core::Pencereler::kaydet(ad, [ad] { return new SahtePencere(ad); });
    }
    for (const char* ad : {"frmBakim", "frmNews"}) {
        const QString a = QString::fromLatin1(ad);
        core::Pencereler::kaydet(a, [a] { return new SahteDialog(a); });
    }
}

class AnaPencereOrtami : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_ev = m_home.filePath(QStringLiteral("ev"));
        anapencere::kurulumHazirla({QStringLiteral("prog"), QStringLiteral("--home"), m_ev});
        // A start with the update check on (the settings table is empty) asks an update site that does not
        // answer, at once; temporary files and the autostart entry of a settings save stay in the test's folder.
        m_eskiOnbellek = qgetenv("XDG_CACHE_HOME");
        m_eskiAyarKlasoru = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("onbellek"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        {
            platform::IniFile ini(core::Installation::settingsPath());
            ASSERT_TRUE(ini.load());
            ini.setValue(QStringLiteral("Kurulum"), QStringLiteral("GuncellemeAdresi"),
                         QStringLiteral("http://127.0.0.1:9/"));
            ini.setValue(QStringLiteral("Kurulum"), QStringLiteral("AgZamanAsimi"), QStringLiteral("1"));
            ASSERT_TRUE(ini.save());
            core::Installation::init(m_ev);
        }
        anapencere::altPanelAdimBeklemesiAyarla(0);
        GelecekPaneli::adimBeklemesiAyarla(0);
        platform::Registry::setStorePath(m_home.filePath(QStringLiteral("Rorovuvav.conf")));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        platform::Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
        core::oturumuBosalt();
        core::Pencereler::sifirla();
        core::Ayarlar::kaynakAyarla(nullptr); // the settings tab of each main window is the source
        acilislar().clear();
        m_ui = std::make_unique<platform::UiKaydedici>();
        m_oncekiBitirici = core::programiHemenBitirAyarla([this] { ++m_bitirmeler; });
        anapencere::yedekRutinleri() = {};
        frmMain::kilitBeklemesiAyarla(300);
    }

    void TearDown() override {
        core::Pencereler::sifirla();
        core::programiHemenBitirAyarla(m_oncekiBitirici);
        anapencere::yedekRutinleri() = {};
        m_ui.reset();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::oturumuBosalt();
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
        platform::Registry::setStorePath(QString());
        core::regKok.clear();
        acilislar().clear();
        anapencere::altPanelAdimBeklemesiAyarla(5);
        GelecekPaneli::adimBeklemesiAyarla(5);
        for (const auto& [ad, eski] :
             {std::pair{"XDG_CACHE_HOME", m_eskiOnbellek}, {"XDG_CONFIG_HOME", m_eskiAyarKlasoru}}) {
            if (eski.isNull())
                qunsetenv(ad);
            else
                qputenv(ad, eski);
        }
    }

    // The installation's database with the current schema, as the start-up makes it.
    void veritabaniHazir() { ASSERT_EQ(anapencere::veritabaniOlustur(), QString()); }

    // Ticks a check box of the main window's settings tab (the settings other windows read).
    static void ayarIsaretle(frmMain* w, const char* kutu, bool isaretli = true) {
        auto* k = w->findChild<QCheckBox*>(QString::fromLatin1(kutu));
        ASSERT_NE(k, nullptr) << kutu;
        k->setChecked(isaretli);
    }

    // A main window as the registry makes it.
    frmMain* anaPencere() {
        if (!core::Pencereler::kayitliMi(QStringLiteral("frmMain"))) anapencere::anaPencereyiKaydet();
        return core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    }

    // Shows the main window with the focus on its page strip, away from the quick-search box.
    static void anaPencereyeOdaklan(frmMain* w) {
        w->show();
        w->activateWindow();
        w->findChild<QTabWidget*>(QStringLiteral("TabMain"))->setFocus();
        QApplication::processEvents();
    }

    // A keystroke in the main window as the keyboard sends it: to the window, which hands it to the control with
    // the focus.
    static void anaPencereTusu(frmMain* w, int tus, Qt::KeyboardModifiers d = Qt::NoModifier) {
        ASSERT_NE(w->windowHandle(), nullptr);
        QTest::keyClick(w->windowHandle(), static_cast<Qt::Key>(tus), d);
    }

    void kullaniciOl(bool yonetici, std::initializer_list<int> slotlar) {
        core::oturumuBosalt();
        core::yoneticiMi = yonetici;
        for (int s : slotlar)
            core::kullaniciYetki[static_cast<size_t>(s)] = true;
    }

    QString ayarAnahtari() const { return core::regKok + QStringLiteral("\\Settings"); }

    QTemporaryDir m_home;
    QString m_ev;
    std::unique_ptr<platform::UiKaydedici> m_ui;
    std::function<void()> m_oncekiBitirici;
    int m_bitirmeler = 0;
    QByteArray m_eskiOnbellek;
    QByteArray m_eskiAyarKlasoru;
};

} // namespace anapencere_test
