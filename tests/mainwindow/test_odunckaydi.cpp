// Cancelling a loan of today and undoing a return of today: the boxes, the exact changes to odunc and kodlist,
// the refusals, and failures that leave both tables as they were.
#include "circulation/frmtahsilat.h"
#include "circulation/odunckurallari.h"
#include "circulation/oduncislemleri.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/oturum.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/oduncduzelt.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/uikaydedici.h"
#include "support/pencereyeyaz.h"

#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

using anapencere::OduncSatiri;
using platform::Ui;
using platform::UiKaydedici;

namespace {

const QDate bugun(2024, 3, 15);
const QDate vade(2024, 3, 29);
const QString baslik = QStringLiteral("Tarvex Rorovuvav Zelta");

class GenelGun : public core::AyarKaynagi {
public:
    QString gun = QStringLiteral("14");
    QString gecikme;       // the late fee per day
    QStringList isaretler; // the ticked check boxes
    QString ayarMetni(int i) const override { return i == 5 ? gun : i == 7 ? gecikme : QString(); }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString& ad) const override { return isaretler.contains(ad); }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

// A loan row and its copy as the tables hold them.
struct Durum {
    bool oduncVar;
    QVariant gelecek, alinma;
    bool geldi;
    QString alan;
    bool kopyaOdunc;
    QVariant kopyaGelecek, kopyaSilinme;
    bool operator==(const Durum&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Durum& d) {
    return os << "loan " << d.oduncVar << " gelecek " << d.gelecek.toString().toStdString() << " alinma "
              << d.alinma.toString().toStdString() << " geldi " << d.geldi << " alan " << d.alan.toStdString()
              << " | copy odunc " << d.kopyaOdunc << " gelecek " << d.kopyaGelecek.toString().toStdString()
              << " silinme " << d.kopyaSilinme.toString().toStdString();
}

QVariant gun(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(v.toDateTime().date());
}

class OduncKaydiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        core::Installation::init(m_ev.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Clock::setFixed(QDateTime(bugun, QTime(16, 0)));
        core::kullaniciGorunen = QStringLiteral("Ayşe Yılmaz (ayse)");
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi, silinecek) values "
                                "('101','Ali','Kaya','5A',false,2)"));
        calistir(
            QStringLiteral("insert into kitap (barkod, adi, silindi, silinecek) values ('1001','Simyacı',false,2)"));
        // Copy 1 lent today (loan 1); copy 2 lent and returned today (loan 2, due date kept in silinme);
        // copy 3 returned today and lent again (loans 3 and 4); copy 4 deleted, returned today (loan 5);
        // copy 5 returned today without a remembered due date (loan 6, lent on 10 March).
        kopya(true, vade, {}, false);
        kopya(false, {}, vade, false);
        kopya(true, QDate(2024, 4, 1), vade, false);
        kopya(false, {}, vade, true);
        kopya(false, {}, {}, false);
        odunc(1, bugun, vade, false, {});
        odunc(2, bugun, {}, true, bugun);
        odunc(3, bugun, {}, true, bugun);
        odunc(3, bugun, QDate(2024, 4, 1), false, {});
        odunc(4, bugun, {}, true, bugun);
        odunc(5, QDate(2024, 3, 10), {}, true, bugun);
    }
    void TearDown() override {
        core::Ayarlar::kaynakAyarla(nullptr);
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
        core::kullaniciGorunen.clear();
    }
    void calistir(const QString& sql, const QVariantList& p = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(sql, p);
    }
    void kopya(bool disarida, const QVariant& gelecek, const QVariant& silinme, bool silindi) {
        calistir(QStringLiteral(
                     "insert into kodlist (kitapId, kodnum, odunc, gelecek, silinme, silindi) values (1,'k',?,?,?,?)"),
                 {disarida, gelecek, silinme, silindi});
    }
    void odunc(int kopya, const QVariant& verilis, const QVariant& gelecek, bool geldi, const QVariant& alinma) {
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren, alan) "
                                "values (?,1,?,?,?,?,'Veren','Alan')"),
                 {kopya, verilis, gelecek, geldi, alinma});
    }
    Durum durum(int oduncNo, int kodlistId) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset o;
        o.open(QStringLiteral("select * from odunc where id=") + QString::number(oduncNo), cn);
        db::Recordset k;
        k.open(QStringLiteral("select * from kodlist where id=") + QString::number(kodlistId), cn);
        Durum d{};
        d.oduncVar = !o.eof();
        if (d.oduncVar) {
            d.gelecek = gun(o.value(QStringLiteral("gelecek")));
            d.alinma = gun(o.value(QStringLiteral("alinma")));
            d.geldi = o.value(QStringLiteral("geldi")).toBool();
            d.alan = o.value(QStringLiteral("alan")).toString();
        }
        d.kopyaOdunc = k.value(QStringLiteral("odunc")).toBool();
        d.kopyaGelecek = gun(k.value(QStringLiteral("gelecek")));
        d.kopyaSilinme = gun(k.value(QStringLiteral("silinme")));
        return d;
    }
    int sayi(const QString& sql) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn);
        return rs.value(0).toInt();
    }
    double borc(int uyeId = 1) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select borcu from uye where id=?"), cn, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly, {uyeId});
        return rs.value(0).toDouble();
    }
    // A copy of title 1 lent to the member on 1 February, due on the 15th (29 days late today) or on another day.
    // Answers the copy.
    int gecikmisOdunc(int uyeId = 1, const QDate& gelecek = QDate(2024, 2, 15)) {
        kopya(true, gelecek, {}, false);
        const int k = sayi(QStringLiteral("select max(id) from kodlist"));
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) values "
                                "(?,?,?,?,false,'Veren')"),
                 {k, uyeId, QDate(2024, 2, 1), gelecek});
        return k;
    }
    // Takes the copy back as the loan desk does: the late fee its list shows, unless the fee label of a VIP member
    // carries none, goes onto the member's debt. Answers the loan and the fee charged.
    std::pair<int, double> iadeEt(int k, int uyeId = 1, bool vip = false, const QDate& gelecek = QDate(2024, 2, 15)) {
        const int oduncNo = sayi(QStringLiteral("select id from odunc where geldi=false and kodlistId=") +
                                 QString::number(k));
        const dolasim::GecikmeBedeli liste = dolasim::oduncGecikmeBedeli(k, true, gelecek);
        const double bedel = dolasim::etiketteGecikmesiz(vip) ? 0 : liste.tutar;
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        dolasim::GeriAlma g;
        g.kodlistId = k;
        g.oduncId = oduncNo;
        g.uyeId = uyeId;
        g.gecikmeBedeli = bedel;
        g.alan = QStringLiteral("Ayşe");
        EXPECT_EQ(dolasim::geriAl(cn, g), dolasim::GeriAlmaSonucu::Alindi);
        return {oduncNo, bedel};
    }
    // Books a collection (or, with geri, a plain refund) of the amount for the member in the fee window, typed and
    // confirmed as the user does, through the window.
    void tahsilat(int uyeId, const QString& tutar, bool geri) {
        UiKaydedici ui;
        ui.answerButton(Ui::Yes);
        frmTahsilat w;
        w.knoYaz(uyeId);
        w.kayityukle();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto* kutu = w.findChild<QLineEdit*>(QStringLiteral("txtTahsil"));
        kutu->setFocus();
        QCoreApplication::processEvents(); // entering the box selects its text once the key events are through
        kutu->selectAll();
        QWindow* pencere = w.windowHandle();
        testdestek::pencereyeYaz(pencere, tutar);
        if (geri) QTest::keyClick(pencere, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(pencere, Qt::Key_F5);
        ASSERT_EQ(ui.last().text, QStringLiteral("Tahsilat işlemi başarıyla gerçekleştirildi"));
    }
    double kasaToplami() {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select sum(miktar) from kasa"), cn);
        return rs.value(0).toDouble();
    }
    // Makes every later change of kodlist fail inside the engine.
    void kodlistBozuk() {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER bozuk BEFORE UPDATE ON kodlist BEGIN SELECT RAISE(ABORT, 'kodlist kilitli'); END"));
    }

    QTemporaryDir m_ev;
    GenelGun m_ayarlar;
};

} // namespace

TEST_F(OduncKaydiTest, AnEmptyListHasNothingToCancelOrUndo) {
    UiKaydedici ui;
    int yenilenme = 0;
    EXPECT_FALSE(anapencere::oduncIptalEt(std::nullopt, [&] { ++yenilenme; }));
    EXPECT_FALSE(anapencere::iadeGeriAl(std::nullopt, [&] { ++yenilenme; }));
    ASSERT_EQ(ui.count(), 2);
    for (const Ui::Request& r : ui.requests()) {
        EXPECT_EQ(r.text, QStringLiteral("Geri Alınacak Kayıt Yok"));
        EXPECT_EQ(r.icon, Ui::Icon::Information);
        EXPECT_EQ(r.title, baslik);
    }
    EXPECT_EQ(yenilenme, 0);
}

TEST_F(OduncKaydiTest, CancellingALoanOfTodayLeavesNoTrace) {
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    int mesajlarYenilemede = -1;
    EXPECT_TRUE(anapencere::oduncIptalEt(OduncSatiri{1, 1}, [&] { mesajlarYenilemede = ui.count(); }));
    EXPECT_EQ(durum(1, 1), (Durum{false, {}, {}, false, {}, false, {}, {}}));
    EXPECT_EQ(sayi(QStringLiteral("select count(*) from tbOduncLog")), 0);
    EXPECT_EQ(sayi(QStringLiteral("select silinecek from uye where id=1")), 2);
    EXPECT_EQ(sayi(QStringLiteral("select silinecek from kitap where id=1")), 2);
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.requests()[0].text,
              QStringLiteral("İşlemi geri almak istediğiniz eminmisiniz? Devam ederseniz işlem geri alınacak!"));
    EXPECT_EQ(ui.requests()[0].buttons, Ui::Yes | Ui::No);
    EXPECT_EQ(ui.requests()[0].icon, Ui::Icon::Critical);
    EXPECT_EQ(ui.requests()[1].text, QStringLiteral("Ödünç İşlemi İptal Edilmiştir"));
    EXPECT_EQ(ui.requests()[1].icon, Ui::Icon::Information);
    EXPECT_EQ(mesajlarYenilemede, 2); // the lists are refreshed after the message
}

TEST_F(OduncKaydiTest, CancelRefusalsAndTheNoAnswerChangeNothing) {
    const Durum once1 = durum(1, 1), once2 = durum(2, 2);
    UiKaydedici ui;
    // A loan already taken back.
    EXPECT_FALSE(anapencere::oduncIptalEt(OduncSatiri{2, 2}, {}));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("İptal edilmek istenen kitap geri alınmış. İptal işlemi yapılamaz"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    // No.
    ui.answerButton(Ui::No);
    EXPECT_FALSE(anapencere::oduncIptalEt(OduncSatiri{1, 1}, {}));
    EXPECT_EQ(durum(1, 1), once1);
    EXPECT_EQ(durum(2, 2), once2);
    // A loan row that is gone already: nothing to cancel, the lists are refreshed.
    ui.clear();
    int yenilenme = 0;
    EXPECT_FALSE(anapencere::oduncIptalEt(OduncSatiri{99, 1}, [&] { ++yenilenme; }));
    EXPECT_EQ(ui.last().text, QStringLiteral("Geri Alınacak Kayıt Yok"));
    EXPECT_EQ(yenilenme, 1);
    EXPECT_EQ(durum(1, 1), once1);
}

TEST_F(OduncKaydiTest, AFailingCancelKeepsTheLoanRowAndShowsTheErrorBoxInsteadOfSuccess) {
    const Durum once = durum(1, 1);
    kodlistBozuk();
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    int yenilenme = 0;
    EXPECT_FALSE(anapencere::oduncIptalEt(OduncSatiri{1, 1}, [&] { ++yenilenme; }));
    EXPECT_EQ(durum(1, 1), once);
    EXPECT_EQ(yenilenme, 0);
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:FRMMAIN:Odunc Iptal\r\n")));
}

TEST_F(OduncKaydiTest, UndoingAReturnReopensTheLoanWithTheRememberedDueDate) {
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    int mesajlarYenilemede = -1;
    EXPECT_TRUE(anapencere::iadeGeriAl(OduncSatiri{2, 2}, [&] { mesajlarYenilemede = ui.count(); }));
    EXPECT_EQ(durum(2, 2), (Durum{true, vade, {}, false, QStringLiteral("Geri:Ayşe Yılmaz (ayse)"), true, vade, {}}));
    EXPECT_EQ(mesajlarYenilemede, 1); // refreshed before the closing message
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.last().text,
              QStringLiteral("İşlem Başarı ile İptal edildi.\r\n"
                             "İşlem için Üyeden Gecikme Bedeli Tahsil Etmişseniz\r\n"
                             "Üye İşlemleri-Üye Borcu Tahsilatı Menüsünden Geri Ödeme işlemi yapınız\r\n"
                             "Gecikme Bedeli Tahsil Edilip Edilmediğini\r\n"
                             "Listeler-Kasa Listesi menüsünden görebilirsiniz."));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
}

TEST_F(OduncKaydiTest, WithoutARememberedDueDateTheGeneralLoanDaysCountFromTheLendDate) {
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    ASSERT_TRUE(anapencere::iadeGeriAl(OduncSatiri{6, 5}, {}));
    EXPECT_EQ(durum(6, 5).gelecek, QVariant(QDate(2024, 3, 24)));
    EXPECT_EQ(durum(6, 5).kopyaGelecek, QVariant(QDate(2024, 3, 24)));

    // With the setting empty the due date is the lend date itself.
    calistir(QStringLiteral("update odunc set geldi=true, gelecek=null, alinma=? where id=6"), {bugun});
    calistir(QStringLiteral("update kodlist set odunc=false, gelecek=null, silinme=null where id=5"));
    m_ayarlar.gun.clear();
    ui.answerButton(Ui::Yes);
    ASSERT_TRUE(anapencere::iadeGeriAl(OduncSatiri{6, 5}, {}));
    EXPECT_EQ(durum(6, 5).gelecek, QVariant(QDate(2024, 3, 10)));
}

TEST_F(OduncKaydiTest, UndoRefusalsLeaveTheTablesAsTheyWere) {
    const Durum once3 = durum(3, 3), once5 = durum(5, 4);
    UiKaydedici ui;
    // The copy was lent again after the return.
    EXPECT_FALSE(anapencere::iadeGeriAl(OduncSatiri{3, 3}, {}));
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.last().text,
              QStringLiteral("İşlem Yapmaya Çalıştığınız Başka Bir Üyeye Ödünç Verilmiş. İşlem Geri alınamıyor"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
    // The copy is deleted.
    EXPECT_FALSE(anapencere::iadeGeriAl(OduncSatiri{5, 4}, {}));
    EXPECT_EQ(ui.last().text, QStringLiteral("İşlem Yapmaya Çalıştığınız Kitap Silinmiş. İşlem Geri alınamıyor"));
    // No such copy-and-loan pair.
    EXPECT_FALSE(anapencere::iadeGeriAl(OduncSatiri{2, 3}, {}));
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:FRMMAIN:Geri Al\r\n")));
    // No.
    ui.answerButton(Ui::No);
    EXPECT_FALSE(anapencere::iadeGeriAl(OduncSatiri{2, 2}, {}));
    EXPECT_EQ(ui.count(), 4);
    EXPECT_EQ(durum(3, 3), once3);
    EXPECT_EQ(durum(5, 4), once5);
    EXPECT_FALSE(durum(2, 2).kopyaOdunc);
}

TEST_F(OduncKaydiTest, AFailingUndoKeepsTheReturnAndShowsTheErrorBoxInsteadOfSuccess) {
    const Durum once = durum(2, 2);
    kodlistBozuk();
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    EXPECT_FALSE(anapencere::iadeGeriAl(OduncSatiri{2, 2}, {}));
    EXPECT_EQ(durum(2, 2), once);
    ASSERT_EQ(ui.count(), 2);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:FRMMAIN:Geri Al\r\n")));
}

TEST_F(OduncKaydiTest, TheToolbarsWorkOnTheSelectedRowAndRefreshTheLists) {
    BugunListeleri listeler;
    listeler.Listeler();
    ASSERT_EQ(listeler.adoAlinan().model()->rowCount(), 2); // loans 2 and 6 (copy 3 is out, copy 4 deleted)
    // Pick the returned row of loan 6 and undo it through the toolbar.
    QTableView* izgara = listeler.sayfa(2)->izgara();
    db::Recordset& rs = listeler.adoAlinan().recordset();
    int satir = -1;
    for (int r = 0; r < rs.recordCount(); ++r)
        if (rs.valueAt(r, rs.fieldIndex(QStringLiteral("oduncno"))).toInt() == 6) satir = r;
    ASSERT_GE(satir, 0);
    izgara->setCurrentIndex(izgara->model()->index(satir, 1));
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    listeler.sayfa(2)->toolform()->findChild<QAction*>(QStringLiteral("iptal"))->trigger();
    EXPECT_TRUE(durum(6, 5).kopyaOdunc);
    EXPECT_EQ(listeler.adoAlinan().model()->rowCount(), 1);
}

// A return 29 days late at 1,50 TL a day charges 43,50 TL. Undoing the return takes the fee off the debt only as far
// as the member still owes it: what was collected meanwhile is paid back through the fee window's plain refund, which
// the undo's message asks for and which leaves the debt as it is. So the fee is refunded once, the cash box comes
// back to zero, and taking the book back again charges the fee once.
TEST_F(OduncKaydiTest, UndoingAReturnTakesOffWhatIsStillOwedOfItsFeeSoARefundPaysItBackOnce) {
    m_ayarlar.gecikme = QStringLiteral("1,5");
    m_ayarlar.isaretler << QStringLiteral("chkGecikme");
    struct Durum {
        const char* ne;
        double onceki;      // the debt before the return
        const char* odenen; // collected after the return; null: nothing
        double geriAlininca;
    };
    const Durum durumlar[] = {
        {"fee not paid", 10, nullptr, 10},
        {"fee paid in full", 0, "43,5", 0},
        {"fee paid in part", 0, "20", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, borcu, silindi) values ('8','Can','Er',?,false)"),
                 {d.onceki});
        const int uyeId = sayi(QStringLiteral("select max(id) from uye"));
        const int k = gecikmisOdunc(uyeId);
        const auto [oduncNo, bedel] = iadeEt(k, uyeId);
        ASSERT_DOUBLE_EQ(bedel, 43.5);
        EXPECT_DOUBLE_EQ(borc(uyeId), d.onceki + 43.5);
        if (d.odenen) tahsilat(uyeId, QString::fromUtf8(d.odenen), false);

        UiKaydedici ui;
        ui.answerButton(Ui::Yes);
        ASSERT_TRUE(anapencere::iadeGeriAl(OduncSatiri{oduncNo, k}, {}));
        EXPECT_DOUBLE_EQ(borc(uyeId), d.geriAlininca);
        EXPECT_TRUE(durum(oduncNo, k).kopyaOdunc);
        EXPECT_EQ(durum(oduncNo, k).gelecek, QVariant(QDate(2024, 2, 15)));
        EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("İşlem Başarı ile İptal edildi.\r\nİşlem için Üyeden "
                                                             "Gecikme Bedeli Tahsil Etmişseniz\r\n")));
        // What was collected is paid back: the debt stays, the cash box is back to zero.
        if (d.odenen) tahsilat(uyeId, QString::fromUtf8(d.odenen), true);
        EXPECT_DOUBLE_EQ(borc(uyeId), d.geriAlininca);
        EXPECT_DOUBLE_EQ(kasaToplami(), 0);

        // The book is taken back again: the fee is charged once.
        EXPECT_DOUBLE_EQ(iadeEt(k, uyeId).second, 43.5);
        EXPECT_DOUBLE_EQ(borc(uyeId), d.geriAlininca + 43.5);
    }
}

// The undo of a late return names what to pay back: the part of the fee that the member paid and that did not
// come off the debt. A plain refund of the named sum, typed as the message writes it, leaves the member owing
// nothing of the fee and the cash box holding what the member owed apart from it.
TEST_F(OduncKaydiTest, TheUndoNamesTheSumToPayBackAndRefundingItBalances) {
    m_ayarlar.gecikme = QStringLiteral("1");
    m_ayarlar.isaretler << QStringLiteral("chkGecikme");
    struct Durum {
        const char* ne;
        double onceki;      // the debt before the return; below zero a credit
        int gecikme;        // days late, at 1 TL a day
        const char* odenen; // collected after the return; null: nothing
        double geriAlininca;
        const char* geriOdenecek; // the message's last line; null: the message has none
    };
    const Durum durumlar[] = {
        {"older debt 5, fee 15 paid", 5, 15, "15", 0, "Geri ödenecek tutar: 10,00 TL"},
        {"fee 10, 4 paid", 0, 10, "4", 0, "Geri ödenecek tutar: 4,00 TL"},
        {"fee 10 paid in full", 0, 10, "10", 0, "Geri ödenecek tutar: 10,00 TL"},
        {"fee 10 not paid", 0, 10, nullptr, 0, "Geri ödenecek tutar: 0,00 TL"},
        {"credit 3, fee 10 not paid", -3, 10, nullptr, 0, "Geri ödenecek tutar: 3,00 TL"},
        {"older debt 5, fee 15, 4 paid", 5, 15, "4", 1, "Geri ödenecek tutar: 0,00 TL"},
        {"returned on time", 5, 0, nullptr, 5, nullptr},
    };
    const QString besSatir = QStringLiteral("İşlem Başarı ile İptal edildi.\r\n"
                                            "İşlem için Üyeden Gecikme Bedeli Tahsil Etmişseniz\r\n"
                                            "Üye İşlemleri-Üye Borcu Tahsilatı Menüsünden Geri Ödeme işlemi yapınız\r\n"
                                            "Gecikme Bedeli Tahsil Edilip Edilmediğini\r\n"
                                            "Listeler-Kasa Listesi menüsünden görebilirsiniz.");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        calistir(QStringLiteral("delete from kasa"));
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, borcu, silindi) values ('9','Can','Er',?,false)"),
                 {d.onceki});
        const int uyeId = sayi(QStringLiteral("select max(id) from uye"));
        const QDate gelecek = bugun.addDays(-d.gecikme);
        const int k = gecikmisOdunc(uyeId, gelecek);
        const auto [oduncNo, bedel] = iadeEt(k, uyeId, false, gelecek);
        ASSERT_DOUBLE_EQ(bedel, d.gecikme);
        if (d.odenen) tahsilat(uyeId, QString::fromUtf8(d.odenen), false);

        UiKaydedici ui;
        ui.answerButton(Ui::Yes);
        ASSERT_TRUE(anapencere::iadeGeriAl(OduncSatiri{oduncNo, k}, {}));
        EXPECT_DOUBLE_EQ(borc(uyeId), d.geriAlininca);
        const QString mesaj = ui.last().text;
        if (!d.geriOdenecek) {
            EXPECT_EQ(mesaj, besSatir);
            continue;
        }
        ASSERT_EQ(mesaj, besSatir + QStringLiteral("\r\n") + QString::fromUtf8(d.geriOdenecek));

        // The librarian refunds the named sum as written ("10,00"), unless it is nothing.
        const QString tutar = mesaj.section(QStringLiteral(": "), -1).chopped(3);
        if (tutar != QStringLiteral("0,00")) tahsilat(uyeId, tutar, true);
        EXPECT_DOUBLE_EQ(borc(uyeId) + kasaToplami(), d.onceki);
        EXPECT_DOUBLE_EQ(borc(uyeId), d.geriAlininca);
    }
}

// The fee taken off is the one the return charged, under the member's fee rules: a profile's rate, the general
// rate for a VIP member under the VIP rules, nothing where the desk charged nothing.
TEST_F(OduncKaydiTest, TheUndoTakesOffWhatTheReturnChargedUnderTheMembersFeeRules) {
    calistir(QStringLiteral("insert into uyeprofil (profil, gun, gecikme, sayi, silindi) values ('Öğretmen',30,2,5,false)"));
    struct Durum {
        const char* ne;
        bool vip;
        QStringList isaretler;
        double bedel;
    };
    const Durum durumlar[] = {
        {"profile rate", false, {QStringLiteral("chkGecikme")}, 58},
        {"VIP rules: general rate", true, {QStringLiteral("chkGecikme"), QStringLiteral("chkVipProfil")}, 43.5},
        {"VIP without fee, list and label", true,
         {QStringLiteral("chkGecikme"), QStringLiteral("chkVipProfil"), QStringLiteral("ChkVIP(0)")}, 0},
        {"VIP without fee, label only", true, {QStringLiteral("chkGecikme"), QStringLiteral("ChkVIP(0)")}, 0},
        {"late fees off", false, {}, 0},
    };
    m_ayarlar.gecikme = QStringLiteral("1,5");
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    for (const Durum& d : durumlar) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, profilId, vip, borcu, silindi) values "
                                "('7','Can','Er',1,?,5,false)"),
                 {d.vip});
        const int uyeId = sayi(QStringLiteral("select max(id) from uye"));
        m_ayarlar.isaretler = d.isaretler;
        const int k = gecikmisOdunc(uyeId);
        const auto [oduncNo, bedel] = iadeEt(k, uyeId, d.vip);
        EXPECT_DOUBLE_EQ(bedel, d.bedel) << d.ne;
        EXPECT_DOUBLE_EQ(borc(uyeId), 5 + d.bedel) << d.ne;
        ASSERT_TRUE(anapencere::iadeGeriAl(OduncSatiri{oduncNo, k}, {})) << d.ne;
        EXPECT_DOUBLE_EQ(borc(uyeId), 5) << d.ne;
        EXPECT_DOUBLE_EQ(borc(1), 0) << d.ne;
    }
}

// The debt's write belongs to the undo: when it fails, the loan and the copy stay returned.
TEST_F(OduncKaydiTest, AFailingDebtWriteLeavesTheReturnAsItWas) {
    m_ayarlar.gecikme = QStringLiteral("1,5");
    m_ayarlar.isaretler << QStringLiteral("chkGecikme");
    const int k = gecikmisOdunc();
    const int oduncNo = iadeEt(k).first;
    const Durum once = durum(oduncNo, k);
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER bozuk BEFORE UPDATE ON uye BEGIN SELECT RAISE(ABORT, 'uye kilitli'); END"));
    }
    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    EXPECT_FALSE(anapencere::iadeGeriAl(OduncSatiri{oduncNo, k}, {}));
    EXPECT_EQ(durum(oduncNo, k), once);
    EXPECT_DOUBLE_EQ(borc(), 43.5);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:FRMMAIN:Geri Al\r\n")));
}
