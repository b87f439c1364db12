// The windows that print through the preview, each pressed as a user would: the home page's lists of the day,
// the cash box, the cash list, the book window's Ek-5 card and the member window's Ek-1 card. Each request is
// printed to PDF and read back.
#include "catalogue/kitappencereleri.h"
#include "circulation/dolasimpencereleri.h"
#include "circulation/frmkasa.h"
#include "circulation/frmkasaliste.h"
#include "frmraporortami.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/frmmain.h"
#include "members/uyepencereleri.h"
#include "platform/report/rapor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using raportest::FrmRaporOrtami;

// IstekciTest adds to the report fixture the steps that follow each press of a print action: it
// checks the preview, prints the preview to PDF and searches the printed text.
class IstekciTest : public FrmRaporOrtami {
protected:
    // Prints the preview's report to a PDF named after the kind and answers its text.
    QString basilan(const QString& tur) {
        // Without a preview the helper records a failure and answers an empty string, so each
        // later contains check fails instead of the test stopping on a null pointer.
        frmRapor* w = onizleme();
        EXPECT_NE(w, nullptr);
        if (!w) return {};
        // frmTip carries the kind of request, so a preview opened for the wrong list fails here
        // even when its text happens to match.
        EXPECT_EQ(w->frmTip, tur);
        EXPECT_NE(w->rapor(), nullptr) << tur.toStdString();
        // The PDF is named after the kind, so the Ek1 card printed twice in one test writes the
        // same file, and the second read sees only the second print.
        const QString pdf = dosya(tur + QStringLiteral(".pdf"));
        yazdir({pdf});
        return pdfMetni(pdf);
    }
    // Each missing piece is reported with the whole printed text, so a failure shows what was
    // printed in its place.
    static void iceriyor(const QString& metin, const QStringList& parcalar) {
        for (const QString& p : parcalar) EXPECT_TRUE(metin.contains(p)) << p.toStdString() << "\n" << metin.toStdString();
    }
    // Only the piece is reported here, since the failure is that it was printed at all.
    static void icermiyor(const QString& metin, const QStringList& parcalar) {
        for (const QString& p : parcalar) EXPECT_FALSE(metin.contains(p)) << p.toStdString();
    }
};

TEST_F(IstekciTest, TheHomePagePrintsItsThreeListsOfTheDay) {
    // vade is fourteen days after bugun and should show in the loan list as 29.03.2024.
    const QDate bugun(2024, 3, 15), vade(2024, 3, 29);
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Ali','Kaya','5A',false)"));
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('102','Ayşe','Demir','6B',false)"));
    calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, dolap, silindi) values ('1001','Simyacı','Coelho','D1',false)"));
    calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, dolap, silindi) values ('1002','Kuyucaklı Yusuf','Sabahattin Ali','D2',false)"));
    // Copy 1 of Simyacı lent to Ali today; copy 2 of Kuyucaklı Yusuf lent to Ayşe yesterday, back today.
    calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (1, '11', true, ?, false)"), {vade});
    // Copy 22 is back on the shelf, with no due date, while copy 11 above is marked on loan until
    // vade.
    calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (2, '22', false, null, false)"));
    // The open loan given today belongs in the first two lists; the loan given yesterday and
    // returned today belongs only in the third.
    calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren) values (1, 1, ?, ?, false, null, 'x')"), {bugun, vade});
    calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren) values (2, 2, ?, ?, true, ?, 'x')"), {bugun.addDays(-1), vade, bugun});

    anapencere::anaPencereyiKaydet();
    auto* ana = core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    ASSERT_NE(ana, nullptr);
    // The lists are filled before any print, so each page's print has rows to hand over.
    ana->bugunListeleri()->Listeler();
    // ASSERT_NE inside the lambda returns only from the lambda, so a missing action fails the test
    // while the basilan call after it still runs.
    const auto bas = [&](int i) {
        QAction* a = ana->bugunListeleri()->sayfa(i)->toolform()->findChild<QAction*>(QStringLiteral("yazdir"));
        ASSERT_NE(a, nullptr);
        a->trigger();
    };

    bas(0);
    QString metin = basilan(QStringLiteral("Odunc Kitaplar"));
    iceriyor(metin, {"Ödünç Kitap Listesi", "Simyacı", "Coelho", "D1", "29.03.2024", "11", "101", "Ali Kaya",
                     "Toplam 1 adet kayıt listelendi", "Bulunduğu Dolap"});
    icermiyor(metin, {"Kuyucaklı"});
    // The loan list is printed in landscape.
    EXPECT_EQ(onizleme()->rapor()->yon(), rapor::Yon::Yatay);

    bas(1);
    metin = basilan(QStringLiteral("Kitap Alanlar"));
    iceriyor(metin, {"Üye Listesi", "101", "Ali Kaya", "5A", "Simyacı", "Coelho", "D1", "11", "Kitap alan Üye Listesi"});
    // The member list prints no record count, and the returned loan's member is absent.
    icermiyor(metin, {"Ayşe Demir", "adet kayıt"});

    bas(2);
    metin = basilan(QStringLiteral("Kitap Teslim"));
    iceriyor(metin, {"Teslim Alınan Kitap Listesi", "Kuyucaklı Yusuf", "Sabahattin Ali", "22", "102", "Ayşe Demir",
                     "Toplam 1 adet kayıt listelendi"});
    // The returned list holds only the loan that came back today.
    icermiyor(metin, {"Simyacı"});
}

TEST_F(IstekciTest, TheCashBoxAndTheCashListPrintTheRowsOfTheirGrids) {
    const QDate bugun(2024, 3, 15);
    // Each call adds one cash entry with its amount, date and note; the payer and the entry kind
    // are the same for all.
    const auto kasa = [&](double miktar, const QDate& tarih, const QString& bilgi) {
        calistir(QStringLiteral("insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values (?, 'Girdi', 'Ali Veli(ali)', ?, ?)"),
                 {miktar, tarih, bilgi});
    };
    kasa(1250.5, bugun, QStringLiteral("Ayşe Yılmaz Gecikme Bedeli"));
    kasa(7.25, bugun.addDays(-5), QStringLiteral("Mehmet Kaya Kayıp Kitap"));
    // The entry forty days old should appear in neither window, and the one five days old only in
    // the cash box.
    kasa(99, bugun.addDays(-40), QStringLiteral("Eski Tahsilat"));
    dolasim::dolasimPencereleriniKaydet();
    // frmMain is registered as a plain QWidget before the cash windows are taken from the
    // registry.
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });

    auto* kutu = core::Pencereler::pencere<frmkasa>(QStringLiteral("frmkasa"));
    kutu->show();
    eylem(kutu, "toolAyarKaydet", "yazdir")->trigger();
    QString metin = basilan(QStringLiteral("Kasa"));
    // Amounts print with Turkish grouping: 1250.5 becomes 1.250,50 TL and 7.25 becomes 7,25 TL.
    iceriyor(metin, {"Kasa Listesi", "1.250,50 TL", "7,25 TL", "Ayşe Yılmaz Gecikme Bedeli", "Mehmet Kaya Kayıp Kitap"});
    icermiyor(metin, {"Eski Tahsilat"});
    // The newer entry must appear above the older one.
    EXPECT_LT(metin.indexOf(QStringLiteral("Ayşe Yılmaz")), metin.indexOf(QStringLiteral("Mehmet Kaya"))) << "newest first";
    // Unlike the loan list, the cash box keeps the default orientation.
    EXPECT_EQ(onizleme()->rapor()->yon(), rapor::Yon::Varsayilan);
    onizleme()->close();
    kutu->close();

    auto* liste = core::Pencereler::pencere<frmKasaListe>(QStringLiteral("frmKasaListe"));
    liste->show();
    eylem(liste, "toolform", "yazdir")->trigger();
    // Kasa2 is the kind the cash list's preview is expected to carry.
    metin = basilan(QStringLiteral("Kasa2"));
    iceriyor(metin, {"Kasa Listesi", "1.250,50 TL", "Ayşe Yılmaz Gecikme Bedeli"});
    icermiyor(metin, {"Mehmet Kaya", "Eski Tahsilat"}); // the list opens on today's rows
}

TEST_F(IstekciTest, TheBookWindowPrintsItsEk5CardFromItsBoxes) {
    katalog::kitapPencereleriniKaydet();
    auto* w = core::Pencereler::pencere(QStringLiteral("frmKitapKayit"));
    w->show();
    // The boxes are filled without saving, so the card is built from what the window's boxes hold.
    w->findChild<QPlainTextEdit*>(QStringLiteral("txtKitapAdi"))->setPlainText(QStringLiteral("Çalıkuşu"));
    w->findChild<QLineEdit*>(QStringLiteral("txtBarkod"))->setText(QStringLiteral("1005"));
    w->findChild<QLineEdit*>(QStringLiteral("txtDno"))->setText(QStringLiteral("D-17"));
    w->findChild<QComboBox*>(QStringLiteral("cmbYazar"))->setEditText(QStringLiteral("Reşat Nuri Güntekin"));
    eylem(w, "bar", "Ek5")->trigger();
    const QString metin = basilan(QStringLiteral("Ek5"));
    // Each label prints joined to its value with no space after the colon.
    iceriyor(metin, {"Ek-5", "KİTAP KONTROL FİŞİ", "Atatürk Ortaokulu", "Kütüphanesi", "Kitap Adı:Çalıkuşu",
                     "Kitap No:1005", "Demirbaş No:D-17", "Yazarı:Reşat Nuri Güntekin", "Ön Yüz", "Arka Yüz"});
    EXPECT_EQ(onizleme()->rapor()->sayfaSayisi(), 1);
    // The institution's name on one line, "Kütüphanesi" on the next.
    const auto kelimeler = pdfKelimeleri(dosya(QStringLiteral("Ek5.pdf")));
    // -1 marks a word not found; the first check below needs a positive top.
    double kurum = -1, kutuphane = -1;
    for (const auto& k : kelimeler) {
        if (k.metin == QLatin1String("Ortaokulu")) kurum = k.y1;
        if (k.metin == QStringLiteral("Kütüphanesi")) kutuphane = k.y1;
    }
    EXPECT_GT(kurum, 0);
    // Tops grow down the page, so Kütüphanesi must start more than 5 points below Ortaokulu, on a
    // line of its own.
    EXPECT_GT(kutuphane, kurum + 5);
}

TEST_F(IstekciTest, TheMemberWindowPrintsItsEk1CardWithUnsavedEditsAndAnEmptyWindowStillOneCard) {
    uyeler::uyePencereleriniKaydet();
    auto* w = core::Pencereler::pencere(QStringLiteral("frmUye"));
    w->setProperty("frmTip", QStringLiteral("frmMain"));
    w->show();
    // The first print runs with every box empty and must still give exactly one card.
    eylem(w, "bar", "Ek1")->trigger();
    QString metin = basilan(QStringLiteral("Ek1"));
    iceriyor(metin, {"Ek-1", "KÜTÜPHANE ÜYE KARTI", "ZOZUZ IVADAZ ARAREDORI", "Soyadı", "Telefon",
                     "Kütüphane kurallarına uyacağımı", "Kitapları zamanında getireceğim.", "Tarih:15.03.2024",
                     "İmza:"});
    // The member card carries no institution name, unlike the Ek-5 card.
    icermiyor(metin, {"Atatürk Ortaokulu"});
    EXPECT_EQ(onizleme()->rapor()->sayfaSayisi(), 1);

    // These edits are not saved; the second print must show them anyway.
    w->findChild<QLineEdit*>(QStringLiteral("txtSoyadi"))->setText(QStringLiteral("Demir"));
    w->findChild<QLineEdit*>(QStringLiteral("txtAdi"))->setText(QStringLiteral("Ayşe"));
    w->findChild<QComboBox*>(QStringLiteral("cmbSinif"))->setEditText(QStringLiteral("6-B"));
    w->findChild<QLineEdit*>(QStringLiteral("txtNumara"))->setText(QStringLiteral("1201"));
    w->findChild<QLineEdit*>(QStringLiteral("txtTelefon"))->setText(QStringLiteral("5321112233"));
    w->findChild<QPlainTextEdit*>(QStringLiteral("txtAdres"))->setPlainText(QStringLiteral("Cumhuriyet Mah."));
    eylem(w, "bar", "Ek1")->trigger();
    metin = basilan(QStringLiteral("Ek1"));
    // The ten-digit telephone 5321112233 prints as (532)111 22 33: the first three digits in
    // brackets, then groups of three, two and two.
    iceriyor(metin, {":Demir", ":Ayşe", ":6-B", ":1201", ":(532)111 22 33", ":Cumhuriyet Mah."});
}

} // namespace
