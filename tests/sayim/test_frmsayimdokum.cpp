// The stock count driven headless as a librarian drives it at the shelves: codes typed or scanned into the code
// box, bursts of a barcode reader, the multi-copy list and its cell buttons, the control list and its count, the
// finishing entries, clearing, the export read back and the print through the real preview.
#include "bulk/sayim/frmsayimdokum.h"
#include "bulk/sayim/sayimhucresi.h"
#include "bulk/sayim/sayimislemleri.h"
#include "bulk/sayim/sayimlistesimodeli.h"
#include "core/ean13.h"
#include "core/frmara.h"
#include "platform/db/database.h"
#include "platform/excel/excelokuyucu.h"
#include "mainwindow/frmmain.h"
#include "reports/frmrapor.h"
#include "reports/raporpencereleri.h"
#include "sayimortami.h"
#include "support/pencereyeyaz.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using platform::Ui;

namespace {

// A reader's burst: every code's digits and its Enter posted to the window at once, each key waiting while the
// lookups before it run, then delivered.
void okuyucuPatlamasi(QWindow* pencere, const QStringList& kodlar) {
    for (const QString& kod : kodlar) {
        for (const QChar c : kod) {
            const int tus = Qt::Key_0 + (c.unicode() - u'0');
            QCoreApplication::postEvent(pencere, new QKeyEvent(QEvent::KeyPress, tus, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(pencere, new QKeyEvent(QEvent::KeyRelease, tus, Qt::NoModifier, QString(c)));
        }
        QCoreApplication::postEvent(pencere, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(pencere, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
    }
    QCoreApplication::sendPostedEvents(pencere);
    QCoreApplication::processEvents();
}

// A code typed into the box and Enter, as a reader sends it.
void tara(frmSayimDokum* w, const QString& kod) {
    QTest::keyClicks(w->txtBarkod(), kod);
    QTest::keyClick(w->txtBarkod(), Qt::Key_Return);
}

class SayimTest : public sayimtest::SayimOrtami {
protected:
    void SetUp() override {
        SayimOrtami::SetUp();
        widgets::setExcelKlasoru(m_home.filePath(QStringLiteral("Belgeler")));
        m_simyaci = kitapEkle(QStringLiteral("0000000000101"), QStringLiteral("Simyacı"));
        m_k1 = kopyaEkle(m_simyaci, QStringLiteral("1"));
        m_nutuk = kitapEkle(QStringLiteral("0000000000102"), QStringLiteral("Nutuk"));
        m_n1 = kopyaEkle(m_nutuk, QStringLiteral("1"));
        m_n2 = kopyaEkle(m_nutuk, QStringLiteral("2"), true);
        m_n3 = kopyaEkle(m_nutuk, QStringLiteral("3"));
        kopyaEkle(m_nutuk, QStringLiteral("4"), false, false, false, true); // soft-deleted copy
        m_calikusu = kitapEkle(QStringLiteral("0000000000103"), QStringLiteral("Çalıkuşu"));
        m_c1 = kopyaEkle(m_calikusu, QStringLiteral("1"));
        const int silinmis = kitapEkle(QStringLiteral("0000000000104"), QStringLiteral("Silinmiş"), 0, true);
        kopyaEkle(silinmis, QStringLiteral("1"));
    }
    void TearDown() override {
        widgets::setExcelKlasoru(QString());
        SayimOrtami::TearDown();
    }

    frmSayimDokum* pencere() { return core::Pencereler::pencere<frmSayimDokum>(QStringLiteral("frmSayimDokum")); }
    frmSayimDokum* ac() {
        frmSayimDokum* w = pencere();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    static QString bilgi(frmSayimDokum* w) { return w->lblInfo()->text(); }
    // The kodlist ids the grid shows, ascending.
    static QList<int> gridKopyalari(frmSayimDokum* w, int grid) {
        QList<int> l;
        for (int r = 0; r < w->model(grid)->rowCount(); ++r)
            l << w->model(grid)->kopyaId(r);
        std::sort(l.begin(), l.end());
        return l;
    }
    static QString hucre(frmSayimDokum* w, int grid, int r, int c) {
        const QModelIndex i = w->gridListe(grid)->model()->index(r, c);
        if (qobject_cast<sayim::SayimHucresi*>(w->gridListe(grid)->itemDelegateForIndex(i)))
            return sayim::SayimHucresi::metin(c == 8 ? sayim::SayimHucresi::Tur::Durum : sayim::SayimHucresi::Tur::Mevcut,
                                              w->model(grid)->deger(r, w->model(grid)->fieldIndexOfColumn(c)));
        return i.data().toString();
    }
    // Clicks the cell button of "Mevcut" on a row of a grid.
    static void dugmeyeTikla(frmSayimDokum* w, int grid, int satir) {
        QTableView* g = w->gridListe(grid);
        const QRect hucre = g->visualRect(g->model()->index(satir, 9));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, sayim::SayimHucresi::dugmeAlani(hucre).center());
    }

    int m_simyaci = 0, m_k1 = 0, m_nutuk = 0, m_n1 = 0, m_n2 = 0, m_n3 = 0, m_calikusu = 0, m_c1 = 0;
};

TEST(SayimNumarasi, ReaderAndTypedEntries) {
    struct Durum {
        const char* giris;
        bool okuyucu;
        const char* numara;
    };
    QString kod = QStringLiteral("101");
    const QString ean = core::ean13Tamamla(kod);
    ASSERT_EQ(ean, QStringLiteral("0000000001014"));
    const Durum durumlar[] = {
        {"123", false, "0000000000123"},
        {"123", true, "0000000000123"},     // a short entry is the plain number
        {"0000000001014", true, "0000000000101"}, // a scanned EAN-13: "0" and its first 12 digits
        {"0000000001014", false, "0000000001014"},
        {"000000000101", true, "0000000000010"},  // 12 characters lose the last one
        {"000000000101", false, "0000000000101"},
        {"", false, "0000000000000"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(sayim::sayimNumarasi(QString::fromLatin1(d.giris), d.okuyucu), QString::fromLatin1(d.numara))
            << d.giris << (d.okuyucu ? " reader" : "");
}

TEST_F(SayimTest, LookupTicksOffByTypedAndScannedCodes) {
    frmSayimDokum* w = ac();
    EXPECT_FALSE(w->chkBarkodKitap()->isChecked());
    struct Durum {
        const char* giris;
        bool okuyucu;
        bool bulunur;
    };
    const Durum durumlar[] = {
        {"101", false, true},           {"101", true, true},           {"0000000001014", true, true},
        {"0000000001014", false, false}, {"000000000101", false, true}, {"000000000101", true, false},
    };
    for (const Durum& d : durumlar) {
        calistir(QStringLiteral("update kodlist set sayimlistesi=false"));
        w->gridBaslangic(-1);
        w->lblUyari()->hatakapat();
        w->chkBarkodKitap()->setChecked(d.okuyucu);
        tara(w, QString::fromLatin1(d.giris));
        const QString ad = QString::fromLatin1(d.giris) + (d.okuyucu ? " reader" : "");
        EXPECT_EQ(sayilanlar(), d.bulunur ? QList<int>{m_k1} : QList<int>{}) << ad.toStdString();
        EXPECT_EQ(w->lblUyari()->isVisible(), !d.bulunur) << ad.toStdString();
        EXPECT_TRUE(w->txtBarkod()->text().isEmpty());
        EXPECT_EQ(w->model(0)->rowCount(), 0);
    }
    EXPECT_TRUE(m_ui->requests(Ui::Kind::Message).isEmpty()) << "a code that is not found shows no box";
    EXPECT_EQ(w->lblUyari()->mesaj()->text(), QStringLiteral("Kitap kayıtlı değil. 000000000101"));
}

TEST_F(SayimTest, SingleAndThreeCopyTitlesRescanAndTakeOut) {
    frmSayimDokum* w = ac();
    EXPECT_EQ(bilgi(w), QStringLiteral("0 Adet Kayıt listeleniyor"));
    EXPECT_FALSE(w->isle(QStringLiteral("isle"))->isEnabled());

    tara(w, QStringLiteral("101"));
    EXPECT_EQ(sayilanlar(), QList<int>{m_k1});
    EXPECT_EQ(gridKopyalari(w, 1), QList<int>{m_k1});
    EXPECT_EQ(bilgi(w), QStringLiteral("1 Adet Kayıt listeleniyor"));
    EXPECT_EQ(hucre(w, 1, 0, 9), QStringLiteral("[X]"));
    EXPECT_EQ(hucre(w, 1, 0, 3), QStringLiteral("Simyacı"));
    EXPECT_EQ(hucre(w, 1, 0, 8), QStringLiteral("Kütüphanede"));

    // The same copy again: nothing changes, no message.
    tara(w, QStringLiteral("101"));
    EXPECT_EQ(sayilanlar(), QList<int>{m_k1});
    EXPECT_EQ(w->model(1)->rowCount(), 1);
    EXPECT_EQ(bilgi(w), QStringLiteral("1 Adet Kayıt listeleniyor"));

    // Three live copies (the fourth is deleted): they are listed, none is counted, the focus stays in the box.
    tara(w, QStringLiteral("102"));
    EXPECT_EQ(gridKopyalari(w, 0), (QList<int>{m_n1, m_n2, m_n3}));
    EXPECT_EQ(sayilanlar(), QList<int>{m_k1});
    EXPECT_EQ(QApplication::focusWidget(), w->txtBarkod());
    int loanRow = -1;
    for (int r = 0; r < 3; ++r)
        if (w->model(0)->kopyaId(r) == m_n2) loanRow = r;
    EXPECT_EQ(hucre(w, 0, loanRow, 8), QStringLiteral("Ödünç"));

    // The cell button ticks the copy in hand off; the other two stay listed.
    int satir = -1;
    for (int r = 0; r < 3; ++r)
        if (w->model(0)->kopyaId(r) == m_n2) satir = r;
    dugmeyeTikla(w, 0, satir);
    EXPECT_EQ(sayilanlar(), (QList<int>{m_k1, m_n2}));
    EXPECT_EQ(gridKopyalari(w, 0), (QList<int>{m_n1, m_n3}));
    EXPECT_EQ(gridKopyalari(w, 1), (QList<int>{m_k1, m_n2}));
    EXPECT_EQ(bilgi(w), QStringLiteral("2 Adet Kayıt listeleniyor"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtBarkod());
    EXPECT_EQ(w->sonBarkod(), QStringLiteral("102"));

    // Taken out of the control list: uncounted again, and the lookup grid shows it among the uncounted.
    int listede = -1;
    for (int r = 0; r < w->model(1)->rowCount(); ++r)
        if (w->model(1)->kopyaId(r) == m_n2) listede = r;
    dugmeyeTikla(w, 1, listede);
    EXPECT_EQ(sayilanlar(), QList<int>{m_k1});
    EXPECT_EQ(gridKopyalari(w, 1), QList<int>{m_k1});
    EXPECT_EQ(gridKopyalari(w, 0), (QList<int>{m_n1, m_n2, m_n3}));
    EXPECT_EQ(bilgi(w), QStringLiteral("1 Adet Kayıt listeleniyor"));
    // A click on a row leaves the focus in the code box.
    QTest::mouseClick(w->gridListe(1)->viewport(), Qt::LeftButton, {},
                      w->gridListe(1)->visualRect(w->model(1)->index(0, 3)).center());
    EXPECT_EQ(QApplication::focusWidget(), w->txtBarkod());

    // The uncounted copies: no cell buttons, a click does nothing, "İşle" is enabled.
    w->optFiltre(1)->click();
    EXPECT_TRUE(w->isle(QStringLiteral("isle"))->isEnabled());
    EXPECT_EQ(gridKopyalari(w, 1), (QList<int>{m_n1, m_n2, m_n3, m_c1}));
    EXPECT_EQ(bilgi(w), QStringLiteral("4 Adet Kayıt listeleniyor"));
    dugmeyeTikla(w, 1, 0);
    EXPECT_EQ(sayilanlar(), QList<int>{m_k1});
    // A scan takes the copy out of the list of uncounted copies.
    tara(w, QStringLiteral("103"));
    EXPECT_EQ(gridKopyalari(w, 1), (QList<int>{m_n1, m_n2, m_n3}));
    EXPECT_EQ(bilgi(w), QStringLiteral("3 Adet Kayıt listeleniyor"));
    w->optFiltre(0)->click();
    EXPECT_FALSE(w->isle(QStringLiteral("isle"))->isEnabled());

    // Closing keeps the count; reopening shows it.
    w->findChild<QAction*>(QStringLiteral("kapat"))->trigger();
    EXPECT_FALSE(w->isVisible());
    w = ac();
    EXPECT_EQ(gridKopyalari(w, 1), (QList<int>{m_k1, m_c1}));
    EXPECT_EQ(bilgi(w), QStringLiteral("2 Adet Kayıt listeleniyor"));
    EXPECT_EQ(m_ui->count(), 0);
}

// The burst: Nutuk (three copies), Simyacı, Simyacı again, an unknown code, Çalıkuşu, another unknown code.
const QStringList kBurst = {QStringLiteral("102"), QStringLiteral("101"), QStringLiteral("101"), QStringLiteral("999"),
                            QStringLiteral("103"), QStringLiteral("888")};

TEST_F(SayimTest, ReaderBurstsLoseMergeAndRepeatNothing) {
    frmSayimDokum* w = ac();
    const auto denetle = [&](const char* ne) {
        EXPECT_EQ(sayilanlar(), (QList<int>{m_k1, m_c1})) << ne;
        EXPECT_EQ(gridKopyalari(w, 1), (QList<int>{m_k1, m_c1})) << ne;
        EXPECT_EQ(bilgi(w), QStringLiteral("2 Adet Kayıt listeleniyor")) << ne;
        EXPECT_TRUE(w->lblUyari()->isVisible()) << ne;
        EXPECT_EQ(w->lblUyari()->mesaj()->text(), QStringLiteral("Kitap kayıtlı değil. 888, 999")) << ne;
        EXPECT_TRUE(w->txtBarkod()->text().isEmpty()) << ne;
        EXPECT_EQ(QApplication::focusWidget(), w->txtBarkod()) << ne;
        EXPECT_TRUE(m_ui->requests(Ui::Kind::Message).isEmpty()) << ne;
    };

    // Typed key by key with no waits.
    for (const QString& kod : kBurst)
        tara(w, kod);
    denetle("typed");

    // The same burst posted at once to the window, every key waiting while the lookups before it run.
    calistir(QStringLiteral("update kodlist set sayimlistesi=false"));
    w->gridBaslangic(-1);
    w->lblUyari()->hatakapat();
    w->txtBarkod()->setFocus();
    QWindow* pencere = w->windowHandle();
    ASSERT_NE(pencere, nullptr);
    okuyucuPatlamasi(pencere, kBurst);
    denetle("posted");
}

// A code that finds no book: the notice shows at once with the warning beep and the code, stays while known codes
// are counted, names every unknown code until a click clears it, and does not keep Esc from closing the window.
TEST_F(SayimTest, TheNotFoundNoticeNamesEveryUnknownCodeUntilClicked) {
    frmSayimDokum* w = ac();
    QWindow* pencere = w->windowHandle();
    ASSERT_NE(pencere, nullptr);
    const auto okut = [&](const QString& kod) {
        testdestek::pencereyeYaz(pencere, kod);
        QTest::keyClick(pencere, Qt::Key_Return);
    };
    widgets::uyariSeridi* serit = w->lblUyari();
    const auto bipler = [&] { return m_ui->requests(Ui::Kind::Beep).size(); };

    // A reader's burst: the unknown code between known ones, with no pause.
    for (const char* kod : {"101", "999", "103"})
        okut(QString::fromLatin1(kod));
    EXPECT_TRUE(serit->isVisible());
    EXPECT_EQ(serit->mesaj()->text(), "Kitap kayıtlı değil. 999");
    EXPECT_EQ(bipler(), 1);
    EXPECT_EQ(sayilanlar(), (QList<int>{m_k1, m_c1}));
    // It stays without blinking, also past the next known code.
    QTest::qWait(650);
    okut(QStringLiteral("101"));
    EXPECT_TRUE(serit->isVisible());
    EXPECT_TRUE(m_ui->requests(Ui::Kind::Message).isEmpty());

    // The next unknown code joins it, newest first.
    okut(QStringLiteral("888"));
    EXPECT_EQ(serit->mesaj()->text(), "Kitap kayıtlı değil. 888, 999");
    EXPECT_EQ(bipler(), 2);
    // A click clears it; the next unknown code starts afresh.
    QTest::mouseClick(serit->mesaj(), Qt::LeftButton);
    EXPECT_FALSE(serit->isVisible());
    okut(QStringLiteral("777"));
    EXPECT_TRUE(serit->isVisible());
    EXPECT_EQ(serit->mesaj()->text(), "Kitap kayıtlı değil. 777");

    // More codes than the strip holds: the newest ones that fit, then "…"; the window keeps its width.
    const int genislik = w->width();
    for (int i = 1; i <= 40; ++i)
        okut(QStringLiteral("5550%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString metin = serit->mesaj()->text();
    EXPECT_TRUE(metin.startsWith(QStringLiteral("Kitap kayıtlı değil. 555040, 555039, 555038, "))) << metin.toStdString();
    EXPECT_TRUE(metin.endsWith(QStringLiteral(", …"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("777")));
    EXPECT_LE(serit->mesaj()->fontMetrics().horizontalAdvance(metin), serit->mesaj()->contentsRect().width());
    EXPECT_EQ(w->width(), genislik);
    ekranGoruntusuKaydet(*w, QStringLiteral("frmSayimDokum_bulunamayanlar"));
    // A wider window names more of them.
    const int adet = metin.count(u',');
    w->resize(w->width() + 300, w->height());
    EXPECT_GT(serit->mesaj()->text().count(u','), adet);
    w->resize(genislik, w->height());

    // Esc closes the window while the strip shows.
    QTest::keyClick(pencere, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// Unknown codes scanned in a quick burst, every key posted at once: each is named, though only the last one's
// lookup ran last; the picture shows the strip on the laptop screen.
TEST_F(SayimTest, AQuickBurstOfUnknownCodesNamesThemAll) {
    frmSayimDokum* w = ac();
    QWindow* pencere = w->windowHandle();
    ASSERT_NE(pencere, nullptr);
    okuyucuPatlamasi(pencere, {QStringLiteral("11111"), QStringLiteral("22222"), QStringLiteral("33333")});
    EXPECT_TRUE(w->lblUyari()->isVisible());
    EXPECT_EQ(w->lblUyari()->mesaj()->text(), "Kitap kayıtlı değil. 33333, 22222, 11111");
    EXPECT_EQ(m_ui->requests(Ui::Kind::Beep).size(), 3);
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(w->frameGeometry()));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmSayimDokum_bulunamadi"));
}

// The finishing entries on lent, lost, counted and deleted copies and titles marked 2 and Null.
class BitirmeTest : public sayimtest::SayimOrtami {
protected:
    void SetUp() override {
        SayimOrtami::SetUp();
        A = kitapEkle(QStringLiteral("0000000000201"), QStringLiteral("A"));
        a1 = kopyaEkle(A, QStringLiteral("1"), false, false, true); // counted
        a2 = kopyaEkle(A, QStringLiteral("2"));                     // missing
        a3 = kopyaEkle(A, QStringLiteral("3"), false, false, false, true); // deleted copy
        B = kitapEkle(QStringLiteral("0000000000202"), QStringLiteral("B"), QVariant()); // mark Null
        b1 = kopyaEkle(B, QStringLiteral("1"));
        C = kitapEkle(QStringLiteral("0000000000203"), QStringLiteral("C"), 2);
        c1 = kopyaEkle(C, QStringLiteral("1"));
        D = kitapEkle(QStringLiteral("0000000000204"), QStringLiteral("D"));
        d1 = kopyaEkle(D, QStringLiteral("1"), true); // missing, on loan
        E = kitapEkle(QStringLiteral("0000000000205"), QStringLiteral("E"));
        e1 = kopyaEkle(E, QStringLiteral("1"), false, true); // missing, lost already
        F = kitapEkle(QStringLiteral("0000000000206"), QStringLiteral("F"), 0, true); // deleted title
        f1 = kopyaEkle(F, QStringLiteral("1"));
    }
    static QList<int> kopyalar(const char* kosul) {
        QList<int> l;
        for (const QVariant& v : sutun(QStringLiteral("select id from kodlist where %1 order by id").arg(QLatin1String(kosul))))
            l << v.toInt();
        return l;
    }
    static QList<int> isaretler() {
        QList<int> l;
        for (const QVariant& v : sutun(QStringLiteral("select iif(isnull(silinecek), -1, silinecek) from kitap order by id")))
            l << v.toInt();
        return l;
    }
    frmSayimDokum* acik() {
        auto* w = core::Pencereler::pencere<frmSayimDokum>(QStringLiteral("frmSayimDokum"));
        w->show();
        w->optFiltre(1)->click();
        return w;
    }
    int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, a1 = 0, a2 = 0, a3 = 0, b1 = 0, c1 = 0, d1 = 0, e1 = 0, f1 = 0;
};

TEST_F(BitirmeTest, EachEntryMarksLostSendsTitlesAndCompletes) {
    const QList<int> kayipOnce = {e1};
    const QList<int> sayilanOnce = {a1};
    const QList<int> isaretOnce = {0, -1, 2, 0, 0, 0};
    const QList<int> tumCanli = {a1, a2, b1, c1, d1, e1, f1};
    const QList<int> kayiplar = {a2, b1, c1, d1, e1, f1};
    const QList<int> gonderilen = {1, 1, 2, 0, 1, 0};
    struct Durum {
        const char* anahtar;
        QList<int> kayip, sayilan, isaret;
        int kalan; // rows of the uncounted list afterwards
        const char* mesaj;
    };
    const QString tamam = QStringLiteral("İşlem Tamamlandı");
    const QString odunc = QStringLiteral("İşlem Tamamlandı, ancak ödünç durumdaki kitaplar silme listesine aktarılmadı");
    const Durum durumlar[] = {
        {"kayip", kayiplar, sayilanOnce, isaretOnce, 4, "t"},
        {"toplusil", kayipOnce, sayilanOnce, gonderilen, 4, "o"},
        {"KayipVeKontrol", kayiplar, tumCanli, isaretOnce, 0, "t"},
        {"SilVeKontrol", kayipOnce, tumCanli, gonderilen, 0, "o"},
        {"SilVeKontrolOdunc", kayipOnce, {a1, a2, b1, c1, e1, f1}, gonderilen, 1, "o"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.anahtar);
        calistir(QStringLiteral("update kodlist set kayip=false, sayimlistesi=false"));
        calistir(QStringLiteral("update kodlist set kayip=true where id=?"), {e1});
        calistir(QStringLiteral("update kodlist set sayimlistesi=true where id=?"), {a1});
        calistir(QStringLiteral("update kitap set silinecek=0"));
        calistir(QStringLiteral("update kitap set silinecek=null where id=?"), {B});
        calistir(QStringLiteral("update kitap set silinecek=2 where id=?"), {C});
        frmSayimDokum* w = acik();
        // Uncounted and listed: a2, b1, c1, d1, e1 (f1's title is deleted, a3 is deleted).
        ASSERT_EQ(w->model(1)->rowCount(), 5);
        m_ui->clear();
        // "No" changes nothing.
        m_ui->answerButton(Ui::No);
        w->isle(QString::fromLatin1(d.anahtar))->trigger();
        EXPECT_EQ(kopyalar("kayip=true"), kayipOnce);
        m_ui->answerButton(Ui::Yes);
        w->isle(QString::fromLatin1(d.anahtar))->trigger();
        ASSERT_EQ(m_ui->count(), 3);
        EXPECT_EQ(m_ui->requests().at(1).text, sayim::bitirmeSorusu(QString::fromLatin1(d.anahtar)));
        EXPECT_EQ(m_ui->requests().at(1).icon, Ui::Icon::Question);
        EXPECT_EQ(m_ui->last().text, *d.mesaj == 't' ? tamam : odunc);
        EXPECT_EQ(m_ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
        EXPECT_EQ(kopyalar("kayip=true"), d.kayip);
        EXPECT_EQ(kopyalar("sayimlistesi=true"), d.sayilan);
        EXPECT_EQ(isaretler(), d.isaret);
        EXPECT_EQ(kopyalar("id=" + QByteArray::number(a3) + " and kayip=false and sayimlistesi=false"), QList<int>{a3});
        // The completing entries read the list again; the others leave it.
        EXPECT_EQ(w->model(1)->rowCount(), sayim::kontroluTamamlar(QString::fromLatin1(d.anahtar)) ? d.kalan : 5);
        w->findChild<QAction*>(QStringLiteral("kapat"))->trigger();
    }
}

TEST_F(BitirmeTest, AFailureLeavesCopiesAndTitlesAsTheyWere) {
    frmSayimDokum* w = acik();
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER bozuk BEFORE UPDATE ON kodlist BEGIN SELECT RAISE(ABORT, 'kodlist kilitli'); END"));
    }
    for (const char* anahtar : {"SilVeKontrol", "KayipVeKontrol"}) {
        m_ui->clear();
        m_ui->answerButton(Ui::Yes);
        w->isle(QString::fromLatin1(anahtar))->trigger();
        ASSERT_EQ(m_ui->count(), 2) << anahtar;
        EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
        EXPECT_TRUE(m_ui->last().text.startsWith(QStringLiteral("Hata Kodu:SayimDokum05"))) << m_ui->last().text.toStdString();
        EXPECT_EQ(isaretler(), (QList<int>{0, -1, 2, 0, 0, 0})) << anahtar;
        EXPECT_EQ(kopyalar("kayip=true"), QList<int>{e1}) << anahtar;
        EXPECT_EQ(kopyalar("sayimlistesi=true"), QList<int>{a1}) << anahtar;
    }
    // Clearing and a tick-off fail the same way, with the error box.
    m_ui->clear();
    m_ui->answerButton(Ui::Yes);
    w->findChild<QAction*>(QStringLiteral("temizle"))->trigger();
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
    EXPECT_EQ(kopyalar("sayimlistesi=true"), QList<int>{a1});
    m_ui->clear();
    tara(w, QStringLiteral("202"));
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
    EXPECT_EQ(kopyalar("sayimlistesi=true"), QList<int>{a1});
}

TEST_F(BitirmeTest, ClearingUncountsLiveCopiesOnly) {
    calistir(QStringLiteral("update kodlist set sayimlistesi=true"));
    frmSayimDokum* w = acik();
    w->optFiltre(0)->click();
    m_ui->answerButton(Ui::No);
    QTest::keyClick(w->txtBarkod(), Qt::Key_F9);
    EXPECT_EQ(kopyalar("sayimlistesi=false"), QList<int>{});
    m_ui->answerButton(Ui::Yes);
    QTest::keyClick(w->txtBarkod(), Qt::Key_F9);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Kontrol Listesi temizlenecek. Devam etmek istiyormusunuz?"));
    EXPECT_EQ(kopyalar("sayimlistesi=true"), QList<int>{a3});
    EXPECT_EQ(w->model(1)->rowCount(), 0);
    EXPECT_EQ(w->lblInfo()->text(), QStringLiteral("0 Adet Kayıt listeleniyor"));
}

TEST_F(SayimTest, ExportIsReadBackAndStops) {
    frmSayimDokum* w = ac();
    QTest::keyClick(w->txtBarkod(), Qt::Key_F7);
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil"));
    QTest::keyClick(w->txtBarkod(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Listede Kayıt Mevcut Değil"));

    tara(w, QStringLiteral("101"));
    tara(w, QStringLiteral("103"));
    tara(w, QStringLiteral("102"));
    dugmeyeTikla(w, 0, 1); // the copy on loan
    ASSERT_EQ(w->model(1)->rowCount(), 3);
    EXPECT_EQ(w->adresleme(), QStringLiteral("a1:h1"));
    m_ui->clear();
    QTest::keyClick(w->txtBarkod(), Qt::Key_F7);
    ASSERT_EQ(m_ui->count(), 1);
    ASSERT_EQ(m_ui->last().kind, Ui::Kind::OpenDocument);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(m_ui->last().target)) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    ASSERT_EQ(r.satirSayisi(), 5);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Kontrol Listesi"));
    const QStringList basliklar{"Sıra No", "Barkod", "Kitap Adı", "Yazarı", "Türü", "Dolap", "Sıra", "Durum"};
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(r.metin(2, s), basliklar.at(s - 1));
    EXPECT_TRUE(r.metin(2, 9).isEmpty()) << "Mevcut is not exported";
    QStringList satirlar;
    for (int i = 3; i <= 5; ++i)
        satirlar << QStringList{r.metin(i, 1), r.metin(i, 2), r.metin(i, 3), r.metin(i, 7), r.metin(i, 8)}.join(u'|');
    EXPECT_EQ(satirlar, (QStringList{"1|0000000000101|Simyacı|1|Kütüphanede", "2|0000000000103|Çalıkuşu|1|Kütüphanede",
                                     "3|0000000000102|Nutuk|2|Ödünç"}));

    // Stopped after the first record: the workbook holds what was written.
    m_ui->clear();
    QTimer::singleShot(0, w, [w] { w->frameBar()->durdurDugmesi()->trigger(); });
    QTest::keyClick(w->txtBarkod(), Qt::Key_F7);
    ASSERT_EQ(m_ui->count(), 1);
    platform::ExcelOkuyucu d;
    ASSERT_TRUE(d.ac(m_ui->last().target));
    ASSERT_TRUE(d.sayfaSec(1));
    EXPECT_EQ(d.satirSayisi(), 3);
    EXPECT_TRUE(w->txtBarkod()->isEnabled());
    EXPECT_TRUE(w->frameBar()->isHidden());
}

TEST_F(SayimTest, PrintsTheControlListThroughThePreview) {
    raporlar::raporPencereleriniKaydet();
    frmSayimDokum* w = ac();
    tara(w, QStringLiteral("101"));
    tara(w, QStringLiteral("102"));
    dugmeyeTikla(w, 0, 1);
    ASSERT_EQ(w->model(1)->rowCount(), 2);
    ekranGoruntusuKaydet(*w, QStringLiteral("frmSayimDokum"));
    QTest::keyClick(w->txtBarkod(), Qt::Key_P, Qt::ControlModifier);
    auto* onizleme = qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor")));
    ASSERT_NE(onizleme, nullptr);
    ASSERT_NE(onizleme->rapor(), nullptr);
    const QString pdf = m_home.filePath(QStringLiteral("sayim.pdf"));
    m_ui->answerText(pdf);
    onizleme->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("yazdir"))->trigger();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* parca : {"Kontrol Listesi", "Barkod", "Kitap Adı", "Mevcut", "Simyacı", "Nutuk", "Ödünç",
                              "Kütüphanede", "Evet", "Toplam 2 adet kayıt listelendi"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("Çalıkuşu")));
}

TEST_F(SayimTest, TheFinderHandsTheChosenTitleToTheLookup) {
    core::aramaPenceresiniKaydet();
    frmSayimDokum* w = ac();
    w->chkBarkodKitap()->setChecked(true);
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    ara->frmTip = 1;
    ara->frmtipAlt = 6;
    ara->open();
    db::RecordsetModel* model = ara->adoAra().model();
    int satir = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->recordset()->valueAt(r, model->recordset()->fieldIndex(QStringLiteral("barkod"))).toString() ==
            QStringLiteral("0000000000103"))
            satir = r;
    ASSERT_GE(satir, 0);
    ara->gridListe()->setCurrentIndex(model->index(satir, 1));
    ara->btnTamam_Click();
    EXPECT_EQ(sayilanlar(), QList<int>{m_c1});
    QString kod = QStringLiteral("0000000000103");
    EXPECT_EQ(w->sonBarkod(), core::ean13Tamamla(kod));
}

TEST_F(SayimTest, TheMainWindowOpensBothWindowsAndComesBack) {
    anapencere::anaPencereyiKaydet();
    auto* ana = core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    ASSERT_NE(ana, nullptr);
    ana->show();
    ana->komutCalistir(QStringLiteral("sayim"));
    frmSayimDokum* w = pencere();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ana->isVisible());
    QTest::keyClick(w->txtBarkod(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ana->isVisible());

    bool acildi = false;
    QTimer::singleShot(0, [&] {
        QWidget* s = core::Pencereler::varsa(QStringLiteral("frmSinifAtla"));
        acildi = s && s->isVisible();
        if (s) QTest::keyClick(s, Qt::Key_Escape);
    });
    ana->komutCalistir(QStringLiteral("sinifatla"));
    EXPECT_TRUE(acildi);
}

} // namespace
