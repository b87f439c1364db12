// The designs of the loan lists, the cash list and the two annex cards, each bound to a small fixture, written
// to PDF and read back: every text stands where its design puts it (1 pt across, 2 pt down), and page 1 is
// saved as a picture.
#include "frmraporortami.h"
#include "platform/report/bellekkaynagi.h"
#include "platform/report/rapor.h"
#include "platform/report/yazdirma.h"
#include "reports/raportasarimlari.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QPainter>
#include <cmath>

namespace {

using raportest::FrmRaporOrtami;
using raportest::Kelime;

// TasarimTest binds each design to an in-memory source, works out where its bands fall and
// compares every text drawn on page 1 with the word positions read back from the PDF.
class TasarimTest : public FrmRaporOrtami {
protected:
    // The top of each band on page 1 (twips from the paper's top), as the design lays them out: the report
    // header at the top margin, the page header under it, the detail rows, the report footer after the last
    // row, the page footer on the bottom margin.
    static std::map<QString, int> bantUstleri(rapor::Rapor& r, int satirlar) {
        const rapor::Tasarim& t = r.tasarim();
        std::map<QString, int> ust;
        // Bands stack from the top margin down; each band after it starts where the one before
        // ended.
        int y = t.kenar.ust;
        for (const rapor::Bant& b : t.bantlar) {
            if (b.tur == rapor::BantTuru::SayfaAltligi) {
                // The page footer is measured up from the paper's bottom (paper height less bottom
                // margin less band height) and does not move y.
                ust[b.ad] = r.kagit().height() - t.kenar.alt - b.yukseklik;
                continue;
            }
            ust[b.ad] = y;
            // The detail band takes one height per row. With a 1440 margin, a 500 header and a 300
            // detail over 12 rows, the detail starts at 1940 and the next band at 5540.
            y += b.tur == rapor::BantTuru::Detay ? b.yukseklik * satirlar : b.yukseklik;
        }
        return ust;
    }

    // The width in points of the blanks a text begins with, in the control's font.
    static double boslukGenisligi(const QString& metin, const rapor::Kontrol& k) {
        qsizetype n = 0;
        while (n < metin.size() && metin[n] == u' ') ++n;
        if (n == 0) return 0;
        QFont f(QStringLiteral("Liberation Sans"));
        // The run is measured at 1000 pixels and scaled by the point size, keeping rounding small:
        // an advance of 280 at 10 pt gives 2.8 points.
        f.setPixelSize(1000);
        f.setBold(k.yazi.kalin);
        return QFontMetricsF(f).horizontalAdvance(metin.left(n)) * k.yazi.punto / 1000.0;
    }

    // Checks every text of page 1 against the PDF's words and saves the page as a picture.
    void denetle(rapor::Rapor& r, int satirlar) {
        const QString pdf = dosya(r.ad() + QStringLiteral(".pdf"));
        rapor::pdfYaz(r, pdf);
        const QList<Kelime> kelimeler = pdfKelimeleri(pdf);
        const auto ust = bantUstleri(r, satirlar);
        const rapor::Tasarim& t = r.tasarim();
        int denetlenen = 0;
        // Texts that are blank after trimming are skipped, since the PDF holds no word for them.
        for (const rapor::CizilenOge& o : r.sayfaIcerigi(1)) {
            if (o.metin.trimmed().isEmpty()) continue;
            const rapor::Kontrol& k = r.kontrol(o.bant, o.ad);
            // std::map::at throws if the control's band was not laid out by bantUstleri.
            const int bantUstu = ust.at(r.bolum(o.bant).ad);
            // A detail box of a later row stands that many rows lower.
            const int satir = (o.kutu.top() - bantUstu - k.ust) / std::max(1, r.bolum(o.bant).yukseklik);
            // Twenty twips make a point, so a box top of 2880 twips is expected at 144 points.
            const double beklenenUst = (o.kutu.top()) / 20.0;
            EXPECT_NEAR(o.kutu.top(), bantUstu + k.ust + satir * r.bolum(o.bant).yukseklik, 0.5)
                << o.ad.toStdString() << " band place";
            const QStringList parcalar = o.metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            // The line's words: the first word nearest to the expected top, then the words after it on its line.
            const Kelime* ilk = nullptr;
            // The same word may appear many times, such as one author on twelve rows. Among words
            // within 6 points of the expected top, the one with the smallest summed distance to
            // that top and to the box's left edge is taken.
            for (const Kelime& w : kelimeler)
                if (w.metin == parcalar.first() && std::abs(w.y1 - beklenenUst) < 6 &&
                    (!ilk || std::abs(w.y1 - beklenenUst) + std::abs(w.x1 - (t.kenar.sol + k.sol) / 20.0) <
                                 std::abs(ilk->y1 - beklenenUst) + std::abs(ilk->x1 - (t.kenar.sol + k.sol) / 20.0)))
                    ilk = &w;
            // ASSERT_NE returns from denetle, so a text missing from the PDF ends the checks for
            // that report.
            ASSERT_NE(ilk, nullptr) << r.ad().toStdString() << "/" << o.ad.toStdString() << ": "
                                    << o.metin.toStdString();
            double sag = ilk->x2;
            // sag grows to the right end of the last word on the same line (tops within 0.5 pt)
            // that starts inside the box.
            for (const Kelime& w : kelimeler)
                if (std::abs(w.y1 - ilk->y1) < 0.5 && w.x1 >= ilk->x1 &&
                    w.x1 <= (t.kenar.sol + k.sol + k.genislik) / 20.0)
                    sag = std::max(sag, w.x2);
            const double kutuSol = (t.kenar.sol + k.sol) / 20.0, kutuSag = (t.kenar.sol + k.sol + k.genislik) / 20.0;
            const std::string ad = (r.ad() + u'/' + o.ad).toStdString();
            if (k.hiza == rapor::Hizalama::Sol) {
                // Left-aligned text starts 0.75 points inside the box, plus the width of any
                // leading spaces, such as those the Ek5 labels begin with.
                EXPECT_NEAR(ilk->x1, kutuSol + 0.75 + boslukGenisligi(o.metin, k), 1.0) << ad;
            } else if (k.hiza == rapor::Hizalama::Sag) {
                // Right-aligned text must end 0.75 points inside the box's right edge.
                EXPECT_NEAR(sag, kutuSag - 0.75, 1.0) << ad;
            } else if (!o.metin.contains(u'\n')) {
                EXPECT_NEAR((ilk->x1 + sag) / 2, (kutuSol + kutuSag) / 2, 1.0) << ad;
            }
            EXPECT_NEAR(ilk->y1, beklenenUst, 2.0) << ad;
            ++denetlenen;
        }
        // More than five texts must have been checked, so a design that draws almost nothing
        // fails.
        EXPECT_GT(denetlenen, 5) << r.ad().toStdString();
        QProcess yazitipleri;
        // pdffonts lists the fonts in the PDF: Liberation Sans must be used and Arial must not.
        yazitipleri.start(QStringLiteral("pdffonts"), {pdf});
        yazitipleri.waitForFinished(30000);
        const QString liste = QString::fromUtf8(yazitipleri.readAllStandardOutput());
        EXPECT_TRUE(liste.contains(QStringLiteral("LiberationSans"))) << liste.toStdString();
        EXPECT_FALSE(liste.contains(QStringLiteral("Arial"))) << liste.toStdString();

        const QSize kagit = r.kagit();
        // A tenth of the twips gives 2 pixels per point; a paper of 11906 x 16838 twips makes a
        // 1190 x 1683 picture.
        QImage resim(kagit / 10, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Scaling by 0.1 lets sayfaCiz draw in twips onto the smaller picture.
        p.scale(0.1, 0.1);
        r.sayfaCiz(p, 1);
        p.end();
        resimKaydet(resim, QStringLiteral("rapor_%1.png").arg(r.ad()));
    }
};

TEST_F(TasarimTest, TheLoanListsPutEveryTextInItsPlace) {
    auto kitaplar = std::make_shared<rapor::BellekKaynagi>(
        QStringList{"adi", "yazari", "dolap", "gelecek", "kodnum", "numara", "isim", "sinif"});
    // Twelve rows, with shelves cycling D1, D2, D3, D0 through i % 4 and copy numbers 101 to 112.
    for (int i = 1; i <= 12; ++i)
        kitaplar->satirEkle({QStringLiteral("Simyacı cilt %1").arg(i), QStringLiteral("Paulo Coelho"),
                             QStringLiteral("D%1").arg(i % 4), QDate(2024, 3, 29), 100 + i,
                             QString::number(1200 + i), QStringLiteral("Ayşe Demir"), QStringLiteral("6-B")});
    for (const char* ad : {"rprOduncKitap", "rprOduncUye"}) {
        auto r = raporlar::yeniRapor(QString::fromLatin1(ad));
        r->setKaynak(kitaplar);
        r->setYon(2);
        const bool kitap = QLatin1String(ad) == QLatin1String("rprOduncKitap");
        const QStringList alanlar = kitap ? QStringList{"adi", "yazari", "dolap", "gelecek", "kodnum", "numara", "isim"}
                                          : QStringList{"numara", "isim", "sinif", "adi", "yazari", "dolap", "kodnum"};
        // txtAlan1 to txtAlan7 take their fields in the order each list shows; the member list
        // leads with the member's columns.
        for (int i = 0; i < 7; ++i) r->kontrol(QStringLiteral("Section1"), QStringLiteral("txtAlan%1").arg(i + 1)).alan = alanlar[i];
        // The count line is set by hand to match the twelve rows.
        if (kitap) r->kontrol(QStringLiteral("Section5"), QStringLiteral("lblKayit")).metin = QStringLiteral("Toplam 12 adet kayıt listelendi");
        // All twelve rows must fit on one page.
        EXPECT_EQ(r->sayfaSayisi(), 1);
        denetle(*r, 12);
    }
}

TEST_F(TasarimTest, TheCashListPrintsMoneyRightAlignedUnderItsFixedHeaders) {
    auto kasa = std::make_shared<rapor::BellekKaynagi>(QStringList{"id", "miktar", "girdi", "tahsileden", "tarih", "bilgi"});
    kasa->satirEkle({1, 1250.5, QStringLiteral("Girdi"), QStringLiteral("Ali Veli(ali)"), QDate(2024, 3, 14),
                     QStringLiteral("Ayşe Yılmaz Gecikme Bedeli Tahsilatı")});
    // A negative amount must print with its sign as -2,50 TL.
    kasa->satirEkle({2, -2.5, QStringLiteral("Girdi"), QStringLiteral("Ali Veli(ali)"), QDate(2024, 3, 15),
                     QStringLiteral("Mehmet Kaya Geri Ödeme")});
    auto r = raporlar::yeniRapor(QStringLiteral("rprUser"));
    r->setKaynak(kasa);
    // The lambda lets the text stay const once denetle has written rprUser.pdf.
    const QString metin = [&] {
        denetle(*r, 2);
        return pdfMetni(dosya("rprUser.pdf"));
    }();
    for (const char* t : {"Kasa Listesi", "Miktar", "Açıklama", "1.250,50 TL", "-2,50 TL", "14.03.2024",
                          "Sayfa No:", "1 / 1", "15.03.2024 - 14:05"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(t))) << t << "\n" << metin.toStdString();
}

TEST_F(TasarimTest, TheAnnexCardsPrintOneCardWithTheirFilledLines) {
    // A source with no fields and a single empty row makes the card print exactly once.
    auto tek = std::make_shared<rapor::BellekKaynagi>(QStringList{}, std::vector<QVariantList>{QVariantList{}});
    auto ek1 = raporlar::yeniRapor(QStringLiteral("rprEk1"));
    ek1->setKaynak(tek);
    // The card's lines are given as label texts, since the source has no fields.
    for (const auto& [ad, m] : std::vector<std::pair<const char*, const char*>>{
             {"lblSoyad", ":Demir"}, {"lblAdi", ":Ayşe"}, {"lblSinif", ":6-B"}, {"lblNumara", ":1201"},
             {"lblTelefon", ":(532)111 22 33"}, {"lblAdres", ":Cumhuriyet Mah. Okul Sok. No 5"},
             {"lblBilgi", "Kütüphane kurallarına uyacağımı taahhüt ederim."}})
        ek1->kontrol(QStringLiteral("Section2"), QLatin1String(ad)).metin = QString::fromUtf8(m);
    EXPECT_EQ(ek1->sayfaSayisi(), 1);
    denetle(*ek1, 1);

    auto ek5 = raporlar::yeniRapor(QStringLiteral("rprEk5"));
    ek5->setKaynak(tek);
    // The two-line text lays out the name over two lines, and the leading spaces on the other
    // labels exercise the blank width allowed in denetle.
    for (const auto& [ad, m] : std::vector<std::pair<const char*, const char*>>{
             {"lblRoduzaviv", "Atatürk Ortaokulu\nKütüphanesi"}, {"lblAdi", " Kitap Adı:Simyacı"},
             {"lblKitapNo", " Kitap No:1001"}, {"lblDNo", " Demirbaş No:D-17"}, {"lblYazar", " Yazarı:Paulo Coelho"}})
        ek5->kontrol(QStringLiteral("Section2"), QLatin1String(ad)).metin = QString::fromUtf8(m);
    EXPECT_EQ(ek5->sayfaSayisi(), 1);
    denetle(*ek5, 1);
    // Besides the placed labels, the card's fixed texts must be printed.
    const QString metin = pdfMetni(dosya("rprEk5.pdf"));
    for (const char* t : {"KİTAP KONTROL FİŞİ", "Ön Yüz", "Arka Yüz", "Kitabın Getirileceği", "15.03.2024 - 14:05"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(t))) << t << "\n" << metin.toStdString();
}

} // namespace
