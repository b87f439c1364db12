// Database maintenance: the backup first, the purge per ticked box behind its marker rows, the compaction, and
// what stays when the backup or the compaction fails.
#include "backup/bakim.h"
#include "backup/frmbakim.h"
#include "backup/yedekpencereleri.h"
#include "core/pencereler.h"
#include "platform/db/connection.h"
#include "yedek_ortam.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace yedek_test;

namespace {

// Each test gets frmBakim from core::Pencereler after SetUp registers the backup windows and
// inserts the three rows per table. The helpers read the silen column, count the pre-maintenance
// archives and run the window with two boxes set.
class Bakim : public YedekOrtami {
protected:
    void SetUp() override {
        YedekOrtami::SetUp();
        yedek::yedekPencereleriniKaydet();
        // In each table: a live row, a deleted row with its deleter, a deleted row whose silen is Null.
        for (const char* tablo : {"kitap", "kodlist", "uye"}) {
            const QString t = QString::fromLatin1(tablo);
            calistir(QStringLiteral("insert into ") + t + QStringLiteral(" (silindi,silen) values (false,'canli')"));
            calistir(QStringLiteral("insert into ") + t + QStringLiteral(" (silindi,silen) values (true,'Ali')"));
            calistir(QStringLiteral("insert into ") + t + QStringLiteral(" (silindi,silen) values (true,null)"));
        }
    }
    frmBakim* pencere() { return core::Pencereler::pencere<frmBakim>(QStringLiteral("frmBakim")); }
    // The silen texts of a table by id ("<null>" for Null).
    static QStringList silenler(const char* tablo) {
        // The rows are ordered by id, so the inserted rows and the marker rows appear in insertion
        // order.
        QStringList l;
        for (const QVariant& v : sutun(QStringLiteral("select silen from ") + QString::fromLatin1(tablo) +
                                       QStringLiteral(" order by id")))
            l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        return l;
    }
    static QStringList bakimOncesiArsivleri() {
        QStringList l;
        // Finds every BakımOncesiYedek.zip under the home folder at any depth; each successful
        // backup adds one.
        QDirIterator it(core::Installation::homeDir(), {QStringLiteral("BakımOncesiYedek.zip")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            l << it.next();
        return l;
    }
    void calistirPencere(frmBakim* w, bool kitap, bool uye) {
        w->findChild<QCheckBox*>(QStringLiteral("chkTemizleKitap"))->setChecked(kitap);
        w->findChild<QCheckBox*>(QStringLiteral("chkTemizleUye"))->setChecked(uye);
        w->Command1_Click();
    }
};

} // namespace

TEST_F(Bakim, EachTickedBoxPurgesBehindItsMarkerAfterTheBackup) {
    const QString m = yedek::bakimIsareti;
    // After a purge a table keeps its live row and the row with Null silen, loses the row deleted
    // by Ali, and gains one marker row at the end.
    const QStringList dokunulmamis = {"canli", "Ali", "<null>"};
    const QStringList temizlenmis = {"canli", "<null>", m};
    struct Durum {
        bool kitap, uye;
        QStringList kitaplar, kopyalar, uyeler;
    };
    // The cases run in order on the same tables, so each case's expectations start from the one
    // before. The kitap box purges kitap and kodlist and the uye box only uye. In the last case
    // every table, with nothing left to drop, still gains a second marker.
    const Durum durumlar[] = {
        {false, false, dokunulmamis, dokunulmamis, dokunulmamis},
        {true, false, temizlenmis, temizlenmis, dokunulmamis},
        {false, true, temizlenmis, temizlenmis, temizlenmis},
        {true, true, temizlenmis + QStringList{m}, temizlenmis + QStringList{m}, temizlenmis + QStringList{m}},
    };
    frmBakim* w = pencere();
    w->show();
    int arsivler = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("kitap %1, uye %2").arg(d.kitap).arg(d.uye).toStdString());
        // Both counters are zeroed so the checks below prove that this run set them to bugun().
        sayiYaz("Day", 0);
        sayiYaz("Repair", 0);
        calistirPencere(w, d.kitap, d.uye);
        EXPECT_EQ(silenler("kitap"), d.kitaplar);
        EXPECT_EQ(silenler("kodlist"), d.kopyalar);
        EXPECT_EQ(silenler("uye"), d.uyeler);
        EXPECT_EQ(sayi("Day"), bugun());
        EXPECT_EQ(sayi("Repair"), bugun());
        // Each run adds one pre-maintenance archive, whether or not it purges.
        EXPECT_EQ(bakimOncesiArsivleri().size(), ++arsivler);
        EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lblYedekBilgi"))->text().endsWith(
            QStringLiteral(" klasörüne başarıyla yedeklendi")));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblBakimBilgi"))->text(),
                  QStringLiteral("Veritabanına Bakım ve Onarımı tamamlandı."));
        EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
        // A successful run shows no dialog; on failure the last dialog's text is printed.
        EXPECT_EQ(m_ui->count(), 0) << m_ui->last().text.toStdString();
        db::Connection::checkFile(core::Installation::databasePath(), core::Installation::databasePassword());
        platform::Clock::setFixed(platform::Clock::now().addSecs(1)); // a folder of its own per run
    }
    // The marker rows are deleted rows: the purged rows are gone from the backup taken before them.
    EXPECT_FALSE(QFileInfo::exists(veri() + u'/' + yedek::sikistirmaDosyasi));
}

TEST_F(Bakim, AFailedBackupAndNoLeaveEverything) {
    // The pre-maintenance folder cannot be made: a file stands under its name.
    yaz(ev() + QStringLiteral("/Tarvx Rorovuvav Bakım Öncesi Yedek_06_05_2024-09_30_00"), "engel");
    db::Connection::closeAll();
    const QByteArray once = oku(core::Installation::databasePath());
    frmBakim* w = pencere();
    w->show();
    // The answers are used in order: Ok for the failure notice, then No for the question whether
    // to go on.
    m_ui->answerButton(platform::Ui::Ok).answerButton(platform::Ui::No);
    calistirPencere(w, true, true);
    // With No nothing changes: no purge, the file stays byte-identical, neither counter is set,
    // and both buttons are enabled again.
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Bakım ve Onarım"));
    EXPECT_EQ(silenler("kitap"), QStringList({"canli", "Ali", "<null>"}));
    EXPECT_EQ(silenler("uye"), QStringList({"canli", "Ali", "<null>"}));
    db::Connection::closeAll();
    EXPECT_EQ(oku(core::Installation::databasePath()), once);
    EXPECT_EQ(sayi("Day"), 0);
    EXPECT_EQ(sayi("Repair"), 0);
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("btniptal"))->isEnabled());

    // Yes goes on without a backup: purge and compaction, "Repair" but not "Day".
    m_ui->clear();
    m_ui->answerButton(platform::Ui::Ok).answerButton(platform::Ui::Yes);
    // Only the kitap box is set; the backup fails again because the blocking file is still there.
    calistirPencere(w, true, false);
    // The first half purged nothing, so kitap holds just one marker.
    EXPECT_EQ(silenler("kitap"), QStringList({"canli", "<null>", yedek::bakimIsareti}));
    EXPECT_EQ(sayi("Day"), 0);
    EXPECT_EQ(sayi("Repair"), bugun());
}

TEST_F(Bakim, AFailedCompactionLeavesTheDatabaseByteIdentical) {
    // A leftover that cannot be removed stands under the compaction's name.
    yaz(veri() + u'/' + yedek::sikistirmaDosyasi + QStringLiteral("/engel"), "x");
    db::Connection::closeAll();
    const QByteArray once = oku(core::Installation::databasePath());
    frmBakim* w = pencere();
    w->show();
    calistirPencere(w, false, false);
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(m_ui->last().text.startsWith(QStringLiteral("Hata Kodu:Bakim001")));
    db::Connection::closeAll();
    EXPECT_EQ(oku(core::Installation::databasePath()), once);
    // Repair is written only after a successful compaction, while Day comes from the backup that
    // ran before it.
    EXPECT_EQ(sayi("Repair"), 0);
    EXPECT_EQ(sayi("Day"), bugun()) << "the backup itself was made";
}

TEST_F(Bakim, EscAndF10DoNothingWhileARunIsUnderWayAndEscEndsTheProgramOtherwise) {
    frmBakim* w = pencere();
    w->show();
    auto* baslat = w->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* kapat = w->findChild<QPushButton*>(QStringLiteral("btniptal"));
    // Both buttons disabled stand for a run in progress, the state in which Esc and F10 are
    // ignored.
    baslat->setEnabled(false);
    kapat->setEnabled(false);
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_F10);
    // Neither key ends the program, hides the window or runs the maintenance.
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(sayi("Repair"), 0);
    baslat->setEnabled(true);
    kapat->setEnabled(true);

    // A screenshot is saved only when the environment variable names a folder.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/frmBakim.png")));
    }
    // With the buttons enabled again, Esc ends the program once and hides the window.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(m_bitirmeler, 1);
    EXPECT_FALSE(w->isVisible());
}
