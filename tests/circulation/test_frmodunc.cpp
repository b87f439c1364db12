// The loan desk: lookups and lending, driven as the librarian drives them.
#include "circulation/frmkitapsecim.h"
#include "circulation/masakurallari.h"
#include "frmoduncdestek.h"
#include "support/sekmezinciri.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace frmodunctest;

namespace {

// The book-number cases in order: a typed "1234" is left-padded to 13 digits, with or without the
// reader flag. With the reader flag, the 13-digit scan and the 12-digit "000000001234" each lose
// their last digit before padding; the short "1234" keeps every digit. Without the flag, a full
// 13-digit number comes back unchanged.
TEST(MasaKurallari, KitapVeUyeNumarasiOkunur) {
    struct Durum {
        const char* girdi;
        bool okuyucu;
        const char* beklenen;
    };
    for (const Durum& d : {Durum{"1234", false, "0000000001234"}, Durum{"1234", true, "0000000001234"},
                           Durum{"0000000012348", true, "0000000001234"}, Durum{"000000001234", true, "0000000000123"},
                           Durum{"0000000001234", false, "0000000001234"}})
        EXPECT_EQ(dolasim::kitapNumarasiNormallestir(QString::fromLatin1(d.girdi), d.okuyucu),
                  QString::fromLatin1(d.beklenen))
            << d.girdi << " " << d.okuyucu;
    struct Kart {
        const char* girdi;
        const char* beklenen;
    };
    // The member-card cases in order: the 13-digit scan loses its last digit and its leading zeros
    // ("1234"); "0012" loses its leading zeros; eleven digits are cut to the first ten; text with
    // no digits yields "0".
    for (const Kart& k : {Kart{"0000000012348", "1234"}, Kart{"1234", "1234"}, Kart{"0012", "12"},
                          Kart{"12345678901", "1234567890"}, Kart{"abc", "0"}})
        EXPECT_EQ(dolasim::uyeKartNumarasi(QString::fromLatin1(k.girdi)), QString::fromLatin1(k.beklenen)) << k.girdi;
}

// The limits of lending: the VIP limit reads the settings text unrounded; the general one the member's profile.
TEST_F(MasaTesti, OduncSinirlari) {
    struct Durum {
        const char* ad;
        bool vip, vipProfil, vipSinirsiz;
        const char* kitapSayisi;
        int profilSayisi; // 0: no profile
        int eldeki;
        bool ret;
    };
    // Reading the cases: a profile limit of 3 overrides a setting of 1, so holding 2 books is
    // allowed. An empty setting gives a limit of 0, so even 0 on hand is refused. A VIP member
    // with vipProfil on uses the setting (2), not the profile (5). "2.5" still lets one more book
    // through. With the unlimited box ticked, 9 books are fine. With vipProfil off, a VIP member
    // is held to the setting like anyone else.
    const Durum durumlar[] = {
        {"genel sınır dolu", false, false, false, "2", 0, 2, true},
        {"genel sınırın altında", false, false, false, "2", 0, 1, false},
        {"profil sınırı ayarı geçer", false, false, false, "1", 3, 2, false},
        {"boş ayar sıfır sınır", false, false, false, "", 0, 0, true},
        {"VIP ayarla sınırlı", true, true, false, "2", 5, 2, true},
        {"VIP kesirli ayar yuvarlanmaz", true, true, false, "2.5", 0, 1, false},
        {"VIP sınırsız", true, true, true, "1", 0, 9, false},
        {"vipProfil kapalı VIP herkes gibi", true, false, false, "1", 0, 1, true},
    };
    for (const Durum& d : durumlar) {
        // Settings slot 8 is the book-count text this case varies; the checkbox states are set on
        // every pass, so no case inherits the previous one's boxes.
        m_ayarlar.metin[8] = QString::fromLatin1(d.kitapSayisi);
        m_ayarlar.isaretle("chkVipProfil", d.vipProfil);
        m_ayarlar.isaretle("ChkVIP(1)", d.vipSinirsiz);
        dolasim::OduncDurumu o;
        o.uyeVip = d.vip;
        // A profile is created only when the case gives a count; 0 leaves the member without a
        // profile, so the general limit applies.
        o.uyeProfilId = d.profilSayisi ? profilEkle(15, 1, d.profilSayisi) : 0;
        o.eldeki = d.eldeki;
        const dolasim::OduncKarari karar = dolasim::oduncKarari(o);
        EXPECT_EQ(karar.ret.has_value(), d.ret) << d.ad;
    }
}

// Each tab: the entry boxes in the order they are filled, then the buttons, option boxes and lists, the tab bar
// last; a list passes Tab on.
TEST_F(MasaTesti, TabGoesThroughTheEntryBoxesOfEachTabFirst) {
    const qint32 kitap = kitapEkle(QStringLiteral("0000000001234"));
    kopyaEkle(kitap);
    uyeEkle(QStringLiteral("100"));
    kitapAra(QStringLiteral("1234"));
    uyeAra(0, QStringLiteral("100"));
    // The window is shown and activated, and the test waits for activation, because a hidden or
    // inactive window has no focus widget and the chain would start nowhere.
    masa()->show();
    masa()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
    masa()->txtBarkod->setFocus();
    // The list's remove button shows for several books at once, the extension and cancel buttons for a lent copy.
    EXPECT_EQ(testdestek::sekmeZinciri(),
              "txtBarkod txtSira txtNumara(0) cmbDtVerilis cmbDtGelis "
              "btnGoster(0) btnDuzenle(0) chkBarkodKitap chkCokluOdunc btnTemizle liste(0) btnGoster(1) btnDuzenle(1) "
              "grdUye(0) btnOnayla(0) tabOdunc");

    // Looking a member up on tab 1 switches the desk to that tab, so the second chain is walked
    // among tab 1's widgets.
    uyeAra(1, QStringLiteral("100"));
    masa()->txtNumara[1]->setFocus();
    EXPECT_EQ(testdestek::sekmeZinciri(),
              "txtNumara(1) btnGoster(2) btnDuzenle(2) chkBarkodUye grdUye(1) liste(1) tabOdunc");
    masa()->hide();
}

TEST_F(MasaTesti, TekKitapOduncVerilir) {
    // The lending day is 15 March 2024, as the verilis check below shows. The due date of 30 March
    // is that day plus the fifteen-day loan period.
    const qint32 uye = uyeEkle(QStringLiteral("100"), 0, false, 0.0, 1);
    const qint32 kitap = kitapEkle(QStringLiteral("0000000001234"), 1);
    const qint32 kopya = kopyaEkle(kitap);
    kitapAra(QStringLiteral("1234"));
    ASSERT_EQ(masa()->veriSatirlari(0), 1);
    // Column 6 of the book row shows the copy as on the shelf; column 8 shows a text meaning "will
    // not be applied".
    EXPECT_EQ(masa()->hucre(0, 1, 6), QStringLiteral("Mevcut"));
    EXPECT_EQ(masa()->hucre(0, 1, 8), QStringLiteral("Uygulanmayacak"));
    EXPECT_FALSE(masa()->geriAlmaModu);
    uyeAra(0, QStringLiteral("100"));
    EXPECT_EQ(masa()->grdUye(0)->item(0, 2)->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(masa()->cmbDtGelis->date(), QDate(2024, 3, 30));
    EXPECT_TRUE(masa()->btnOnayla[0]->isEnabled());
    resimKaydet(QStringLiteral("frmOdunc_tab0.png"));

    // f12 confirms the lend tab. No box may appear, and exactly one loan row must be written.
    f12();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    const auto odunc = satirlar(QStringLiteral("select * from odunc"));
    ASSERT_EQ(odunc.size(), 1);
    EXPECT_EQ(odunc[0].value(QStringLiteral("kodlistId")).toInt(), kopya);
    EXPECT_EQ(odunc[0].value(QStringLiteral("uyeId")).toInt(), uye);
    EXPECT_EQ(gunu(odunc[0].value(QStringLiteral("verilis"))), QDate(2024, 3, 15));
    EXPECT_EQ(gunu(odunc[0].value(QStringLiteral("gelecek"))), QDate(2024, 3, 30));
    EXPECT_FALSE(odunc[0].value(QStringLiteral("geldi")).toBool());
    EXPECT_EQ(odunc[0].value(QStringLiteral("veren")).toString(), QStringLiteral("Ali Veli (ali)"));
    // Lending also marks the copy as out, with the same due date, and sets silinecek to 2 on both
    // the member and the title. The return tests expect 1 again after taking back.
    EXPECT_TRUE(satir("kodlist", kopya).value(QStringLiteral("odunc")).toBool());
    EXPECT_EQ(gunu(satir("kodlist", kopya).value(QStringLiteral("gelecek"))), QDate(2024, 3, 30));
    EXPECT_EQ(satir("uye", uye).value(QStringLiteral("silinecek")).toInt(), 2);
    EXPECT_EQ(satir("kitap", kitap).value(QStringLiteral("silinecek")).toInt(), 2);
    // The desk is cleared for the next book.
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
    EXPECT_FALSE(masa()->btnOnayla[0]->isEnabled());
}

// Every refusal of lending shows its box and writes nothing.
TEST_F(MasaTesti, OduncRetleriHicbirSeyYazmaz) {
    struct Durum {
        const char* ad;
        std::function<void(qint32 uye, qint32 kitap)> hazirla;
        const char* mesaj;
        bool soruHayir = false; // a warning answered No
    };
    const Durum durumlar[] = {
        {"yetki yok", [this](qint32, qint32) { core::kullaniciYetki[3] = false; },
         "Ödünç verme yetkiniz bulunmamaktadır."},
        {"pasif üye",
         [this](qint32 uye, qint32) { cn.execute(QStringLiteral("update uye set aktif=false where id=?"), {uye}); },
         "Bu Üye Pasif Durumda herhangi bir işlem yapılamaz."},
        {"bloke üye",
         [this](qint32 uye, qint32) { cn.execute(QStringLiteral("update uye set bloke=true where id=?"), {uye}); },
         "Bu Üyenin üyeliği bloke durumdadır"},
        {"yalnız VIP kitap",
         [this](qint32, qint32 kitap) {
             m_ayarlar.isaretle("chkOduncVerilmez", true);
             cn.execute(QStringLiteral("update kitap set vip=true where id=?"), {kitap});
         },
         "Bu kitap sadece VIP üyelere verilebilir."},
        {"ödünç verilemez kitap",
         [this](qint32, qint32 kitap) {
             m_ayarlar.isaretle("chkOduncVerilmez", true);
             cn.execute(QStringLiteral("update kitap set sabit=true where id=?"), {kitap});
         },
         "Bu kitap ödünç verilemez."},
        {"kitap sınırı",
         [this](qint32 uye, qint32) {
             // Two loans on another title fill the limit of 2 set in the loop, so the third lend
             // is refused with "at most 2".
             const qint32 diger = kitapEkle(QStringLiteral("0000000009999"));
             oduncEkle(kopyaEkle(diger, QStringLiteral("1")), uye, QDate(2024, 3, 20));
             oduncEkle(kopyaEkle(diger, QStringLiteral("2")), uye, QDate(2024, 3, 20));
         },
         "Bu Üyeye en fazla 2 adet kitap verilebilir"},
        {"teslim tarihi verilişten sonra değil", [this](qint32, qint32) { m_ayarlar.metin[5] = QStringLiteral("0"); },
         "Kitapların geri getirileceği tarih verileceği tarihten küçük olamaz"},
        {"uyarıya hayır",
         [this](qint32, qint32 kitap) {
             // Here chkOduncVerilmez stays off, so a fixed book only raises a question. Answering
             // No must abandon the lend just as a refusal does.
             cn.execute(QStringLiteral("update kitap set sabit=true where id=?"), {kitap});
             ui->answerButton(platform::Ui::No);
         },
         "Bu kitap ödünç verilemez devam etmek istiyormusunuz?", true},
    };
    // Each case starts from scratch: all permissions are granted, settings are defaults plus a
    // 15-day period and a limit of 2, and loans, copies, titles and members are emptied. Rows left
    // by an earlier case therefore cannot count toward the limit or match the lookups.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        core::kullaniciYetki.fill(true);
        m_ayarlar = dolasimtest::TestAyarlari();
        m_ayarlar.metin[5] = QStringLiteral("15");
        m_ayarlar.metin[8] = QStringLiteral("2");
        m_ayarlar.metin[9] = QStringLiteral("50");
        cn.execute(QStringLiteral("delete from odunc"));
        cn.execute(QStringLiteral("delete from kodlist"));
        cn.execute(QStringLiteral("delete from kitap"));
        cn.execute(QStringLiteral("delete from uye"));
        const qint32 uye = uyeEkle(QStringLiteral("100"));
        const qint32 kitap = kitapEkle(QStringLiteral("0000000001234"));
        kopyaEkle(kitap);
        // The case's preparation runs before the desk is rebuilt, so the fresh desk reads the
        // changed rows and settings on lookup.
        d.hazirla(uye, kitap);
        // Dropping the cached windows and the fixture's desk pointer makes masa() build a new
        // desk, free of the previous case's state.
        core::Pencereler::sifirla();
        m_masa = nullptr;
        kitapAra(QStringLiteral("1234"));
        uyeAra(0, QStringLiteral("100"));
        ui->clear();
        // durum() is taken before the click and compared after it. An equal snapshot is the proof
        // that the refusal wrote nothing.
        const QString once = durum();
        // btnOnayla_Click(0) is called directly, rather than through f12, so the refusal path runs
        // on tab 0 without any key handling.
        masa()->btnOnayla_Click(0);
        EXPECT_TRUE(kutular().contains(QString::fromUtf8(d.mesaj))) << kutular().toStdString();
        EXPECT_EQ(durum(), once);
        if (d.soruHayir) {
            EXPECT_EQ(ui->last().icon, platform::Ui::Icon::Question);
        }
        EXPECT_EQ(masa()->veriSatirlari(0), 1); // the desk keeps what it showed
    }
}

// A member looked up on the return tab afterwards does not decide for the member of the lend tab.
TEST_F(MasaTesti, OduncOduncSekmesininUyesiniDenetler) {
    const qint32 uye = uyeEkle(QStringLiteral("100"));
    const qint32 bloke = uyeEkle(QStringLiteral("200"));
    // Member 200 is both blocked and passive. If the desk checked the most recently looked-up
    // member instead of tab 0's, the lend would be refused.
    cn.execute(QStringLiteral("update uye set bloke=true, aktif=false where id=?"), {bloke});
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    kitapAra(QStringLiteral("1234"));
    uyeAra(0, QStringLiteral("100"));
    uyeAra(1, QStringLiteral("200"));
    // Going back to tab 0 after the tab-1 lookup is the point of the test: the confirm must use
    // the member stored for tab 0.
    masa()->tabOdunc->setCurrentIndex(0);
    f12();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    const auto odunc = satirlar(QStringLiteral("select uyeId from odunc"));
    ASSERT_EQ(odunc.size(), 1);
    EXPECT_EQ(odunc[0].value(QStringLiteral("uyeId")).toInt(), uye);
}

// Multi-lend: copies gathered lookup after lookup, a listed copy scanned again comes off, the picker chooses among
// copies on the shelf, and one F12 lends them all.
TEST_F(MasaTesti, CokluOdunc) {
    m_ayarlar.isaretle("chkCokluOdunc", true);
    m_ayarlar.metin[8] = QStringLiteral("5");
    const qint32 uye = uyeEkle(QStringLiteral("100"), 0, false, 0.0, 1);
    const qint32 baskasi = uyeEkle(QStringLiteral("300"));
    // Copies a and b belong to single-copy titles. The third title has three copies, and c1 is
    // lent to another member before the desk opens.
    const qint32 a = kopyaEkle(kitapEkle(QStringLiteral("0000000001111")));
    const qint32 b = kopyaEkle(kitapEkle(QStringLiteral("0000000002222")));
    const qint32 ucKopyali = kitapEkle(QStringLiteral("0000000003333"), 1);
    const qint32 c1 = kopyaEkle(ucKopyali, QStringLiteral("1"));
    const qint32 c2 = kopyaEkle(ucKopyali, QStringLiteral("2"));
    const qint32 c3 = kopyaEkle(ucKopyali, QStringLiteral("3"));
    oduncEkle(c1, baskasi, QDate(2024, 3, 20));

    kitapAra(QStringLiteral("1111"));
    kitapAra(QStringLiteral("2222"));
    ASSERT_EQ(masa()->veriSatirlari(0), 2);
    // Scanning a listed book a second time removes it. listedevarmi returns its 1-based row, or 0
    // once it is gone.
    kitapAra(QStringLiteral("1111")); // off the list
    ASSERT_EQ(masa()->veriSatirlari(0), 1);
    EXPECT_EQ(masa()->listedevarmi(0, a), 0);
    // Re-adding puts the book at the end, so a is now row 2 behind b. The final loan order b, a,
    // c3 follows from this.
    kitapAra(QStringLiteral("1111")); // back at the end
    EXPECT_EQ(masa()->listedevarmi(0, a), 2);

    // Two of the three copies are on the shelf: the picker offers them, the second is chosen.
    QStringList sunulan;
    // kitapAra blocks inside the picker's modal loop. A zero-delay timer therefore runs once that
    // loop starts, reads the offered copies, selects the second row and presses OK.
    QTimer::singleShot(0, [&] {
        auto* secim = qobject_cast<frmKitapSecim*>(QApplication::activeModalWidget());
        ASSERT_NE(secim, nullptr);
        auto* liste = secim->findChild<QTableWidget*>(QStringLiteral("liste(0)"));
        for (int r = 0; r < liste->rowCount(); ++r)
            sunulan << liste->item(r, 0)->text();
        // setCurrentCell takes a 0-based row, so row 1 is the second offered copy, c3; c2 stays on
        // the shelf.
        liste->setCurrentCell(1, 1);
        secim->findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
    });
    kitapAra(QStringLiteral("3333"));
    EXPECT_EQ(sunulan, QStringList({QString::number(c2), QString::number(c3)}));
    ASSERT_EQ(masa()->veriSatirlari(0), 3);
    EXPECT_EQ(masa()->listedevarmi(0, c3), 3);
    // After a multi-lend lookup the single-copy id is reset to "-1"; the list, not kodlistId, now
    // holds the copies.
    EXPECT_EQ(masa()->kodlistId, QStringLiteral("-1"));

    uyeAra(0, QStringLiteral("100"));
    f12();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    // The query is ordered by id, so insertion order is checked. That order matches the list rows
    // b, a, c3.
    const auto odunc = satirlar(QStringLiteral("select kodlistId, uyeId from odunc where uyeId=") +
                                QString::number(uye) + QStringLiteral(" order by id"));
    ASSERT_EQ(odunc.size(), 3);
    EXPECT_EQ(odunc[0].value(QStringLiteral("kodlistId")).toInt(), b);
    EXPECT_EQ(odunc[1].value(QStringLiteral("kodlistId")).toInt(), a);
    EXPECT_EQ(odunc[2].value(QStringLiteral("kodlistId")).toInt(), c3);
    for (const qint32 k : {a, b, c3})
        EXPECT_TRUE(satir("kodlist", k).value(QStringLiteral("odunc")).toBool());
    // c2 was offered but not chosen, so it must not be marked as out.
    EXPECT_FALSE(satir("kodlist", c2).value(QStringLiteral("odunc")).toBool());
    EXPECT_EQ(satir("kitap", ucKopyali).value(QStringLiteral("silinecek")).toInt(), 2);
    EXPECT_EQ(satir("uye", uye).value(QStringLiteral("silinecek")).toInt(), 2);
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
}

// Multi-lend with every copy of the title out: the critical box, and the list stays as it was.
TEST_F(MasaTesti, CokluOduncTumKopyalarDisarida) {
    m_ayarlar.isaretle("chkCokluOdunc", true);
    const qint32 baskasi = uyeEkle(QStringLiteral("300"));
    kopyaEkle(kitapEkle(QStringLiteral("0000000001111")));
    const qint32 kitap = kitapEkle(QStringLiteral("0000000002222"));
    // Both copies of the second title are lent to someone else, leaving none to pick.
    oduncEkle(kopyaEkle(kitap, QStringLiteral("1")), baskasi, QDate(2024, 3, 20));
    oduncEkle(kopyaEkle(kitap, QStringLiteral("2")), baskasi, QDate(2024, 3, 20));
    kitapAra(QStringLiteral("1111"));
    kitapAra(QStringLiteral("2222"));
    // Exactly one box appears, and the earlier book stays listed; a failed scan does not clear the
    // list.
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().icon, platform::Ui::Icon::Critical);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Barkodu girilen kitanın tümü ödünç durumda.")));
    EXPECT_EQ(masa()->veriSatirlari(0), 1);
}

// A failure in the middle of lending rolls everything back and shows the standard error box only.
TEST_F(MasaTesti, OduncYazimiYaridaKalirsaHicbirSeyDegismez) {
    uyeEkle(QStringLiteral("100"), 0, false, 0.0, 1);
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234"), 1));
    kitapAra(QStringLiteral("1234"));
    uyeAra(0, QStringLiteral("100"));
    // A trigger on inserts into odunc makes the loan write fail partway. The snapshot comparison
    // then shows that the whole transaction was undone.
    tetikleyici(QStringLiteral("BEFORE INSERT ON odunc"));
    const QString once = durum();
    f12();
    EXPECT_EQ(durum(), once);
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
    // Only the standard error box with code Onay002 appears; the desk keeps the book row for
    // another try.
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Hata Kodu:Onay002")));
    EXPECT_EQ(masa()->veriSatirlari(0), 1);
}

TEST_F(MasaTesti, KitapAramaUyarilari) {
    struct Durum {
        const char* barkod;
        const char* sira;
        const char* mesaj;
    };
    // Two titles share the copy code A1, so a lookup by that code alone is ambiguous.
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234")), QStringLiteral("A1"));
    kopyaEkle(kitapEkle(QStringLiteral("0000000005678")), QStringLiteral("A1"));
    const qint32 kayip = kopyaEkle(kitapEkle(QStringLiteral("0000000004444")));
    // A lost copy is answered exactly like an unknown barcode: "not found".
    cn.execute(QStringLiteral("update kodlist set kayip=true where id=?"), {kayip});
    // The second case fills the copy-code box with its own placeholder text. That text counts as
    // empty, so it gives the same "enter at least one" message as two empty boxes.
    for (const Durum& d : {Durum{"", "", "Lütfen Kitap Barkod veya Sıra numaralarından en az birini yazınız"},
                           Durum{"", "Kitap Sıra No/Cilt No/Demirbaş(2) Giriniz",
                                 "Lütfen Kitap Barkod veya Sıra numaralarından en az birini yazınız"},
                           Durum{"9999", "", "Kitap Bulunamadı"}, Durum{"4444", "", "Kitap Bulunamadı"},
                           Durum{"", "A1", "Girmiş olduğunuz Sıra/Cilt/E-Taşınır numarasına ait birden fazla kayıt"}}) {
        // Boxes are cleared for each case so that count() sees only this lookup's message.
        ui->clear();
        kitapAra(QString::fromUtf8(d.barkod), QString::fromUtf8(d.sira));
        ASSERT_EQ(ui->count(), 1) << d.barkod;
        EXPECT_TRUE(ui->last().text.startsWith(QString::fromUtf8(d.mesaj))) << ui->last().text.toStdString();
        EXPECT_EQ(masa()->veriSatirlari(0), 0);
    }
}

TEST_F(MasaTesti, KitapUyarisiVeKisitlar) {
    const qint32 kitap = kitapEkle(QStringLiteral("0000000001234"));
    // A title that is both VIP-only and not lendable shows two warning lines joined by "\r\n". The
    // photocopy flag stays off.
    cn.execute(QStringLiteral("update kitap set vip=true, sabit=true where id=?"), {kitap});
    kopyaEkle(kitap);
    kitapAra(QStringLiteral("1234"));
    EXPECT_TRUE(masa()->lblUyari->isVisibleTo(masa()));
    EXPECT_EQ(masa()->lblUyari->text(),
              QStringLiteral("Bu kitabı sadece VIP üyeler alabilir.\r\n Bu kitap ödünç verilemez."));
    EXPECT_TRUE(masa()->kitapVip && masa()->kitapSabit && !masa()->kitapFotokopi);
}

} // namespace

namespace {

// Clearing touches the shown tab only; the keys act as the desk says; closing leaves a fresh desk behind.
TEST_F(MasaTesti, TemizleTuslarVeKapatma) {
    uyeEkle(QStringLiteral("100"));
    uyeEkle(QStringLiteral("200"));
    const qint32 odunclu = uyeEkle(QStringLiteral("300"));
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    // Member 300 gets a loan, so the return-tab lookup for 300 shows one row.
    oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000005678"))), odunclu, QDate(2024, 3, 20));
    kitapAra(QStringLiteral("1234"));
    uyeAra(0, QStringLiteral("100"));
    uyeAra(1, QStringLiteral("300"));
    ASSERT_EQ(masa()->veriSatirlari(1), 1);
    // A marker on tab 0's late-fee label shows later that clearing tab 1 leaves tab 0's label
    // alone.
    masa()->lblGecikme[0]->setText(QStringLiteral("x"));

    // The finder's entry runs the lookup it names.
    masa()->txtNumara[1]->setText(QStringLiteral("200"));
    // islem is passed as a named variable, not a literal. Code 2 runs the member lookup on tab 1
    // with the typed "200" and marks the desk as coming from a search.
    quint8 islem = 2;
    masa()->islemyap(islem);
    EXPECT_TRUE(masa()->aramadanGeldi);
    EXPECT_EQ(masa()->grdUye(1)->item(0, 1)->text(), QStringLiteral("200"));
    // Looking up 300 again puts tab 1 back to one loan row before clearing.
    uyeAra(1, QStringLiteral("300"));

    masa()->temizle(); // tab 1 is shown
    EXPECT_EQ(masa()->veriSatirlari(1), 0);
    EXPECT_EQ(masa()->grdUye(1)->rowCount(), 0);
    EXPECT_EQ(masa()->veriSatirlari(0), 1);
    EXPECT_EQ(masa()->grdUye(0)->rowCount(), 1);
    EXPECT_TRUE(masa()->lblGecikme[1]->text().isEmpty());
    EXPECT_EQ(masa()->lblGecikme[0]->text(), QStringLiteral("x"));
    // Clearing puts the entry's placeholder text back rather than leaving the box empty.
    EXPECT_EQ(masa()->txtNumara[1]->text(), QStringLiteral("Üye veya TC Numarası Giriniz"));

    // Ctrl+Shift+1 selects index 1 and plain Ctrl+1 selects index 0. Both keys are sent to the
    // same entry box.
    QTest::keyClick(masa()->txtNumara[1], Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(masa()->tabOdunc->currentIndex(), 1);
    QTest::keyClick(masa()->txtNumara[1], Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(masa()->tabOdunc->currentIndex(), 0);

    // Clearing on tab 0 keeps a typed copy code and empties the book number.
    masa()->txtBarkod->setText(QStringLiteral("999"));
    masa()->txtSira->setText(QStringLiteral("C2"));
    // F11 clears tab 0. A typed copy code survives, but the book number, the list and the selected
    // copy id are reset.
    QTest::keyClick(masa()->txtBarkod, Qt::Key_F11);
    EXPECT_TRUE(masa()->txtBarkod->text().isEmpty());
    EXPECT_EQ(masa()->txtSira->text(), QStringLiteral("C2"));
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
    EXPECT_EQ(masa()->kodlistId, QStringLiteral("-1"));

    // A due date picked by hand changes the day count at once.
    masa()->cmbDtGelis->setDate(QDate(2024, 3, 25));
    EXPECT_EQ(masa()->findChild<QLabel*>(QStringLiteral("lblGunSay"))->text(), QStringLiteral("10\r\nGün"));

    kitapAra(QStringLiteral("1234"));
    // After a lookup, Esc here clears the book list and the member, resets the member id to 0, and
    // shows no box.
    QTest::keyClick(masa()->txtBarkod, Qt::Key_Escape);
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
    EXPECT_EQ(masa()->grdUye(0)->rowCount(), 0);
    EXPECT_EQ(masa()->uyeKayitId[0], 0);
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
}

} // namespace

namespace {

// A finder stand-in shown modally: like a real window it takes the key's release while it is open, then closes.
class ReleasiAlanBulucu : public QDialog {
public:
    // The counter is held by reference, so the test's local int must outlive every dialog the
    // registered factory makes.
    explicit ReleasiAlanBulucu(int& acilis) : m_acilis(acilis) {}
    int exec() override {
        ++m_acilis;
        show();
        // The timer runs inside exec's modal loop. It sends F3's release to this dialog's own
        // window while the dialog is open, then rejects, which ends the loop.
        QTimer::singleShot(0, this, [this] {
            QTest::keyRelease(windowHandle(), Qt::Key_F3);
            reject();
        });
        return QDialog::exec();
    }

private:
    int& m_acilis;
};

} // namespace

TEST_F(MasaTesti, AKeyPressedAfterAModalWindowTookTheLastKeysReleaseActs) {
    int bulucu = 0;
    core::Pencereler::kaydet(QStringLiteral("frmAra"), [&bulucu] { return new ReleasiAlanBulucu(bulucu); });
    masa()->show();
    masa()->activateWindow();
    masa()->tabOdunc->setCurrentIndex(0);
    masa()->txtBarkod->setFocus();
    // Pending events are processed so that focus has actually reached the barcode box before any
    // key is sent.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), masa()->txtBarkod);
    QWindow* pencere = masa()->windowHandle();
    // F3 opens the book finder once; its release goes to the finder. The press, acted on, goes no further.
    QTest::keyPress(pencere, Qt::Key_F3);
    EXPECT_EQ(bulucu, 1);
    // The next key pressed on the desk is a press of its own, handled once: Ctrl+2 shows the taking-back tab.
    masa()->txtBarkod->setFocus();
    // If the F3 state were still held after the release went elsewhere, this press could reopen
    // the finder. bulucu staying at 1 rules that out.
    QTest::keyPress(pencere, Qt::Key_2, Qt::ControlModifier);
    QTest::keyRelease(pencere, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(masa()->tabOdunc->currentIndex(), 1);
    EXPECT_EQ(bulucu, 1);
}

TEST_F(MasaTesti, DelRemovesTheSelectedRowOnceAndStillDeletesInTheBookBox) {
    m_ayarlar.isaretle("chkCokluOdunc", true);
    kopyaEkle(kitapEkle(QStringLiteral("0000000001111")));
    const qint32 ikinci = kopyaEkle(kitapEkle(QStringLiteral("0000000002222")));
    kitapAra(QStringLiteral("1111"));
    kitapAra(QStringLiteral("2222"));
    ASSERT_EQ(masa()->veriSatirlari(0), 2);
    masa()->show();
    masa()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
    // Row 0 holds the first book, so Del should remove it and leave ikinci as row 1.
    masa()->liste(0)->setCurrentCell(0, 1);
    masa()->txtBarkod->setText(QStringLiteral("12345"));
    masa()->txtBarkod->setFocus();
    // With the caret at position 0, Del in the box should remove the "1" and turn "12345" into
    // "2345".
    masa()->txtBarkod->setCursorPosition(0);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), masa()->txtBarkod);
    int kapanis = 0;
    // finished is counted so the Esc check can show the desk closed exactly once.
    QObject::connect(masa(), &QDialog::finished, [&kapanis] { ++kapanis; });

    // Del takes the selected row off the list, once, and deletes the character after the caret as well.
    QWindow* pencere = masa()->windowHandle();
    QTest::keyClick(pencere, Qt::Key_Delete);
    EXPECT_EQ(masa()->veriSatirlari(0), 1);
    EXPECT_EQ(masa()->listedevarmi(0, ikinci), 1);
    EXPECT_EQ(masa()->txtBarkod->text(), QStringLiteral("2345"));

    // Esc closes the desk once; it goes no further.
    QTest::keyClick(pencere, Qt::Key_Escape);
    EXPECT_FALSE(masa()->isVisible());
    EXPECT_EQ(kapanis, 1);
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
}
