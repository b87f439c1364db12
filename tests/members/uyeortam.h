#pragma once
// A home of its own for each member test: the program's schema, a registry store, a fixed clock, a logged-in
// user, and helpers that add and read uye rows directly.
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/metin.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/registry/registry.h"

#include <QDate>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace uyetest {

// A settings source with every check box unticked except those named.
class TestAyarlari : public core::AyarKaynagi {
public:
    QStringList isaretliler;
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString& kutuAdi) const override { return isaretliler.contains(kutuAdi); }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class UyeOrtami : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        platform::Registry::setStorePath(m_home.filePath(QStringLiteral("Rorovuvav.conf")));
        core::Installation::init(m_home.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        core::kullaniciGorunen = QStringLiteral("Ayşe Yılmaz(ayse)");
        core::yoneticiMi = true;
        core::harfModu = 3;
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
    }
    void TearDown() override {
        core::Pencereler::sifirla();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::baglantiKapat(1);
        core::baglantiKapat(2);
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
        platform::Registry::setStorePath(QString());
        core::kullaniciGorunen.clear();
        core::yoneticiMi = false;
        core::harfModu = 0;
    }

    int calistir(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        return cn.execute(sql, degerler);
    }

    // Adds a member and answers its id.
    qint32 uyeEkle(const QString& numara, const QString& ad = QStringLiteral("Ali"), const QString& tc = QString(),
                   bool arsiv = false, bool silindi = false, const QVariant& bitis = QDate(2025, 6, 30)) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, tckimlik, arsiv, silindi, aktif, bayan, "
                                "bitis, isaretli, profilId) values (?, ?, 'Kaya', '9-A', ?, ?, ?, true, false, ?, "
                                "false, 0)"),
                 {numara, ad, tc, arsiv, silindi, bitis});
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select max(id) as n from uye"), cn);
        return rs.value(QStringLiteral("n")).toInt();
    }

    // The columns of one member row.
    QVariantMap satir(qint32 id) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from uye where id=?"), cn, db::CursorType::Keyset, db::LockType::ReadOnly,
                {id});
        QVariantMap m;
        if (rs.recordCount() == 0) return m;
        for (int i = 0; i < rs.fieldCount(); ++i)
            m.insert(rs.field(i).name, rs.value(i));
        return m;
    }

    int uyeSayisi() {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select id from uye"), cn);
        return rs.recordCount();
    }

    QTemporaryDir m_home;
    TestAyarlari m_ayarlar;
};

} // namespace uyetest
