// The preview holds the rows it shows: the asking window listing again, or closing, changes nothing that the
// preview repaints or prints. The home page's loans of the day and the transaction reports window, pressed as a
// user would.
#include "core/veritabani.h"
#include "frmraporortami.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/bugunlistesi.h"
#include "mainwindow/frmmain.h"
#include "reports/frmraporlar.h"

#include <QPointer>
#include <QTest>

namespace {

using raportest::FrmRaporOrtami;

class TutulanSatirlar : public FrmRaporOrtami {
protected:
    // One loan today of a new copy of a new title to member 1.
    static void odunc(const QString& adi, const QDate& verilis) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, dolap, silindi) values (?, ?, 'Yazar', 'D1', false)"),
                 {adi.left(4), adi});
        const int kitap = tek(QStringLiteral("select max(id) from kitap")).toInt();
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (?, '1', true, ?, false)"),
                 {kitap, verilis.addDays(14)});
        const int kopya = tek(QStringLiteral("select max(id) from kodlist")).toInt();
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) values (?, 1, ?, ?, false, 'Ali Veli(ali)')"),
                 {kopya, verilis, verilis.addDays(14)});
    }
    // Repaints the preview and prints it to a PDF; answers the PDF's text. No box may have been shown.
    QString yenidenCizVeBas(const QString& ad) {
        frmRapor* w = onizleme();
        EXPECT_NE(w, nullptr);
        if (!w) return {};
        const QImage resim = w->grab().toImage();
        resimKaydet(resim, ad + QStringLiteral(".png"));
        const QString pdf = dosya(ad + QStringLiteral(".pdf"));
        yazdir({pdf});
        for (const auto& r : m_ui->requests(platform::Ui::Kind::Message))
            ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
        return pdfMetni(pdf);
    }
};

TEST_F(TutulanSatirlar, TheHomePageRefreshedWhileItsLoanListIsPreviewed) {
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Ali','Kaya','5A',false)"));
    const QDate bugun(2024, 3, 15);
    odunc(QStringLiteral("Simyacı"), bugun);
    anapencere::anaPencereyiKaydet();
    auto* ana = core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    ASSERT_NE(ana, nullptr);
    ana->bugunListeleri()->Listeler();
    QToolBar* arac = ana->bugunListeleri()->sayfa(BugunListesi::Verilen)->toolform();
    arac->findChild<QAction*>(QStringLiteral("yazdir"))->trigger();
    ASSERT_NE(onizleme(), nullptr);
    ASSERT_NE(onizleme()->rapor(), nullptr);

    // Another loan, then "Yenile" on the home page: the lists are read anew.
    odunc(QStringLiteral("Kuyucaklı Yusuf"), bugun);
    arac->findChild<QAction*>(QStringLiteral("yenile"))->trigger();
    const QString metin = yenidenCizVeBas(QStringLiteral("onizleme_yeniden_listelendi"));
    EXPECT_TRUE(metin.contains(QStringLiteral("Simyacı")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Kuyucaklı")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Toplam 1 adet kayıt listelendi")));

    // Refreshed once more and then saved: the same rows.
    arac->findChild<QAction*>(QStringLiteral("yenile"))->trigger();
    const QString kayit = dosya(QStringLiteral("kayit.pdf"));
    m_ui->answerText(kayit);
    eylem(onizleme(), "bar", "kaydet")->trigger();
    EXPECT_TRUE(pdfMetni(kayit).contains(QStringLiteral("Simyacı")));
    onizleme()->close();
}

TEST_F(TutulanSatirlar, TheTransactionReportsWindowClosedWhileItsListIsPreviewed) {
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    calistir(QStringLiteral("insert into tbuser (adi, username, silindi) values ('Ali Veli', 'ali', false)"));
    calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Can','Kaya','5A',false)"));
    odunc(QStringLiteral("Çalıkuşu"), QDate(2024, 3, 4));
    auto* w = pencereAc<frmRaporlar>(QStringLiteral("frmRaporlar"));
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(w->adoAra().recordset().recordCount(), 1);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(onizleme(), nullptr);
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("Raporlama"));
    ASSERT_NE(onizleme()->rapor(), nullptr);

    QPointer<frmRaporlar> izlenen(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(izlenen);
    const QString metin = yenidenCizVeBas(QStringLiteral("onizleme_islem_raporlari_kapandi"));
    EXPECT_TRUE(metin.contains(QStringLiteral("Çalıkuşu")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Toplam 1 adet kayıt listelendi")));
    onizleme()->close();
}

} // namespace
