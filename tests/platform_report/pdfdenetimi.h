#pragma once
// Checks of a report exported to PDF, read back with the poppler tools: where the texts stand, which fonts are
// embedded, and page 1 as a picture under $TARVEX_ARTIFACTS for a person to look at.
#include "platform/clock/clock.h"
#include "support/pdfokuma.h"
#include "platform/report/rapor.h"
#include "platform/report/yazitipleri.h"

#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace testdestek {

// A test that prints on paper: the clock stands at 15.03.2024 14:05, files go to a folder of their own.
template <typename Temel = ::testing::Test>
class KagitTesti : public Temel {
protected:
    void SetUp() override {
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(14, 5)));
        ASSERT_TRUE(m_klasor.isValid());
    }
    void TearDown() override { platform::Clock::reset(); }
    QTemporaryDir m_klasor;
};

// The words of page 1 as pdftotext places them, in points from the page's top-left corner.
inline std::vector<PdfKelimesi> ilkSayfaKelimeleri(const QString& pdf) { return pdfKelimeleri(pdf, 1); }

// The words of page 1 joined by blanks, for looking up what the binding and the engine filled in.
inline QString ilkSayfaMetni(const std::vector<PdfKelimesi>& kelimeler) { return pdfMetni(kelimeler); }

// Every text the report puts on page 1 starts within 1 pt across and 2 pt down of the place its design gives
// it (the box, its alignment and the engine's inner margin of 15 twips); of a label that wraps, its first line.
// Answers how many texts were checked.
inline int metinYerleriniDenetle(rapor::Rapor& rapor, const std::vector<PdfKelimesi>& kelimeler) {
    int denetlenen = 0;
    for (const rapor::CizilenOge& o : rapor.sayfaIcerigi(1)) {
        if (o.metin.isEmpty()) continue;
        const rapor::Kontrol& k = rapor.kontrol(o.bant, o.ad);
        const QString nerede = QStringLiteral("%1 %2.%3 \"%4\"").arg(rapor.ad(), o.bant, o.ad, o.metin);
        const QFont yazi = rapor::yaziTipi(k.yazi);
        const QFontMetricsF olcu(yazi);
        // A line set in a smaller size keeps the baseline of the control's own font.
        rapor::Yazi cizilen = k.yazi;
        if (o.punto > 0) cizilen.punto = o.punto;
        const QFontMetricsF cizilenOlcu(rapor::yaziTipi(cizilen));
        const double tabanFarki = olcu.ascent() - cizilenOlcu.ascent();
        double en = cizilenOlcu.horizontalAdvance(o.metin);
        const double pay = k.hiza == rapor::Hizalama::Orta ? 0 : 15;
        // A line up to a fifth wider than its box is squeezed into it, inside the inner margins.
        const bool tekSatirlik = !o.metin.contains(u'\n') && (k.tur != rapor::KontrolTuru::Etiket || k.yukseklik < 2 * olcu.height());
        const bool sikisik = tekSatirlik && en > k.genislik - pay && en * 0.8 <= k.genislik - 2 * pay;
        if (sikisik) en = k.genislik - 2 * pay;
        double x = o.kutu.left() + 15;
        if (k.hiza == rapor::Hizalama::Sag) x = o.kutu.left() + k.genislik - 15 - en;
        if (k.hiza == rapor::Hizalama::Orta) x = o.kutu.left() + (k.genislik - en) / 2;
        QString ilkSatir = o.metin;
        if (!sikisik && k.tur == rapor::KontrolTuru::Etiket && (o.metin.contains(u'\n') || en > k.genislik - pay)) {
            // A label that wraps: its first line as the engine lays it out.
            QTextLayout dizgi(QString(o.metin).replace(u'\n', QChar::LineSeparator), yazi);
            QTextOption secenek(k.hiza == rapor::Hizalama::Sag    ? Qt::AlignRight
                                : k.hiza == rapor::Hizalama::Orta ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft);
            secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            dizgi.setTextOption(secenek);
            dizgi.beginLayout();
            QTextLine satir = dizgi.createLine();
            satir.setLineWidth(k.genislik - 2 * pay);
            dizgi.endLayout();
            ilkSatir = o.metin.mid(satir.textStart(), satir.textLength());
            x = o.kutu.left() + pay + satir.naturalTextRect().left();
        }
        const double beklenenX = x / 20.0, beklenenY = (o.kutu.top() + tabanFarki) / 20.0;
        const QString ilkKelime = ilkSatir.split(u' ', Qt::SkipEmptyParts).value(0);
        const PdfKelimesi* enYakin = nullptr;
        double uzaklik = 1e9;
        for (const PdfKelimesi& w : kelimeler) {
            if (w.metin != ilkKelime) continue;
            const double u = std::abs(w.x0 - beklenenX) + std::abs(w.y0 - beklenenY);
            if (u < uzaklik) {
                uzaklik = u;
                enYakin = &w;
            }
        }
        if (!enYakin) {
            ADD_FAILURE() << nerede.toStdString() << ": \"" << ilkKelime.toStdString() << "\" not in the PDF";
            continue;
        }
        EXPECT_NEAR(enYakin->x0, beklenenX, 1.0) << nerede.toStdString();
        EXPECT_NEAR(enYakin->y0, beklenenY, 2.0) << nerede.toStdString();
        ++denetlenen;
    }
    return denetlenen;
}

// Only the program's fonts are embedded: Liberation Sans and DejaVu Sans.
inline void yaziTipleriniDenetle(const QString& pdf) {
    const QString yazilar = aracCalistir(QStringLiteral("pdffonts"), {pdf});
    const QStringList satirlar = yazilar.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(satirlar.isEmpty()) << pdf.toStdString();
    for (const QString& s : satirlar)
        EXPECT_TRUE(s.contains("LiberationSans") || s.contains("DejaVuSans")) << pdf.toStdString() << ": " << s.toStdString();
}

// Page 1 as build/artifacts/<ad>.png when $TARVEX_ARTIFACTS names a folder.
inline void ilkSayfaResmi(const QString& pdf, const QString& ad) {
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (klasor.isEmpty()) return;
    QDir().mkpath(klasor);
    aracCalistir(QStringLiteral("pdftoppm"), {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", pdf, QDir(klasor).filePath(ad)});
}

} // namespace testdestek
