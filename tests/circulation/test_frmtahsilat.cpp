// Fee collection window: loading a member, collections and refunds booked into kasa with the member's new debt,
// refused amounts, the re-activation offer, a failing write leaving every table as it was, the refund box and
// the keys, and the finder reached from the window.
#include "circulation/frmtahsilat.h"
#include "circulation/masakurallari.h"
#include "circulation/oduncislemleri.h"
#include "circulation/odunckurallari.h"
#include "core/frmara.h"
#include "core/md5.h"
#include "core/pencereler.h"
#include "dolasimtesti.h"
#include "platform/registry/registry.h"
#include "platform/ui/uikaydedici.h"
#include "support/pencereyeyaz.h"
#include "support/sekmezinciri.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using platform::Ui;
using platform::UiKaydedici;

namespace {

const QString crlf = QStringLiteral("\r\n");

// Builds on the circulation test base, which supplies the connection cn, the settings m_ayarlar
// and the row helpers (uyeEkle, satir, sonId, durum, tetikleyici). SetUp and TearDown give each
// test its own registry file, user and window registry.
class FrmTahsilatTest : public dolasimtest::DolasimTesti {
protected:
    void SetUp() override {
        DolasimTesti::SetUp();
        // Points the registry at a file in this test's home folder, so settings the window writes
        // cannot carry over into another test. TearDown sets the path back to empty.
        platform::Registry::setStorePath(m_ev.filePath(QStringLiteral("Rorovuvav.conf")));
        // kullaniciIsim is what lblTahsildar shows. kullaniciGorunen is what lands in
        // kasa.tahsileden and in the "Sn." greeting of the confirmation question.
        core::kullaniciIsim = QStringLiteral("Kasa Memuru");
        core::kullaniciGorunen = QStringLiteral("Kasa (kasa)");
        core::kullaniciYetki[1] = true;
        // The factory runs on the first request. Later pencere() calls in the same test reach the
        // same window, which is why the helpers can look controls up again after yukle.
        core::Pencereler::kaydet(QStringLiteral("frmTahsilat"), [] { return new frmTahsilat; });
        // The finder must be registered, because both F3 and F5 with no member loaded open frmAra.
        core::aramaPenceresiniKaydet();
    }
    void TearDown() override {
        // Dropping the registered windows makes the next test build a new frmTahsilat rather than
        // inherit this one's state.
        core::Pencereler::sifirla();
        core::kullaniciIsim.clear();
        core::kullaniciGorunen.clear();
        platform::Registry::setStorePath(QString());
        DolasimTesti::TearDown();
    }

    frmTahsilat* pencere() { return core::Pencereler::pencere<frmTahsilat>(QStringLiteral("frmTahsilat")); }
    // Looks a child up by its object name. The result is dereferenced without a check, so the
    // names used in these tests must match the window's object names exactly.
    template <typename T> T* kontrol(const char* ad) { return pencere()->findChild<T*>(QString::fromLatin1(ad)); }
    QString etiket(const char* ad) { return kontrol<QLabel>(ad)->text(); }
    QAction* dugme(const char* anahtar) {
        // Actions are looked up only inside the toolbar named "bar", by their object name, such as
        // "tahsilat".
        return kontrol<QToolBar>("bar")->findChild<QAction*>(QString::fromLatin1(anahtar));
    }

    // Loads a member as the desk and the finder do, and shows the window.
    frmTahsilat* yukle(qint32 uye) {
        // kayityukle reads the number that knoYaz stored, so the two calls must come in this
        // order. Showing the window last matches how the desk and the finder hand a member over.
        frmTahsilat* w = pencere();
        w->knoYaz(uye);
        w->kayityukle();
        w->show();
        return w;
    }
    // Types the amount, sets the refund boxes and presses F5.
    void tahsilEt(frmTahsilat* w, const QString& tutar, bool geri = false, bool ekle = false) {
        // The boxes are set through setChecked, and their toggle handling still runs. In the
        // booking table, a refund turns the description into "Geri Ödeme" before the cash row is
        // written.
        kontrol<QLineEdit>("txtTahsil")->setText(tutar);
        kontrol<QCheckBox>("chkGeri")->setChecked(geri);
        kontrol<QCheckBox>("chkBorcEkle")->setChecked(ekle);
        QTest::keyClick(w, Qt::Key_F5);
    }
    qint32 borcluUye(double borc, bool aktif = true, bool bloke = false) {
        // Every member made here has the number "42", which the finder test later reads back from
        // lblNumara. The state columns are updated afterwards, so callers can build passive or
        // blocked members.
        const qint32 uye = uyeEkle(QStringLiteral("42"), 0, false, borc);
        cn.execute(QStringLiteral("update uye set aktif=?, bloke=? where id=?"), {aktif, bloke, uye});
        return uye;
    }
    // Counts every kasa row. Each accepted booking adds exactly one row, so the count checks both
    // missing writes and extra writes.
    int kasaSayisi() {
        db::Recordset rs;
        rs.open(QStringLiteral("select count(*) as n from kasa"), cn);
        return rs.value(QStringLiteral("n")).toInt();
    }

    // borcYok picks the wording used when the member owes nothing. For example, soru(true) ends
    // "...Üyenin Borcu bulunmuyor yinede işlemi onaylıyor musunuz?", while soru(false) ends
    // "...İşlemi onaylıyor musunuz?".
    static QString soru(bool borcYok) {
        return QStringLiteral("Sn.Kasa (kasa)") + crlf +
               QStringLiteral("Tahsilat işlemi sizin adınıza gerçekleştirilecek") + crlf +
               (borcYok ? QStringLiteral("Üyenin Borcu bulunmuyor yinede işlemi") : QStringLiteral("İşlemi")) +
               QStringLiteral(" onaylıyor musunuz?");
    }
    static QString teklif() {
        return QStringLiteral("Üye Pasif veya Bloke durumda. Borcu nedeniyle pasif veya bloke olmuş olabilir.") + crlf +
               QStringLiteral("Üyenin borcu bloke sınırının altına düştü.") + crlf +
               QStringLiteral("Üyeyi Şimdi Aktif hale getirmek istiyormusunuz?");
    }
    // The same critical text is expected for an unknown member on load and for a failed write
    // during booking.
    static QString hataMetni() {
        return QStringLiteral("Hata Kodu:T001") + crlf +
               QStringLiteral("Beklenmeyen bir hata oluştu. Hata oluşumu devam ederse") + crlf +
               QStringLiteral("Lütfen Program Yapımcınızla görüşünüz");
    }
};

} // namespace

TEST_F(FrmTahsilatTest, LoadingShowsTheMemberItsDebtAndPhoto) {
    UiKaydedici ui;
    // " Ali " is stored with spaces to show that loading trims the first name.
    const qint32 uye = borcluUye(1234.5);
    cn.execute(QStringLiteral("update uye set ad=' Ali ', soyadi='Kaya', sinif='5-A', numara='77' where id=?"), {uye});
    QImage foto(30, 40, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    // The photo is found under photoDir by the md5 of the member id written in decimal, plus
    // ".jpg". The test saves a JPEG there so that loading picks it up.
    const QString fotoYolu =
        QDir(core::Installation::photoDir()).filePath(core::md5(QString::number(uye)) + QStringLiteral(".jpg"));
    ASSERT_TRUE(foto.save(fotoYolu, "JPG"));

    frmTahsilat* w = yukle(uye);
    // An ordinary member with a debt loads without any message box.
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(w->kno, uye);
    EXPECT_EQ(etiket("lblAdi"), QStringLiteral("Ali"));
    EXPECT_EQ(etiket("lblSoyadi"), QStringLiteral("Kaya"));
    EXPECT_EQ(etiket("lblSinif"), QStringLiteral("5-A"));
    EXPECT_EQ(etiket("lblNumara"), QStringLiteral("77"));
    // "##0.00 TL": no thousands separator.
    EXPECT_EQ(etiket("lblBorc"), QStringLiteral("1234,50 TL"));
    // The label formats the debt with two decimals, while its Tag and the amount box keep the
    // plain value "1234,5" with no trailing zero.
    EXPECT_EQ(kontrol<QLabel>("lblBorc")->property("Tag").toString(), QStringLiteral("1234,5"));
    EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QStringLiteral("1234,5"));
    EXPECT_EQ(etiket("lblTahsildar"), QStringLiteral("Kasa Memuru"));
    EXPECT_EQ(kontrol<QPlainTextEdit>("txtAciklama")->toPlainText(), QStringLiteral("Gecikme Bedeli Tahsilatı\n"));
    EXPECT_FALSE(kontrol<QLabel>("imgFoto")->pixmap().isNull());
    EXPECT_EQ(kontrol<QLabel>("imgFoto")->property("Tag").toString(), fotoYolu);

    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    // A screenshot is saved only when the environment variable names a folder. The test waits for
    // the window to be exposed so that grab() has painted pixels.
    if (!klasor.isEmpty()) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QDir().mkpath(klasor);
        EXPECT_TRUE(w->grab().save(QDir(klasor).filePath(QStringLiteral("frmTahsilat.png"))));
    }

    // A VIP member without a photo: the warning, and the photo of the one before is gone.
    const qint32 vip = uyeEkle(QStringLiteral("43"), 0, true, 0.0);
    yukle(vip);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_EQ(ui.last().text, QStringLiteral("Seçmiş olduğunuz üye VIP ayrıcalıklarına sahiptir.") + crlf +
                                  QStringLiteral("Gecikme bedeli uygulanamaz.Ancak geriye dönük borçlar tahsil "
                                                 "edilebilir"));
    EXPECT_EQ(etiket("lblBorc"), QStringLiteral("0,00 TL"));
    // The amount box takes the debt as "0", unformatted, unlike lblBorc's "0,00 TL".
    EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QStringLiteral("0"));
    EXPECT_TRUE(kontrol<QLabel>("imgFoto")->pixmap().isNull());

    // No such member: the error box, and the window keeps what it showed.
    ui.clear();
    // Id 9999 was never inserted. The load fails with the generic error, and lblNumara still shows
    // the VIP member's "43".
    yukle(9999);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    EXPECT_EQ(ui.last().text, hataMetni());
    EXPECT_EQ(etiket("lblNumara"), QStringLiteral("43"));
}

TEST_F(FrmTahsilatTest, BookingWritesTheCashRowAndTheNewDebt) {
    struct Durum {
        const char* ad;
        double borc;
        const char* tutar;
        bool geri, ekle;
        double miktar;
        double yeniBorc;
        const char* bilgi;
    };
    // Worked rows: 12.5 − 5.25 leaves 7.25. "1.234,50" reads as 1234.5 because the dot groups
    // thousands, so 2000 − 1234.5 = 765.5. With no debt, collecting 3 leaves a credit of −3. A
    // refund writes −4 and leaves the debt at 10 unless it is added, in which case the debt
    // becomes 14.
    const Durum durumlar[] = {
        {"whole debt", 12.5, "12,5", false, false, 12.5, 0, "Ayşe Yılmaz Gecikme Bedeli Tahsilatı\n"},
        {"part of the debt", 12.5, "5,25", false, false, 5.25, 7.25, "Ayşe Yılmaz Gecikme Bedeli Tahsilatı\n"},
        {"grouped amount", 2000, "1.234,50", false, false, 1234.5, 765.5, "Ayşe Yılmaz Gecikme Bedeli Tahsilatı\n"},
        {"no debt", 0, "3", false, false, 3, -3, "Ayşe Yılmaz Gecikme Bedeli Tahsilatı\n"},
        {"plain refund", 10, "4", true, false, -4, 10, "Ayşe Yılmaz Geri Ödeme"},
        {"refund added to the debt", 10, "4", true, true, -4, 14,
         "Ayşe Yılmaz Geri Ödeme- Geri ödenen tutar Üye Borcuna Eklendi"},
    };
    for (const Durum& d : durumlar) {
        UiKaydedici ui;
        const qint32 uye = borcluUye(d.borc);
        frmTahsilat* w = yukle(uye);
        // The description is reset before each case. The window shown on the earlier iteration may
        // still carry the text a previous refund produced.
        kontrol<QPlainTextEdit>("txtAciklama")->setPlainText(QStringLiteral("Gecikme Bedeli Tahsilatı\n"));
        tahsilEt(w, QString::fromUtf8(d.tutar), d.geri, d.ekle);

        // Exactly two boxes appear: the confirmation question, answered by the recorder's default,
        // and then the success box.
        ASSERT_EQ(ui.count(), 2) << d.ad;
        const Ui::Request& onay = ui.requests()[0];
        EXPECT_EQ(onay.title, QStringLiteral("Tahsilat")) << d.ad;
        // The "no debt" wording is expected only for the case whose starting debt is 0.
        EXPECT_EQ(onay.text, soru(d.borc == 0)) << d.ad;
        EXPECT_EQ(onay.icon, Ui::Icon::Question) << d.ad;
        EXPECT_EQ(onay.buttons, Ui::Buttons(Ui::Yes | Ui::No)) << d.ad;
        const Ui::Request& basari = ui.requests()[1];
        EXPECT_EQ(basari.title, QStringLiteral("Tahsilat")) << d.ad;
        EXPECT_EQ(basari.text, QStringLiteral("Tahsilat işlemi başarıyla gerçekleştirildi")) << d.ad;
        EXPECT_EQ(basari.icon, Ui::Icon::Information) << d.ad;

        // sonId gives the newest kasa row, which is the one this case just wrote.
        const auto k = satir("kasa", sonId("kasa"));
        EXPECT_DOUBLE_EQ(k.value("miktar").toDouble(), d.miktar) << d.ad;
        EXPECT_EQ(k.value("girdi").toString(), QStringLiteral("Girdi")) << d.ad;
        EXPECT_EQ(k.value("tahsileden").toString(), QStringLiteral("Kasa (kasa)")) << d.ad;
        // Only the day of tarih is compared, so the time the row was written does not matter.
        EXPECT_EQ(gunu(k.value("tarih")), dolasimtest::bugun()) << d.ad;
        EXPECT_EQ(k.value("bilgi").toString(), QString::fromUtf8(d.bilgi)) << d.ad;
        EXPECT_DOUBLE_EQ(satir("uye", uye).value("borcu").toDouble(), d.yeniBorc) << d.ad;

        // The window stays open, empty, ready for the next member; the refund boxes keep their state.
        EXPECT_TRUE(w->isVisible()) << d.ad;
        // After a success the member is unloaded and the fields are emptied, but chkGeri is not
        // reset.
        EXPECT_EQ(w->kno, 0) << d.ad;
        EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QString()) << d.ad;
        EXPECT_EQ(etiket("lblAdi"), QString()) << d.ad;
        EXPECT_EQ(etiket("lblBorc"), QString()) << d.ad;
        EXPECT_EQ(kontrol<QCheckBox>("chkGeri")->isChecked(), d.geri) << d.ad;
        // Closing the window resets the refund box and the description, as the Esc case shows, so
        // every row starts from the window's first state.
        w->reject();
    }
    // One cash row per case, and no more.
    EXPECT_EQ(kasaSayisi(), int(std::size(durumlar)));
}

// A member with a credit loads the amount as "-10". A refund pays money out whatever sign the amount has: the cash
// row is -10 and, added to the debt, the credit is used up; a collection keeps the amount as typed. Keys as the user
// presses them, through the window.
TEST_F(FrmTahsilatTest, ARefundOfACreditPaysMoneyOut) {
    struct Durum {
        const char* ad;
        bool geri, ekle;
        const char* tutar; // typed over the loaded amount; null keeps it
        double miktar, yeniBorc;
    };
    const Durum durumlar[] = {
        {"plain refund of the loaded amount", true, false, nullptr, -10, -10},
        {"refund of the loaded amount added to the debt", true, true, nullptr, -10, 0},
        {"refund of a typed size added to the debt", true, true, "10", -10, 0},
        {"collection of the loaded amount", false, false, nullptr, -10, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        UiKaydedici ui;
        const qint32 uye = borcluUye(-10);
        frmTahsilat* w = yukle(uye);
        // The shortcuts and pencereyeYaz go to the active window, so the test waits until the
        // window really is active.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto* tutar = kontrol<QLineEdit>("txtTahsil");
        EXPECT_EQ(tutar->text(), QStringLiteral("-10"));
        tutar->setFocus();
        QCoreApplication::processEvents(); // entering the box selects its text once the key events are through
        QWindow* pencere = w->windowHandle();
        if (d.tutar) {
            // Selecting everything makes the typed "10" replace the loaded "-10" instead of being
            // appended to it.
            tutar->selectAll();
            // Types the text as real key events on the native window, as a user would.
            testdestek::pencereyeYaz(pencere, QString::fromUtf8(d.tutar));
        }
        // Ctrl+T must come before Ctrl+G, because Ctrl+G does nothing while chkBorcEkle is hidden.
        if (d.geri) QTest::keyClick(pencere, Qt::Key_T, Qt::ControlModifier);
        if (d.ekle) QTest::keyClick(pencere, Qt::Key_G, Qt::ControlModifier);
        // Stops the case before F5 if a shortcut did not reach its box.
        ASSERT_EQ(kontrol<QCheckBox>("chkGeri")->isChecked(), d.geri);
        ASSERT_EQ(kontrol<QCheckBox>("chkBorcEkle")->isChecked(), d.ekle);
        QTest::keyClick(pencere, Qt::Key_F5);

        // On a failure, prints the last box's text so that an unexpected warning can be seen.
        ASSERT_EQ(ui.count(), 2) << ui.last().text.toStdString();
        EXPECT_EQ(ui.last().text, QStringLiteral("Tahsilat işlemi başarıyla gerçekleştirildi"));
        EXPECT_DOUBLE_EQ(satir("kasa", sonId("kasa")).value("miktar").toDouble(), d.miktar);
        EXPECT_DOUBLE_EQ(satir("uye", uye).value("borcu").toDouble(), d.yeniBorc);
        w->reject();
    }
}

TEST_F(FrmTahsilatTest, LateFeesAtRatesThatAreNotExactInBinaryStayMoneyInTheDebtAndTheAmountBox) {
    // A return charges the fee the desk's list carries; the debt written and the amount box show the money, and
    // collecting the box's amount clears the debt to exactly 0.
    m_ayarlar.isaretle("chkGecikme", true);
    struct Durum {
        const char* oran;
        int gun;
        double bedel;
        const char* kutu;
    };
    const Durum durumlar[] = {
        {"0,1", 1, 0.1, "0,1"},    {"0,1", 3, 0.3, "0,3"},    {"0,1", 7, 0.7, "0,7"},
        {"0,15", 3, 0.45, "0,45"}, {"0,15", 7, 1.05, "1,05"}, {"0,15", 11, 1.65, "1,65"},
        {"1,2", 3, 3.6, "3,6"},    {"1,2", 7, 8.4, "8,4"},    {"1,2", 13, 15.6, "15,6"},
    };
    // One book, with a new copy and a new member for each case, so one case's loans cannot add to
    // another's fee.
    const qint32 kitap = kitapEkle(QStringLiteral("0000000000001"));
    int i = 0;
    for (const Durum& d : durumlar) {
        const QString ad = QStringLiteral("%1 TL x %2").arg(QString::fromUtf8(d.oran)).arg(d.gun);
        // The rate text that this test varies for each case, in the desk's decimal-comma form.
        m_ayarlar.metin[7] = QString::fromUtf8(d.oran);
        // The debt starts as NULL rather than 0.
        const qint32 uye = uyeEkle(QString::number(++i), 0, false, QVariant());
        const qint32 kopya = kopyaEkle(kitap, QString::number(i));
        // The due date lies gun days before today, so the loan is overdue by gun days.
        const QDate gelecek = dolasimtest::bugun().addDays(-d.gun);
        const qint32 odunc = oduncEkle(kopya, uye, gelecek);

        const dolasim::GecikmeBedeli bedel = dolasim::oduncGecikmeBedeli(kopya, true, gelecek);
        // Exact equality, not EXPECT_DOUBLE_EQ: the fee has to be the very double written in the
        // table, for example 1.05 for a rate of 0,15 over 7 days.
        EXPECT_EQ(bedel.tutar, d.bedel) << ad.toStdString();
        qint16 genel = 0;
        EXPECT_EQ(dolasim::uyeGecikmeBorcu(uye, genel), d.bedel) << ad.toStdString();
        dolasim::GeriAlma g;
        g.kodlistId = kopya;
        g.oduncId = odunc;
        g.uyeId = uye;
        // The fee goes through the number text and back, as the desk passes it, before geriAl adds
        // it to the member's debt.
        g.gecikmeBedeli = dolasim::sayiOku(dolasim::sayiMetni(bedel.tutar));
        g.alan = QStringLiteral("Alan");
        ASSERT_EQ(dolasim::geriAl(cn, g), dolasim::GeriAlmaSonucu::Alindi) << ad.toStdString();
        EXPECT_EQ(satir("uye", uye).value("borcu").toDouble(), d.bedel) << ad.toStdString();

        UiKaydedici ui;
        frmTahsilat* w = yukle(uye);
        EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QString::fromUtf8(d.kutu)) << ad.toStdString();
        // Collects the box's own text. If the stored debt had a trace beyond what the box shows, a
        // remainder would be left instead of 0.
        tahsilEt(w, kontrol<QLineEdit>("txtTahsil")->text());
        EXPECT_EQ(satir("uye", uye).value("borcu").toDouble(), 0.0) << ad.toStdString();
        w->reject();
    }

    // Two overdue loans of one member add up to money too; a debt an older write left with a binary trace shows
    // without it.
    m_ayarlar.metin[7] = QStringLiteral("0,1");
    // The debt is written with a binary trace.
    const qint32 uye = uyeEkle(QStringLiteral("99"), 0, false, 0.300000004470348);
    oduncEkle(kopyaEkle(kitap, QStringLiteral("a")), uye, dolasimtest::bugun().addDays(-3));
    oduncEkle(kopyaEkle(kitap, QStringLiteral("b")), uye, dolasimtest::bugun().addDays(-4));
    qint16 genel = 0;
    // The overdue fees of two open loans, 3 and 4 days at 0,1, sum to 0.3 + 0.4 = 0.7. Nothing is
    // returned, so the stored debt is still the traced 0.3.
    EXPECT_EQ(dolasim::uyeGecikmeBorcu(uye, genel), 0.7);
    UiKaydedici ui;
    yukle(uye);
    // The box shows the stored debt without its trace, and collecting "0,3" clears it to exactly
    // 0.
    EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QStringLiteral("0,3"));
    tahsilEt(pencere(), QStringLiteral("0,3"));
    EXPECT_EQ(satir("uye", uye).value("borcu").toDouble(), 0.0);
}

TEST_F(FrmTahsilatTest, TabGoesFromTheAmountToItsDescriptionThenTheRefundBoxes) {
    UiKaydedici ui;
    frmTahsilat* w = yukle(borcluUye(2.5));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // chkGeri is ticked first so that chkBorcEkle is visible. A hidden box would drop out of the
    // tab chain.
    kontrol<QCheckBox>("chkGeri")->setChecked(true);
    kontrol<QLineEdit>("txtTahsil")->setFocus();
    EXPECT_EQ(testdestek::sekmeZinciri(), "txtTahsil txtAciklama chkGeri chkBorcEkle");
}

TEST_F(FrmTahsilatTest, RefusedBookingsWriteNothing) {
    const qint32 uye = borcluUye(20);
    // A snapshot of the tables. After every refused case they must compare equal to it.
    const QString once = durum();

    // No member: the warning, then the finder opens for members on behalf of this window.
    {
        UiKaydedici ui;
        int tip = -1, alt = -1;
        // The timer fires while the finder is open, records the type and subtype it was opened
        // with, and cancels it so that the F5 handling can return.
        QTimer::singleShot(0, [&] {
            auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
            tip = ara->frmTip;
            alt = ara->frmtipAlt;
            ara->btniptal_Click();
        });
        frmTahsilat* w = pencere();
        w->show();
        QTest::keyClick(w, Qt::Key_F5);
        // At least the warning must appear. It must be the first box, shown before the finder
        // opens.
        ASSERT_GE(ui.count(), 1);
        EXPECT_EQ(ui.requests()[0].title, QStringLiteral("Hata"));
        EXPECT_EQ(ui.requests()[0].text, QStringLiteral("Önce Bir Üye Seçiniz."));
        EXPECT_EQ(ui.requests()[0].icon, Ui::Icon::Warning);
        EXPECT_EQ(tip, 2);
        EXPECT_EQ(alt, 3);
    }

    // Zero, empty and unreadable amounts: the zero-amount warning and nothing asked.
    for (const char* tutar : {"0", "0,00", "", "12.5", "abc", "1.2.3"}) {
        UiKaydedici ui;
        frmTahsilat* w = yukle(uye);
        tahsilEt(w, QString::fromUtf8(tutar));
        ASSERT_EQ(ui.count(), 1) << tutar;
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata")) << tutar;
        EXPECT_EQ(ui.last().text, QStringLiteral("Tahsilat tutarı sıfır girilemez.")) << tutar;
        EXPECT_EQ(ui.last().icon, Ui::Icon::Warning) << tutar;
        // The member stays loaded after each refusal, ready for a corrected amount.
        EXPECT_EQ(w->kno, uye) << tutar;
    }

    // The question answered No.
    {
        UiKaydedici ui;
        // Answers are used in the order the questions come, so the first question gets No.
        ui.answerButton(Ui::No);
        frmTahsilat* w = yukle(uye);
        tahsilEt(w, QStringLiteral("5"), true, true);
        EXPECT_EQ(ui.count(), 1);
        EXPECT_EQ(w->kno, uye);
        // Ticking the refund box set the description to "Geri Ödeme". Refusing the question leaves
        // it without the "added to the debt" suffix.
        EXPECT_EQ(kontrol<QPlainTextEdit>("txtAciklama")->toPlainText(), QStringLiteral("Geri Ödeme"));
    }
    EXPECT_EQ(durum(), once);
}

TEST_F(FrmTahsilatTest, ReactivationOfferAfterTheDebtFallsBelowTheLimit) {
    struct Durum {
        const char* ad;
        bool aktif, bloke;
        Ui::Button cevap;
        bool teklif;
        bool sonraAktif, sonraBloke;
    };
    const Durum durumlar[] = {
        {"passive, Yes", false, false, Ui::Yes, true, true, false},
        {"blocked, Yes", true, true, Ui::Yes, true, true, false},
        {"passive and blocked, No", false, true, Ui::No, true, false, true},
        {"active: the success box", true, false, Ui::Yes, false, true, false},
    };
    for (const Durum& d : durumlar) {
        UiKaydedici ui;
        // The first Yes confirms the booking. The second answer goes to the re-activation offer,
        // if it is shown.
        ui.answerButton(Ui::Yes).answerButton(d.cevap);
        const qint32 uye = borcluUye(60, d.aktif, d.bloke);
        frmTahsilat* w = yukle(uye);
        // The offer appears only for a member that is passive, blocked, or both. An active member
        // gets the success box, and in every case there are exactly two boxes.
        tahsilEt(w, QStringLiteral("20")); // 40 left, below the limit of 50

        ASSERT_EQ(ui.count(), 2) << d.ad;
        const Ui::Request& ikinci = ui.last();
        if (d.teklif) {
            EXPECT_EQ(ikinci.title, Ui::applicationTitle()) << d.ad;
            EXPECT_EQ(ikinci.text, teklif()) << d.ad;
            EXPECT_EQ(ikinci.icon, Ui::Icon::Question) << d.ad;
            EXPECT_EQ(ikinci.buttons, Ui::Buttons(Ui::Yes | Ui::No)) << d.ad;
        } else {
            EXPECT_EQ(ikinci.text, QStringLiteral("Tahsilat işlemi başarıyla gerçekleştirildi")) << d.ad;
        }
        const auto u = satir("uye", uye);
        // The booking stands whatever the answer to the offer, and a Yes makes the member active
        // and unblocked.
        EXPECT_DOUBLE_EQ(u.value("borcu").toDouble(), 40) << d.ad;
        EXPECT_EQ(u.value("aktif").toBool(), d.sonraAktif) << d.ad;
        EXPECT_EQ(u.value("bloke").toBool(), d.sonraBloke) << d.ad;
        // The window unloads the member after the offer as well as after the success box.
        EXPECT_EQ(w->kno, 0) << d.ad;
        w->reject();
    }
}

TEST_F(FrmTahsilatTest, AFailingWriteShowsTheErrorBoxAndNoSuccess) {
    // The debt update fails: the cash row goes with it, and the member stays loaded for another try.
    {
        UiKaydedici ui;
        const qint32 uye = borcluUye(60, false, true);
        frmTahsilat* w = yukle(uye);
        // The trigger makes every update of uye fail. Adding the refund to the debt needs that
        // update, and the cash row written with it is rolled back too.
        tetikleyici(QStringLiteral("BEFORE UPDATE ON uye"));
        const QString once = durum();
        tahsilEt(w, QStringLiteral("4"), true, true);
        ASSERT_EQ(ui.count(), 2);
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
        EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
        EXPECT_EQ(ui.last().text, hataMetni());
        EXPECT_EQ(durum(), once);
        EXPECT_EQ(kasaSayisi(), 0);
        EXPECT_EQ(w->kno, uye);
        // The typed amount and the member stay in place, so the user can press F5 again.
        EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QStringLiteral("4"));
        // The refund suffix is not left behind to be appended twice.
        EXPECT_EQ(kontrol<QPlainTextEdit>("txtAciklama")->toPlainText(), QStringLiteral("Geri Ödeme"));
        // The trigger is dropped by name, so the second block's debt update can succeed.
        cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
        w->reject();
    }
    // The re-activation fails after its question: the booking stands, the states do not change.
    {
        UiKaydedici ui;
        ui.answerButton(Ui::Yes).answerButton(Ui::Yes);
        const qint32 uye = borcluUye(60, false, true);
        frmTahsilat* w = yukle(uye);
        // This trigger fires only when the aktif column is updated, so the debt write passes and
        // only the re-activation fails.
        tetikleyici(QStringLiteral("BEFORE UPDATE OF aktif ON uye"));
        // Collecting 60 leaves a debt of 0, below the limit, so the offer comes. There are three
        // boxes: the question, the offer and the error.
        tahsilEt(w, QStringLiteral("60"));
        ASSERT_EQ(ui.count(), 3);
        EXPECT_EQ(ui.requests()[1].text, teklif());
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
        EXPECT_EQ(ui.last().text, hataMetni());
        const auto u = satir("uye", uye);
        EXPECT_DOUBLE_EQ(u.value("borcu").toDouble(), 0);
        EXPECT_FALSE(u.value("aktif").toBool());
        EXPECT_TRUE(u.value("bloke").toBool());
        EXPECT_DOUBLE_EQ(satir("kasa", sonId("kasa")).value("miktar").toDouble(), 60);
        EXPECT_EQ(kasaSayisi(), 1);
    }
}

TEST_F(FrmTahsilatTest, RefundBoxKeysAndClosing) {
    UiKaydedici ui;
    const qint32 uye = borcluUye(5);
    frmTahsilat* w = yukle(uye);
    auto* geri = kontrol<QCheckBox>("chkGeri");
    auto* ekle = kontrol<QCheckBox>("chkBorcEkle");
    auto* aciklama = kontrol<QPlainTextEdit>("txtAciklama");
    // The "add to the debt" box starts hidden and is shown only while chkGeri is ticked.
    EXPECT_TRUE(ekle->isHidden());

    // Ctrl+G does nothing while the second box is hidden; Ctrl+T ticks the refund box, with its click handling.
    aciklama->setFocus();
    aciklama->setPlainText(QStringLiteral("yazılan"));
    // With the focus in the description, the shortcut is still handled by the window.
    QTest::keyClick(aciklama, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(ekle->isChecked());
    QTest::keyClick(aciklama, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(geri->isChecked());
    // Ticking replaces whatever was typed in the description with "Geri Ödeme".
    EXPECT_EQ(aciklama->toPlainText(), QStringLiteral("Geri Ödeme"));
    // The toolbar caption follows the refund box, including its trailing spaces.
    EXPECT_EQ(dugme("tahsilat")->text(), QStringLiteral("Geri Öde[F5]  "));
    EXPECT_FALSE(ekle->isHidden());
    QTest::keyClick(aciklama, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(ekle->isChecked());
    // Unticking hides the second box without unticking it.
    QTest::keyClick(aciklama, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(geri->isChecked());
    // Unticking restores the default text without the trailing newline that the load default has.
    EXPECT_EQ(aciklama->toPlainText(), QStringLiteral("Gecikme Bedeli Tahsilatı"));
    EXPECT_EQ(dugme("tahsilat")->text(), QStringLiteral("Tahsil Et [F5]  "));
    EXPECT_TRUE(ekle->isHidden());
    // The box keeps its tick while hidden.
    EXPECT_TRUE(ekle->isChecked());

    // The amount box keeps only a number.
    kontrol<QLineEdit>("txtTahsil")->setText(QStringLiteral("1a2,5"));
    // Characters that are not part of a number are dropped even when the text is set from code, so
    // "1a2,5" becomes "12,5".
    EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QStringLiteral("12,5"));

    // F1 opens the window's help page.
    QTest::keyClick(w, Qt::Key_F1);
    // The recorder notes the URL request instead of opening it, so the test can check that the
    // help page is named after the window.
    ASSERT_EQ(ui.requests(Ui::Kind::OpenUrl).size(), 1);
    EXPECT_TRUE(ui.requests(Ui::Kind::OpenUrl)[0].target.endsWith(QStringLiteral("sayfa=frmTahsilat")));

    // Esc closes; the next showing starts without a member and with the boxes as they first were.
    geri->setChecked(true);
    QTest::keyClick(aciklama, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->kno, 0);
    EXPECT_FALSE(geri->isChecked());
    // The reset uses the load-time default, with the trailing newline.
    EXPECT_EQ(aciklama->toPlainText(), QStringLiteral("Gecikme Bedeli Tahsilatı\n"));
    EXPECT_EQ(etiket("lblAdi"), QString());
    EXPECT_EQ(kasaSayisi(), 0);
}

TEST_F(FrmTahsilatTest, TheFinderLoadsTheChosenMember) {
    UiKaydedici ui;
    const qint32 uye = borcluUye(7.5);
    // The timer presses OK in the finder if it is open. With only this member in the database,
    // that member is the one handed back.
    QTimer::singleShot(0, [] {
        if (auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"))) ara->btnTamam_Click();
    });
    frmTahsilat* w = pencere();
    w->show();
    // F3 opens the finder, and the member it returns is loaded the same way yukle loads one.
    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_EQ(w->kno, uye);
    EXPECT_EQ(etiket("lblNumara"), QStringLiteral("42"));
    EXPECT_EQ(kontrol<QLineEdit>("txtTahsil")->text(), QStringLiteral("7,5"));
}
