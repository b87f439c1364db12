// The loan desk's extension, loan cancel and editing, driven through the desk: the boxes they ask, the exact rows
// of odunc, kodlist and tbOduncLog afterwards, the desk they leave, and failures that leave every table as it was.
#include "frmoduncdestek.h"
#include "sureuzatmatesti.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

using dolasimtest::bugun;
using platform::Ui;

namespace {

const QString kBaslik = QStringLiteral("Tarvex Rorovuvav Zelta");
const QString kGecersiz = QStringLiteral("Lütfen geçerli bir tarih veya süre giriniz");
const QString kOnceki = QStringLiteral("Girdiğiniz tarih, geri getireceği tarihten daha önceki bir tarih veya aynı "
                                       "tarih. Lütfen Yeniden giriş yapınız");

// A record window as the desk opens it: what it was handed when it was shown, and what its save does.
struct Duzenleme {
    // Counts how often the window was shown, so a test can tell that each edit opened it exactly
    // once.
    int acilis = 0;
    // The properties the desk set on the window before showing it: the record id, the edit flag
    // and the caller's name.
    QVariant kno, kayitDuzenle, frmTip;
    std::function<void()> kaydet;
};

// exec records what the desk handed over and runs the test's save callback. It then returns
// Accepted without showing anything, so the desk carries on as after a real save.
class SahteKayit : public QDialog {
public:
    explicit SahteKayit(Duzenleme& d) : m_d(d) {}
    int exec() override {
        ++m_d.acilis;
        m_d.kno = property("kno");
        m_d.kayitDuzenle = property("kayitDuzenle");
        m_d.frmTip = property("frmTip");
        if (m_d.kaydet) m_d.kaydet();
        return QDialog::Accepted;
    }

private:
    // Refers to the test's Duzenleme, which must outlive every window the registered factory
    // creates.
    Duzenleme& m_d;
};

// Builds on the extension fixture, which supplies the loan under test, another member's loan, the
// due date helpers, the log checks and the snapshot of all tables.
class UzatmaMasaTest : public dolasimtest::SureUzatmaTesti<frmodunctest::MasaTesti> {
protected:
    void SetUp() override {
        SureUzatmaTesti::SetUp();
        m_ayarlar.isaretle("chkGecikme", true);
        m_ayarlar.isaretle("chkSureUzat", true);
        // The user id that logBekle expects in the log rows written by a cancel. It is set back to
        // 0 in TearDown so later tests do not inherit it.
        core::kullaniciId = 7;
    }
    void TearDown() override {
        core::kullaniciId = 0;
        SureUzatmaTesti::TearDown();
    }

    // The loan under test selected on a tab: on tab 0 by its book number and copy code (the desk goes into
    // return mode for it), on tab 1 by its member.
    void oduncuSec(int sekme) {
        // Tab 0 selects the loan by book number 1 and copy code 1, tab 1 by member 100. Both paths
        // must end with the same loan, copy and member selected.
        if (sekme == 0)
            kitapAra(QStringLiteral("1"), QStringLiteral("1"));
        else
            uyeAra(1, QStringLiteral("100"));
        ASSERT_EQ(masa()->veriSatirlari(sekme), 1) << kutular().toStdString();
        ASSERT_EQ(masa()->seciliKodlistId, kopya);
        ASSERT_EQ(masa()->seciliOduncId, odunc);
        ASSERT_EQ(masa()->uyeKayitId[sekme], uye);
        // Clears the recorded boxes, so the counts after the command cover only that command.
        ui->clear();
    }
    void mesajBekle(const Ui::Request& r, const QString& baslik, const QString& metin, Ui::Icon simge) {
        EXPECT_EQ(r.kind, Ui::Kind::Message);
        EXPECT_EQ(r.title, baslik);
        EXPECT_EQ(r.text, metin);
        EXPECT_EQ(r.icon, simge);
    }
};

TEST_F(UzatmaMasaTest, ExtensionAnswersOnTheReturnTab) {
    struct Durum {
        const char* cevap; // nullptr: Cancel
        Ui::Button soru;   // the answer to the question, when one is asked
        const char* sonKutu;
        QDate yeniVade; // invalid: the due date stays
    };
    // With the due date at 20.03.2024, "3" days gives 23.03 and the date 25.03 is counted as 5
    // days. Zero, negative and non-numeric answers get the invalid-input notice; the due date
    // itself or an earlier date gets the earlier-or-same notice; an empty answer or Cancel ends
    // the command silently.
    const Durum durumlar[] = {
        {"3", Ui::Yes, "yeni iade tarihi 23.03.2024 olarak değiştirilecek.Devam Etmek İstiyormununuz", {2024, 3, 23}},
        {"3", Ui::No, "yeni iade tarihi 23.03.2024 olarak değiştirilecek.Devam Etmek İstiyormununuz", {}},
        {"25.03.2024",
         Ui::Yes,
         "5 gün süre ile geri getirme tarihi ertelenecek.Devam Etmek İstiyormununuz",
         {2024, 3, 25}},
        {"0", Ui::NoButton, nullptr, {}},
        {"-2", Ui::NoButton, nullptr, {}},
        {"abc", Ui::NoButton, nullptr, {}},
        {"20.03.2024", Ui::NoButton, nullptr, {}},
        {"18.03.2024", Ui::NoButton, nullptr, {}},
        {"", Ui::NoButton, nullptr, {}},
        {nullptr, Ui::NoButton, nullptr, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap ? d.cevap : "(İptal)");
        // Each case starts from the same due date, since a successful case moved it.
        vadeyiAyarla(gelecek);
        ASSERT_NO_FATAL_FAILURE(oduncuSec(1));
        // The snapshot of every table, which a refused or cancelled extension must leave
        // unchanged.
        const std::string once = tumDurum();
        if (d.cevap)
            ui->answerText(QString::fromUtf8(d.cevap));
        else
            ui->answerCancel();
        if (d.soru != Ui::NoButton) ui->answerButton(d.soru);

        masa()->btnSureUzat_Click(1);

        ASSERT_GE(ui->count(), 1);
        const Ui::Request& girdi = ui->requests().first();
        EXPECT_EQ(girdi.kind, Ui::Kind::Input);
        EXPECT_EQ(girdi.title, QStringLiteral("Süre Uzat"));
        EXPECT_EQ(girdi.text, QStringLiteral("Kaç gün uzatacağınızı rakamla veya (gg/aa/yyyy) olarak geri getirilecek "
                                             "yeni tarihi giriniz"));
        EXPECT_TRUE(girdi.defaultText.isEmpty());
        const QString cevap = d.cevap ? QString::fromUtf8(d.cevap) : QString();
        if (d.soru != Ui::NoButton) {
            ASSERT_EQ(ui->count(), 2);
            mesajBekle(ui->last(), QStringLiteral("Süre Uzat"), QString::fromUtf8(d.sonKutu), Ui::Icon::Question);
            EXPECT_EQ(ui->last().buttons, Ui::Buttons(Ui::Yes | Ui::No));
        } else if (cevap.isEmpty()) {
            EXPECT_EQ(ui->count(), 1);
        } else {
            ASSERT_EQ(ui->count(), 2);
            // A dot marks a date answer, which fails with the earlier-or-same notice. Any other
            // non-empty answer fails as invalid input.
            const bool tarih = cevap.contains(QLatin1Char('.'));
            mesajBekle(ui->last(), kBaslik, tarih ? kOnceki : kGecersiz, Ui::Icon::Warning);
        }
        if (d.yeniVade.isValid()) {
            EXPECT_EQ(oduncVadesi(), d.yeniVade);
            EXPECT_EQ(kopyaVadesi(), d.yeniVade);
            // The member is looked up again: the list shows the new due date, on the same tab.
            EXPECT_EQ(masa()->tabOdunc->currentIndex(), 1);
            ASSERT_EQ(masa()->veriSatirlari(1), 1);
            EXPECT_EQ(masa()->hucre(1, 1, 7), d.yeniVade.toString(QStringLiteral("dd.MM.yyyy")));
            EXPECT_EQ(masa()->grdUye(1)->rowCount(), 1);
            // An extension changes only the due date: the lend date and the other loan stay, and
            // no log row is written.
            EXPECT_EQ(gunu(satir("odunc", odunc).value("verilis")), QDate(2024, 3, 5));
            EXPECT_EQ(gunu(satir("odunc", digerOdunc).value("gelecek")), gelecek);
            EXPECT_TRUE(logSatirlari().isEmpty());
        } else {
            EXPECT_EQ(tumDurum(), once);
        }
    }
    resimKaydet(QStringLiteral("frmOdunc_uzatma.png"));
}

TEST_F(UzatmaMasaTest, ExtendingOnTheLendTabCountsFromTheDueDateAndShowsTheBookAgain) {
    ASSERT_NO_FATAL_FAILURE(oduncuSec(0));
    EXPECT_TRUE(masa()->geriAlmaModu);
    ui->answerText(QStringLiteral("3")).answerButton(Ui::Yes);
    masa()->btnSureUzat_Click(0);
    EXPECT_EQ(ui->count(), 2) << kutular().toStdString();
    EXPECT_EQ(oduncVadesi(), QDate(2024, 3, 23)); // the due date plus 3, not today plus 3
    EXPECT_EQ(kopyaVadesi(), QDate(2024, 3, 23));
    EXPECT_EQ(masa()->tabOdunc->currentIndex(), 0);
    ASSERT_EQ(masa()->veriSatirlari(0), 1);
    EXPECT_EQ(masa()->hucre(0, 1, 0).toInt(), kopya);
    EXPECT_EQ(masa()->hucre(0, 1, 7), QStringLiteral("23.03.2024"));
    // The desk stays in return mode and lists the same copy again after the extension.
    EXPECT_TRUE(masa()->geriAlmaModu);
    ASSERT_EQ(masa()->grdUye(0)->rowCount(), 1);
    EXPECT_EQ(masa()->grdUye(0)->item(0, 1)->text(), QStringLiteral("100"));
}

// Overdue loans are locked while late fees are charged; a loan due today, or any loan while fees are off, is not.
TEST_F(UzatmaMasaTest, TheLateFeeLockOnBothCommandsAndTabs) {
    const QString uzatilamaz = QStringLiteral("Kitabın geri getirme süresi dolduğu ve gecikme bedeli tahsili "
                                              "gerektiği için süre uzatılamaz. Lütfen kitabı geri alma işlemi "
                                              "uygulayınız");
    const QString iptalEdilemez = QStringLiteral("Kitabın geri getirme süresi dolduğu ve gecikme bedeli tahsili "
                                                 "gerektiği için işlem iptal edilemez. Lütfen kitabı geri alma işlemi "
                                                 "uygulayınız");
    struct Durum {
        bool ucret;
        int gun; // the due date from today
        bool kilitli;
    };
    // The lock needs late fees to be on and the due date to be in the past. Due today, or fees
    // off, lets both commands reach their first box.
    for (const Durum& d : {Durum{true, -1, true}, Durum{true, 0, false}, Durum{false, -1, false}}) {
        m_ayarlar.isaretle("chkGecikme", d.ucret);
        for (const int sekme : {0, 1}) {
            for (const bool iptal : {false, true}) {
                SCOPED_TRACE(QStringLiteral("ücret %1, gün %2, sekme %3, %4")
                                 .arg(int(d.ucret))
                                 .arg(d.gun)
                                 .arg(sekme)
                                 .arg(QLatin1String(iptal ? "iptal" : "uzat"))
                                 .toStdString());
                vadeyiAyarla(bugun().addDays(d.gun));
                ASSERT_NO_FATAL_FAILURE(oduncuSec(sekme));
                const std::string once = tumDurum();
                // Cancel answers whichever box comes first, so an unlocked command stops there and
                // no table changes.
                ui->answerCancel(); // the input box or the question: the command ends there
                if (iptal)
                    masa()->btnOduncIptal_Click(sekme);
                else
                    masa()->btnSureUzat_Click(sekme);
                // Exactly one box either way. When locked it is the critical lock notice;
                // otherwise it is the extension's input box or the cancel's confirmation message.
                ASSERT_EQ(ui->count(), 1);
                if (d.kilitli)
                    mesajBekle(ui->last(), kBaslik, iptal ? iptalEdilemez : uzatilamaz, Ui::Icon::Critical);
                else
                    EXPECT_EQ(ui->last().kind, iptal ? Ui::Kind::Message : Ui::Kind::Input);
                EXPECT_EQ(tumDurum(), once);
            }
        }
    }
    // A loan due today is extended and then cancelled while fees are charged.
    m_ayarlar.isaretle("chkGecikme", true);
    // The due-today loan goes through both commands in turn: extended by one day, then selected
    // again and cancelled.
    vadeyiAyarla(bugun());
    ASSERT_NO_FATAL_FAILURE(oduncuSec(1));
    ui->answerText(QStringLiteral("1")).answerButton(Ui::Yes);
    masa()->btnSureUzat_Click(1);
    EXPECT_EQ(oduncVadesi(), bugun().addDays(1));
    ASSERT_NO_FATAL_FAILURE(oduncuSec(1));
    ui->answerButton(Ui::Yes);
    masa()->btnOduncIptal_Click(1);
    iptalEdildiBekle();
}

TEST_F(UzatmaMasaTest, CancelOnTheLendTabLogsTheLendDateAndEmptiesTheDesk) {
    ASSERT_NO_FATAL_FAILURE(oduncuSec(0));
    EXPECT_EQ(masa()->cmbDtVerilis->date(), QDate(2024, 3, 5));
    // Yes answers the cancel confirmation, and Ok answers the success box.
    ui->answerButton(Ui::Yes).answerButton(Ui::Ok);
    masa()->btnOduncIptal_Click(0);
    ASSERT_EQ(ui->count(), 2) << kutular().toStdString();
    const QString crlf = QStringLiteral("\r\n");
    mesajBekle(ui->requests().first(), Ui::applicationTitle(),
               QStringLiteral("Bu işlem üyelerin okumadan geri getirdiği kitaplar içindir. ") + crlf +
                   QStringLiteral("İşlem sonucunda ödünç işlemi iptal edilir ve üyenin okuduğu kitap "
                                  "verilerine/istatistiklerine bilgi yazılmaz.") +
                   crlf + QStringLiteral("İşlem adınıza kayıt edilir.") + crlf +
                   QStringLiteral("Devam etmek istiyor musunuz?"),
               Ui::Icon::Question);
    EXPECT_EQ(ui->requests().first().buttons, Ui::Buttons(Ui::Yes | Ui::No));
    mesajBekle(ui->last(), Ui::applicationTitle(), QStringLiteral("İşlem başarıyla tamamlandı"), Ui::Icon::Information);
    iptalEdildiBekle();
    // On the lend tab the log time is the lend date, 05.03.2024 at midnight, under user 7.
    logBekle(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), 7);
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
    EXPECT_EQ(masa()->grdUye(0)->rowCount(), 0);
    resimKaydet(QStringLiteral("frmOdunc_iptal.png"));
}

TEST_F(UzatmaMasaTest, CancelOnTheReturnTabAsksFirstAndLogsTheMomentOfTheCancel) {
    platform::Clock::setFixed(QDateTime(bugun(), QTime(10, 30, 45)));
    ASSERT_NO_FATAL_FAILURE(oduncuSec(1));
    const std::string once = tumDurum();
    // Answering No to the confirmation leaves every table and the listed loan as they were.
    ui->answerButton(Ui::No);
    masa()->btnOduncIptal_Click(1);
    EXPECT_EQ(ui->count(), 1);
    EXPECT_EQ(tumDurum(), once);
    EXPECT_EQ(masa()->veriSatirlari(1), 1);

    ui->clear();
    ui->answerButton(Ui::Yes).answerButton(Ui::Ok);
    masa()->btnOduncIptal_Click(1);
    EXPECT_EQ(ui->count(), 2) << kutular().toStdString();
    iptalEdildiBekle();
    logBekle(QDateTime(bugun(), QTime(10, 30)), 7);
    EXPECT_EQ(masa()->veriSatirlari(1), 0);
    EXPECT_EQ(masa()->grdUye(1)->rowCount(), 0);
}

TEST_F(UzatmaMasaTest, AFailedOrStaleWriteShowsTheErrorBoxAndChangesNothing) {
    struct Durum {
        const char* tetik; // nullptr: the selection names another member's loan
        bool iptal;
        const char* kod;
    };
    // Code 002 comes from a write the trigger makes fail: the update for an extension, the log
    // insert for a cancel. Code 001 comes when the selected loan is another member's.
    const Durum durumlar[] = {
        {"BEFORE UPDATE ON odunc", false, "SureUzat002"},
        {"BEFORE INSERT ON tbOduncLog", true, "OduncIptal002"},
        {nullptr, false, "SureUzat001"},
        {nullptr, true, "OduncIptal001"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kod);
        ASSERT_NO_FATAL_FAILURE(oduncuSec(1));
        const std::string once = tumDurum();
        if (d.tetik)
            tetikleyici(QString::fromLatin1(d.tetik));
        else
            masa()->seciliOduncId = digerOdunc;
        if (d.iptal) {
            ui->answerButton(Ui::Yes);
            masa()->btnOduncIptal_Click(1);
        } else {
            ui->answerText(QStringLiteral("3")).answerButton(Ui::Yes);
            masa()->btnSureUzat_Click(1);
        }
        ASSERT_GE(ui->count(), 1);
        EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
        EXPECT_EQ(ui->last().icon, Ui::Icon::Critical);
        EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Hata Kodu:") + QString::fromLatin1(d.kod)))
            << ui->last().text.toStdString();
        EXPECT_FALSE(kutular().contains(QStringLiteral("İşlem başarıyla tamamlandı")));
        EXPECT_EQ(tumDurum(), once);
        EXPECT_EQ(masa()->veriSatirlari(1), 1); // the desk still shows the loan
        // Removes the trigger, so the next case starts without a failing write.
        if (d.tetik) cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
    }
}

TEST_F(UzatmaMasaTest, EditingTheBookOpensItsRecordWindowAndListsItAgainAsSaved) {
    Duzenleme kitapKaydi;
    // Each open of the book record window goes through the factory, which builds a window tied to
    // kitapKaydi.
    core::Pencereler::kaydet(QStringLiteral("frmKitapKayit"), [&] { return new SahteKayit(kitapKaydi); });
    int kayit = 0;
    // Each save renames the title with a growing counter, so the relisted row must show the name
    // from the latest save.
    kitapKaydi.kaydet = [&] {
        cn.execute(QStringLiteral("update kitap set adi=? where id=?"),
                   {QStringLiteral("Kayıt %1").arg(++kayit), kitap});
    };
    // In reader mode the book box gets the title's EAN-13 code, which the lookup reads back to the number.
    for (const bool okuyucu : {false, true}) {
        SCOPED_TRACE(okuyucu);
        ASSERT_NO_FATAL_FAILURE(oduncuSec(0));
        masa()->chkBarkodKitap->setChecked(okuyucu);
        EXPECT_TRUE(masa()->btnDuzenle[0]->isVisibleTo(masa()));
        masa()->btnDuzenle_Click(0);
        // The window receives the title's id, not the copy's.
        EXPECT_EQ(kitapKaydi.kno.toInt(), kitap);
        EXPECT_TRUE(kitapKaydi.kayitDuzenle.toBool());
        EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
        // Both copies of the title, as the copy code was not typed again.
        ASSERT_EQ(masa()->veriSatirlari(0), 2);
        EXPECT_EQ(masa()->hucre(0, 1, 1), QStringLiteral("(0000000000001)Kayıt %1").arg(kayit));
    }
    // One open per pass of the reader loop.
    EXPECT_EQ(kitapKaydi.acilis, 2);

    // Multi-lend: the copy's row is taken out before the lookup, which so lists it again instead of toggling it
    // off the list.
    const qint32 ikinciKitap = kitapEkle(QStringLiteral("0000000000002"));
    const qint32 rafta = kopyaEkle(ikinciKitap);
    // In multi-lend mode a second lookup of a listed copy would remove it from the list. This is
    // why the edit must take the row out before looking it up again.
    masa()->chkCokluOdunc->setChecked(true);
    kitapAra(QStringLiteral("2"));
    ASSERT_EQ(masa()->veriSatirlari(0), 1) << kutular().toStdString();
    kitapKaydi.kaydet = [&] { cn.execute(QStringLiteral("update kitap set adi='Yeni' where id=?"), {ikinciKitap}); };
    masa()->btnDuzenle_Click(0);
    EXPECT_EQ(kitapKaydi.kno.toInt(), ikinciKitap);
    ASSERT_EQ(masa()->veriSatirlari(0), 1) << kutular().toStdString();
    EXPECT_EQ(masa()->hucre(0, 1, 0).toInt(), rafta);
    EXPECT_EQ(masa()->hucre(0, 1, 1), QStringLiteral("(0000000000002)Yeni"));
}

TEST_F(UzatmaMasaTest, EditingTheMemberOpensItsRecordWindowAndLooksTheOldNumberUpAgain) {
    Duzenleme uyeKaydi;
    core::Pencereler::kaydet(QStringLiteral("frmUye"), [&] { return new SahteKayit(uyeKaydi); });
    // Index is the edit button number, and the member edit button of tab sekme is at sekme plus
    // one.
    for (const int Index : {1, 2}) {
        SCOPED_TRACE(Index);
        const int sekme = Index - 1;
        ASSERT_NO_FATAL_FAILURE(oduncuSec(sekme));
        uyeKaydi.kaydet = [&] {
            cn.execute(QStringLiteral("update uye set ad=? where id=?"), {QStringLiteral("Fatma %1").arg(Index), uye});
        };
        masa()->btnDuzenle_Click(Index);
        // The window is told it was opened from the loan desk.
        EXPECT_EQ(uyeKaydi.frmTip.toString(), QStringLiteral("frmOdunc"));
        EXPECT_EQ(uyeKaydi.kno.toInt(), uye);
        EXPECT_TRUE(uyeKaydi.kayitDuzenle.toBool());
        EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
        ASSERT_EQ(masa()->grdUye(sekme)->rowCount(), 1);
        EXPECT_EQ(masa()->grdUye(sekme)->item(0, 2)->text(), QStringLiteral("Fatma %1").arg(Index));
    }
    // A number changed in the record window: the desk repeats the lookup with the number it showed before.
    ASSERT_NO_FATAL_FAILURE(oduncuSec(1));
    // The saved number 101 no longer matches the 100 the desk looks up again, so that lookup shows
    // the not-found box.
    uyeKaydi.kaydet = [&] { cn.execute(QStringLiteral("update uye set numara='101' where id=?"), {uye}); };
    masa()->btnDuzenle_Click(2);
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Üye Kaydı Bulunamadı."));
}

} // namespace
