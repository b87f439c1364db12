// The loan desk: taking books back on both tabs, the fee question and fee collection, and returns that must not
// write.
#include "frmoduncdestek.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace frmodunctest;

namespace {

class GeriAlmaTesti : public MasaTesti {
protected:
    void SetUp() override {
        MasaTesti::SetUp();
        // Member 100 starts with 10.0, which matches the borcu=10 the fee test resets to. The
        // copy's loan is due on gecikmeli.
        uye = uyeEkle(QStringLiteral("100"), 0, false, 10.0, 2);
        kitap = kitapEkle(QStringLiteral("0000000001234"), 2);
        kopya = kopyaEkle(kitap);
        odunc = oduncEkle(kopya, uye, gecikmeli);
    }
    qint32 uye = 0, kitap = 0, kopya = 0, odunc = 0;
    const QDate gecikmeli = QDate(2024, 3, 12); // three days late on 15 March
};

// A late loan on the return tab: the fee question's three answers.
TEST_F(GeriAlmaTesti, GecikmeBedeliSorusu) {
    struct Durum {
        platform::Ui::Button cevap;
        bool alinir;
        bool tahsilatAcilir;
    };
    for (const Durum& d : {Durum{platform::Ui::Yes, true, true}, Durum{platform::Ui::No, true, false},
                           Durum{platform::Ui::Cancel, false, false}}) {
        SCOPED_TRACE(int(d.cevap));
        // Each answer restores the same open late loan: not returned, copy out, debt 10, and
        // silinecek back at 2. Each pass therefore starts from identical rows.
        cn.execute(QStringLiteral("update odunc set geldi=false, alinma=Null, alan=Null, gelecek=? where id=?"),
                   {gecikmeli, odunc});
        cn.execute(QStringLiteral("update kodlist set odunc=true, gelecek=?, silinme=Null where id=?"),
                   {gecikmeli, kopya});
        cn.execute(QStringLiteral("update uye set borcu=10, silinecek=2 where id=?"), {uye});
        cn.execute(QStringLiteral("update kitap set silinecek=2 where id=?"), {kitap});
        // A new desk and an empty collection record keep one answer's window or record from
        // carrying into the next.
        core::Pencereler::sifirla();
        m_masa = nullptr;
        tahsilatKaydi() = TahsilatKaydi();
        m_ayarlar.isaretle("chkGecikme", true);
        // onAcilis reads the loan's geldi when fee collection opens. "true" there proves the
        // return was committed before the window opened.
        onAcilis() = [this] { return satir("odunc", odunc).value(QStringLiteral("geldi")).toString(); };

        uyeAra(1, QStringLiteral("100"));
        ASSERT_EQ(masa()->veriSatirlari(1), 1);
        // Three days late gives a fee shown as "3,00 TL", with the raw amount 3 kept in the
        // label's Tag property.
        EXPECT_EQ(masa()->lblGecikme[1]->text(), QStringLiteral("3,00 TL"));
        EXPECT_EQ(masa()->lblGecikme[1]->property("Tag").toString(), QStringLiteral("3"));
        ui->clear();
        ui->answerButton(d.cevap);
        const QString once = durum();
        f12();
        // Whatever the answer, the first request is the fee question. No further box may follow
        // it.
        ASSERT_GE(ui->count(), 1);
        EXPECT_EQ(ui->requests().first().title, QStringLiteral("Tahsilat"));
        EXPECT_TRUE(ui->requests().first().text.startsWith(
            QStringLiteral("Üyeden 3,00 TL gecikme bedeli tahsil edilmesi gerekiyor.")));
        EXPECT_EQ(ui->count(), 1) << kutular().toStdString();

        if (!d.alinir) {
            // Cancel aborts the return: rows match the snapshot, and the loan stays listed.
            EXPECT_EQ(durum(), once);
            EXPECT_EQ(masa()->veriSatirlari(1), 1);
        } else {
            const auto o = satir("odunc", odunc);
            EXPECT_TRUE(o.value(QStringLiteral("geldi")).toBool());
            EXPECT_EQ(gunu(o.value(QStringLiteral("alinma"))), QDate(2024, 3, 15));
            EXPECT_TRUE(o.value(QStringLiteral("gelecek")).isNull());
            EXPECT_EQ(o.value(QStringLiteral("alan")).toString(), QStringLiteral("Ali Veli (ali)"));
            const auto k = satir("kodlist", kopya);
            EXPECT_FALSE(k.value(QStringLiteral("odunc")).toBool());
            EXPECT_TRUE(k.value(QStringLiteral("gelecek")).isNull());
            // The copy's silinme takes the old due date, 12 March.
            EXPECT_EQ(gunu(k.value(QStringLiteral("silinme"))), gecikmeli);
            // Yes and No both return the book and add the fee to the debt: 10 + 3 = 13. No cash
            // row is written.
            EXPECT_DOUBLE_EQ(satir("uye", uye).value(QStringLiteral("borcu")).toDouble(), 13.0);
            EXPECT_EQ(satir("uye", uye).value(QStringLiteral("silinecek")).toInt(), 1);
            EXPECT_EQ(satir("kitap", kitap).value(QStringLiteral("silinecek")).toInt(), 1);
            EXPECT_TRUE(satirlar(QStringLiteral("select * from kasa")).isEmpty());
            EXPECT_EQ(masa()->veriSatirlari(1), 0);
        }
        EXPECT_EQ(tahsilatKaydi().acilis, d.tahsilatAcilir ? 1 : 0);
        if (d.tahsilatAcilir) {
            EXPECT_EQ(tahsilatKaydi().kno, uye);
            EXPECT_TRUE(tahsilatKaydi().yuklendi);
            // The return was committed before fee collection opened.
            EXPECT_EQ(tahsilatKaydi().acilistakiDurum, QStringLiteral("true"));
            // After collection the fee window is not left registered.
            EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmTahsilat")), nullptr);
        }
    }
}

// Several loans on the return tab: the returned row goes and the next one is selected; the last one clears the tab.
TEST_F(GeriAlmaTesti, IadeSekmesindeBirdenFazlaOdunc) {
    // The loans are due 12, 20 and 21 March. The first one, odunc, is the one selected after
    // lookup.
    const qint32 kopya2 = kopyaEkle(kitap, QStringLiteral("2"));
    const qint32 odunc2 = oduncEkle(kopya2, uye, QDate(2024, 3, 20));
    const qint32 kopya3 = kopyaEkle(kitapEkle(QStringLiteral("0000000005678")));
    const qint32 odunc3 = oduncEkle(kopya3, uye, QDate(2024, 3, 21));
    uyeAra(1, QStringLiteral("100"));
    ASSERT_EQ(masa()->veriSatirlari(1), 3);
    resimKaydet(QStringLiteral("frmOdunc_tab1.png"));
    EXPECT_EQ(masa()->seciliOduncId, odunc);
    EXPECT_EQ(masa()->hucre(1, 1, 6), QStringLiteral("Dışarıda"));
    EXPECT_EQ(masa()->hucre(1, 1, 7), QStringLiteral("12.03.2024"));

    f12();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    EXPECT_TRUE(satir("odunc", odunc).value(QStringLiteral("geldi")).toBool());
    ASSERT_EQ(masa()->veriSatirlari(1), 2);
    // After the first return, two rows remain and the selection moves to the next loan, odunc2.
    EXPECT_EQ(masa()->seciliSatir(1), 1);
    EXPECT_EQ(masa()->seciliOduncId, odunc2);
    EXPECT_EQ(masa()->seciliKodlistId, kopya2);

    // setCurrentCell takes a 0-based row, so row 1 is odunc3. liste_Click is called so the desk
    // takes the new selection before F12.
    masa()->liste(1)->setCurrentCell(1, 1);
    masa()->liste_Click(1);
    f12();
    EXPECT_TRUE(satir("odunc", odunc3).value(QStringLiteral("geldi")).toBool());
    EXPECT_FALSE(satir("odunc", odunc2).value(QStringLiteral("geldi")).toBool());
    ASSERT_EQ(masa()->veriSatirlari(1), 1);
    f12();
    EXPECT_TRUE(satir("odunc", odunc2).value(QStringLiteral("geldi")).toBool());
    EXPECT_EQ(masa()->veriSatirlari(1), 0);
    EXPECT_EQ(masa()->grdUye(1)->rowCount(), 0);
    // chkGecikme is not set in this test, so returning late adds nothing to the debt of 10.
    EXPECT_DOUBLE_EQ(satir("uye", uye).value(QStringLiteral("borcu")).toDouble(), 10.0); // late fees are off
}

// A lent copy scanned on the lend tab switches the desk to taking it back from its borrower.
TEST_F(GeriAlmaTesti, OduncSekmesindeKitapNumarasiylaGeriAlma) {
    kitapAra(QStringLiteral("1234"));
    // A lent copy found on tab 0 puts the desk in return mode. The borrower is loaded and locked,
    // and the confirm button is relabelled.
    ASSERT_TRUE(masa()->geriAlmaModu);
    EXPECT_EQ(masa()->btnOnayla[0]->text(), QStringLiteral("Geri Alma İşlemini Tamamla [F12]"));
    EXPECT_EQ(masa()->uyeKayitId[0], uye);
    EXPECT_EQ(masa()->seciliOduncId, odunc);
    EXPECT_EQ(masa()->lblUser->text(), QStringLiteral("Veren"));
    EXPECT_FALSE(masa()->txtNumara[0]->isEnabled());
    EXPECT_TRUE(masa()->btnOduncIptal[0]->isVisibleTo(masa()));
    ASSERT_TRUE(masa()->btnOnayla[0]->isEnabled());
    f12();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    EXPECT_TRUE(satir("odunc", odunc).value(QStringLiteral("geldi")).toBool());
    EXPECT_FALSE(satir("kodlist", kopya).value(QStringLiteral("odunc")).toBool());
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
}

// The selected loan row must be the open loan of the selected copy and of the member shown; else nothing changes.
TEST_F(GeriAlmaTesti, GecersizSatirOnay001) {
    const qint32 baskasi = uyeEkle(QStringLiteral("200"));
    const std::pair<const char*, QString> durumlar[] = {
        {"ödünç satırı silinmiş", QStringLiteral("delete from odunc where id=%1")},
        {"başka üyenin",
         QStringLiteral("update odunc set uyeId=") + QString::number(baskasi) + QStringLiteral(" where id=%1")},
        {"zaten alınmış", QStringLiteral("update odunc set geldi=true where id=%1")},
        {"başka kopyanın", QStringLiteral("update odunc set kodlistId=kodlistId+1000 where id=%1")},
    };
    // Each case rebuilds one open loan and looks it up, then corrupts that loan row behind the
    // desk's back before F12.
    for (const auto& [ad, bozma] : durumlar) {
        SCOPED_TRACE(ad);
        core::Pencereler::sifirla();
        m_masa = nullptr;
        cn.execute(QStringLiteral("delete from odunc"));
        cn.execute(QStringLiteral("update kodlist set odunc=false, gelecek=Null"));
        odunc = oduncEkle(kopya, uye, QDate(2024, 3, 20));
        uyeAra(1, QStringLiteral("100"));
        ASSERT_EQ(masa()->veriSatirlari(1), 1);
        // bozma holds %1 as the loan id. The corruptions are: removed row, another member, already
        // returned, and a copy id moved by 1000.
        cn.execute(bozma.arg(odunc));
        ui->clear();
        const QString once = durum();
        f12();
        EXPECT_EQ(durum(), once);
        ASSERT_EQ(ui->count(), 1);
        EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Hata Kodu:Onay001")));
    }
}

TEST_F(GeriAlmaTesti, YetkisizGeriAlmaVeYaridaKalanYazim) {
    uyeAra(1, QStringLiteral("100"));
    // Permission 2 governs taking back. Without it the return is refused with its own message and
    // nothing changes.
    core::kullaniciYetki[2] = false;
    const QString once = durum();
    f12();
    ASSERT_EQ(ui->count(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Kitap geri alma yetkiniz bulunmamaktadır.")));
    EXPECT_EQ(durum(), once);

    // A failure after the copy row was written rolls the copy row back too.
    core::kullaniciYetki[2] = true;
    // A trigger on updates of odunc fails after the copy row was written. The unchanged snapshot
    // shows the copy update was rolled back too, and the error code is Onay003.
    tetikleyici(QStringLiteral("BEFORE UPDATE ON odunc"));
    ui->clear();
    f12();
    EXPECT_EQ(durum(), once);
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Hata Kodu:Onay003")));
    EXPECT_EQ(masa()->veriSatirlari(1), 1);
}

} // namespace
