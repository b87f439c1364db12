#pragma once
// A home of its own for one test: a temporary folder made into an installation with a database of the program's
// schema and a registry store, the clock fixed when the test asks for it, and helpers that run statements on the
// test's database directly. ortamKaldir() closes the windows and every connection and undoes what ortamKur() set,
// so that no test shares state with another.
//
//     class BenimTestim : public ::testing::Test, protected testdestek::TestOrtami {
//         void SetUp() override { ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30)))); }
//         void TearDown() override { ortamKaldir(); }
//     };
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/pencereler.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/registry/registry.h"

#include <QDateTime>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace testdestek {

class TestOrtami {
protected:
    // Makes the home, its database and its registry store; with a valid saat the clock stands at it.
    void ortamKur(const QDateTime& saat = QDateTime()) {
        ASSERT_TRUE(m_home.isValid());
        core::Installation::init(m_home.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Registry::setStorePath(m_home.filePath(QStringLiteral("Rorovuvav.conf")));
        if (saat.isValid()) platform::Clock::setFixed(saat);
    }
    // Closes the windows and the connections and resets the installation, the clock and the registry.
    void ortamKaldir() {
        core::Pencereler::sifirla();
        core::baglantiKapat(1);
        core::baglantiKapat(2);
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
        platform::Registry::setStorePath(QString());
        core::regKok.clear();
    }

    // Runs a statement on a connection of its own and answers the number of rows it changed.
    static int calistir(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        return cn.execute(sql, degerler);
    }
    // The first column of every row of a query.
    static QVariantList sutun(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, degerler);
        QVariantList sonuc;
        while (!rs.eof()) {
            sonuc << rs.value(0);
            rs.moveNext();
        }
        return sonuc;
    }
    // The first column of the first row of a query (null without rows).
    static QVariant tek(const QString& sql, const QVariantList& degerler = {}) {
        const QVariantList s = sutun(sql, degerler);
        return s.isEmpty() ? QVariant() : s.first();
    }

    // Every row of a query, each as its columns by name.
    static QList<QVariantMap> satirlar(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::Keyset, db::LockType::ReadOnly, degerler);
        QList<QVariantMap> sonuc;
        while (!rs.eof()) {
            QVariantMap m;
            for (int i = 0; i < rs.fieldCount(); ++i)
                m.insert(rs.field(i).name, rs.value(i));
            sonuc << m;
            rs.moveNext();
        }
        return sonuc;
    }

    QTemporaryDir m_home;
};

} // namespace testdestek
