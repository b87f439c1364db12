#pragma once
// Test support for printed output: runs the poppler tools on a PDF and checks that a report's texts stand in
// the PDF where its design puts them.
//
//     const auto kelimeler = testdestek::pdfKelimeleri(pdf, 1);
//     testdestek::yerleriDenetle(rapor, 1, kelimeler);   // within 1 pt across, 2 pt down
//     testdestek::yazilariDenetle(pdf);                   // Liberation Sans or DejaVu Sans only
#include "platform/report/rapor.h"
#include "platform/report/yazitipleri.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace testdestek {

// Runs a tool and answers what it wrote; a failure fails the test.
inline QString aracCalistir(const QString& program, const QStringList& argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.errorString().toStdString() << " "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfKelimesi {
    double x0, y0, x1, y1; // points from the page's top-left corner
    QString metin;
};

// The words of one page as pdftotext -bbox places them.
inline std::vector<PdfKelimesi> pdfKelimeleri(const QString& pdf, int sayfa) {
    const QString html = aracCalistir(QStringLiteral("pdftotext"),
                                      {"-bbox", "-f", QString::number(sayfa), "-l", QString::number(sayfa), pdf, "-"});
    static const QRegularExpression desen(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfKelimesi> sonuc;
    for (auto it = desen.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString metin = m.captured(5);
        metin.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
        sonuc.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), metin});
    }
    return sonuc;
}

// The page's words joined by blanks, for checking filled-in texts.
inline QString pdfMetni(const std::vector<PdfKelimesi>& kelimeler) {
    QStringList hepsi;
    for (const PdfKelimesi& k : kelimeler) hepsi << k.metin;
    return hepsi.join(u' ');
}

// Every text the engine draws on the page starts in the PDF within 1 pt across and 2 pt down of its place in
// the design (its box, the alignment and the engine's 15-twip inner margin). Answers how many were checked.
inline int yerleriDenetle(rapor::Rapor& rapor, int sayfa, const std::vector<PdfKelimesi>& kelimeler) {
    int denetlenen = 0;
    for (const rapor::CizilenOge& o : rapor.sayfaIcerigi(sayfa)) {
        if (o.metin.trimmed().isEmpty()) continue;
        const rapor::Kontrol& k = rapor.kontrol(o.bant, o.ad);
        // A wrapped label is checked by its first word, at the start of its box.
        const bool sarili = QFontMetricsF(rapor::yaziTipi(k.yazi)).horizontalAdvance(o.metin) > k.genislik - 15;
        const double en = QFontMetricsF(rapor::yaziTipi(k.yazi)).horizontalAdvance(o.metin);
        double x = o.kutu.left() + 15;
        if (!sarili && k.hiza == rapor::Hizalama::Sag) x = o.kutu.left() + k.genislik - 15 - en;
        if (!sarili && k.hiza == rapor::Hizalama::Orta) x = o.kutu.left() + (k.genislik - en) / 2;
        // A line set in a smaller size keeps the baseline of the control's own font.
        rapor::Yazi cizilen = k.yazi;
        if (o.punto > 0) cizilen.punto = o.punto;
        const double tabanFarki =
            QFontMetricsF(rapor::yaziTipi(k.yazi)).ascent() - QFontMetricsF(rapor::yaziTipi(cizilen)).ascent();
        const double beklenenX = x / 20.0, beklenenY = (o.kutu.top() + tabanFarki) / 20.0;
        const QString ilkKelime = o.metin.split(u' ', Qt::SkipEmptyParts).value(0);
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
            ADD_FAILURE() << o.bant.toStdString() << "." << o.ad.toStdString() << ": \"" << ilkKelime.toStdString()
                          << "\" is not on page " << sayfa;
            continue;
        }
        if (!sarili || k.hiza == rapor::Hizalama::Sol) {
            EXPECT_NEAR(enYakin->x0, beklenenX, 1.0) << o.ad.toStdString() << " " << o.metin.toStdString();
        }
        EXPECT_NEAR(enYakin->y0, beklenenY, 2.0) << o.ad.toStdString() << " " << o.metin.toStdString();
        ++denetlenen;
    }
    return denetlenen;
}

// Every font of the PDF is Liberation Sans or DejaVu Sans (in any style).
inline void yazilariDenetle(const QString& pdf) {
    const QStringList satirlar = aracCalistir(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(satirlar.isEmpty()) << "no fonts in " << pdf.toStdString();
    for (const QString& s : satirlar)
        EXPECT_TRUE(s.contains(QLatin1String("LiberationSans")) || s.contains(QLatin1String("DejaVuSans"))) << s.toStdString();
}

// Every one-line text of the page (a text box's value, a caption whose box has no room for a second line) is drawn
// whole, none cut at its box, and each of its words stands whole among the PDF's words. Answers how many texts
// were checked.
inline int kelimelerTamDenetle(rapor::Rapor& rapor, int sayfa, const std::vector<PdfKelimesi>& kelimeler) {
    QHash<QString, int> pdfte;
    for (const PdfKelimesi& w : kelimeler) ++pdfte[w.metin];
    int denetlenen = 0;
    for (const rapor::CizilenOge& o : rapor.sayfaIcerigi(sayfa)) {
        if (o.metin.trimmed().isEmpty()) continue;
        const rapor::Kontrol& k = rapor.kontrol(o.bant, o.ad);
        const bool sarar = o.metin.contains(u'\n') ||
                           (k.tur == rapor::KontrolTuru::Etiket &&
                            k.yukseklik >= 2 * QFontMetricsF(rapor::yaziTipi(k.yazi)).height());
        if (sarar) continue;
        const QString nerede = QStringLiteral("%1 %2.%3 \"%4\"").arg(rapor.ad(), o.bant, o.ad, o.metin);
        EXPECT_FALSE(o.kesik) << nerede.toStdString() << " is cut";
        for (const QString& kelime : o.metin.split(u' ', Qt::SkipEmptyParts))
            EXPECT_GT(pdfte.value(kelime), 0) << nerede.toStdString() << ": \"" << kelime.toStdString() << "\" not whole in the PDF";
        ++denetlenen;
    }
    return denetlenen;
}

} // namespace testdestek
