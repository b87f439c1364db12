/*
 * Writes one statistics tab to a new Excel workbook. The headings are written at once, and each
 * data row or type entry becomes a deferred step. The steps run either under the progress frame or
 * inline when there is none. Every write reports failure by returning false, which yazildi turns
 * into an exception, and basarisiz abandons the workbook and shows the error code. After the
 * steps, only a finished or stopped run is closed, saved and opened.
 */
#include "reports/istatistikexceli.h"

#include "core/ortakislemler.h"
#include "platform/excel/excelyazici.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <functional>
#include <stdexcept>

namespace raporlar {

namespace {

using platform::HucreBicimi;

// Builds a cell format from its flags; an empty sayiBicimi leaves the number format unset.
HucreBicimi bicim(bool kalin, bool kenarlik, const QString& sayiBicimi = QString(), bool ortala = false) {
    HucreBicimi b;
    b.kalin = kalin;
    b.kenarlik = kenarlik;
    b.sayiBicimi = sayiBicimi;
    b.ortala = ortala;
    return b;
}

// A count shown as text in a grid goes to the sheet as a number; any other text as it stands.
QVariant sayiOlarak(const QString& metin) {
    // The text is trimmed and then parsed as a whole, so " 12" becomes the number 12 while "12
    // adet" stays text.
    bool sayi = false;
    const qlonglong n = metin.trimmed().toLongLong(&sayi);
    return sayi ? QVariant(n) : QVariant(metin);
}

QString dosyaBasligi(const IstatistikExcelGirdisi& g) {
    // Tab 3's file is named after the year; the other tabs use their title.
    if (g.sekme == 3) return QStringLiteral("Yıllık Kitap Okuma İstatistikleri ") + g.yil.trimmed();
    return g.baslik;
}

} // namespace

widgets::ExcelSonucu istatistikExceli(const IstatistikExcelGirdisi& g, widgets::frameBar* cerceve) {
    widgets::ExcelSonucu sonuc;
    // A frame that is already running refuses the export with Mesgul before any folder or file is
    // touched.
    if (cerceve && cerceve->calisiyor()) {
        sonuc.durum = widgets::IsSonucu::Mesgul;
        return sonuc;
    }
    platform::ExcelYazici yazici;
    // The single failure path: it abandons the writer, clears any path already set, reports Hata
    // and shows "Ist01".
    auto basarisiz = [&] {
        yazici.vazgec();
        sonuc.durum = widgets::IsSonucu::Hata;
        sonuc.dosya.clear();
        core::hataGoster(QStringLiteral("Ist01"));
        return sonuc;
    };
    // Turns a false result into an exception carrying the writer's error text, so the first failed
    // write skips the rest of the try block.
    auto yazildi = [&](bool tamam) {
        if (!tamam) throw std::runtime_error(yazici.hata().toStdString());
    };

    const QString klasor = widgets::excelKlasoru();
    QDir().mkpath(klasor);
    const QString yol = widgets::yeniDosyaYolu(klasor, dosyaBasligi(g));
    // The headings, and one step per row or entry to write under the progress frame.
    QVector<std::function<void()>> adimlar;
    widgets::YuzdeBicimi yuzde = widgets::YuzdeBicimi::Yuvarla;
    bool bosTablo = false;
    try {
        // Because of &&, sayfaEkle is not called when ac fails.
        yazildi(yazici.ac(yol) && yazici.sayfaEkle());
        const HucreBicimi kenarli = bicim(false, true);
        if (g.sekme == 3) {
            const HucreBicimi baslik = bicim(true, true, QString(), true);
            // Row 1 holds the year in A and B; the month goes to D and E only when one is chosen.
            yazildi(yazici.yaz(1, 1, QStringLiteral("Yıl:"), bicim(true, false)));
            yazildi(yazici.yaz(1, 2, g.yil));
            if (!g.ay.isEmpty()) {
                yazildi(yazici.yaz(1, 4, QStringLiteral("Ay:")));
                yazildi(yazici.yaz(1, 5, g.ay));
            }
            // The two table headings are merged over A:B and D:E, directly above the tables they
            // name.
            yazildi(yazici.birlestir(2, 1, 2, g.aylikBaslik, baslik));
            yazildi(yazici.birlestir(2, 4, 5, g.sinifBaslik, baslik));
            yazildi(yazici.yaz(2, 7, QStringLiteral("Filtrelenen Kitap Türleri"), bicim(true, true)));
            // Widths for A to G; the narrow C and F separate the three blocks.
            const double genislikler[7] = {15, 20, 5, 15, 20, 5, 30};
            for (int c = 0; c < 7; ++c)
                yazildi(yazici.sutunAyarla(c + 1, genislikler[c]));
            const HucreBicimi sayiKenarli = bicim(false, true, QStringLiteral("0"));
            // Data starts at row 3, right under the merged headings. value(0) and value(1) give an
            // empty string for a short row instead of failing.
            for (int r = 0; r < g.aylik.size(); ++r)
                adimlar << [&, r] {
                    yazildi(yazici.yaz(r + 3, 1, g.aylik.at(r).value(0), kenarli));
                    yazildi(yazici.yaz(r + 3, 2, sayiOlarak(g.aylik.at(r).value(1)), sayiKenarli));
                };
            for (int r = 0; r < g.sinif.size(); ++r)
                adimlar << [&, r] {
                    yazildi(yazici.yaz(r + 3, 4, g.sinif.at(r).value(0), sayiKenarli));
                    yazildi(yazici.yaz(r + 3, 5, sayiOlarak(g.sinif.at(r).value(1)), kenarli));
                };
            // The shared counter starts at row 2, and only ticked entries advance it, so ticked
            // types sit in consecutive rows from G3. With types A, B, C ticked true, false, true,
            // A lands in G3 and C in G4. An entry missing from isaretli counts as unticked.
            auto satir = std::make_shared<int>(2);
            for (int k = 0; k < g.turler.size(); ++k)
                adimlar << [&, k, satir] {
                    if (!g.isaretli.value(k)) return;
                    ++*satir;
                    yazildi(yazici.yaz(*satir, 7, g.turler.at(k), kenarli));
                };
        } else {
            // Tabs 0 to 2 share the title merged over A1:B1 and the two column widths.
            yazildi(yazici.birlestir(1, 1, 2, g.baslik, bicim(true, false, QString(), true)));
            yazildi(yazici.sutunAyarla(1, 40));
            yazildi(yazici.sutunAyarla(2, 35));
            // Tab 0's rows start right under the title. The value column's "@" format keeps the
            // figures' text, such as " 7 adet", as text.
            if (g.sekme == 0) {
                yuzde = widgets::YuzdeBicimi::KesOnceki;
                const HucreBicimi metinKenarli = bicim(false, true, QStringLiteral("@"));
                for (int r = 0; r < g.satirlar.size(); ++r)
                    adimlar << [&, r] {
                        yazildi(yazici.yaz(r + 2, 1, g.satirlar.at(r).first, kenarli));
                        yazildi(yazici.yaz(r + 2, 2, g.satirlar.at(r).second, metinKenarli));
                    };
            } else if (g.satirlar.isEmpty()) {
                bosTablo = true;
            } else {
                // Tab 1 rounds its progress percentage and tab 2 uses KesBitisik. The captions
                // fill row 2, so the data starts at row 3.
                yuzde = g.sekme == 1 ? widgets::YuzdeBicimi::Yuvarla : widgets::YuzdeBicimi::KesBitisik;
                yazildi(yazici.yaz(2, 1, g.sutunBasliklari.value(0)));
                yazildi(yazici.yaz(2, 2, g.sutunBasliklari.value(1)));
                const HucreBicimi metinKenarli = bicim(false, true, QStringLiteral("@"));
                for (int i = 0; i < g.satirlar.size(); ++i)
                    adimlar << [&, i] {
                        yazildi(yazici.yaz(i + 3, 1, g.satirlar.at(i).first, metinKenarli));
                        yazildi(yazici.yaz(i + 3, 2, g.satirlar.at(i).second, kenarli));
                    };
            }
        }
    } catch (const std::exception&) {
        // A failure while writing the headings saves nothing.
        return basarisiz();
    }

    if (bosTablo) {
        platform::Ui::message(core::programBasligi(), QStringLiteral("Listede kayıt mevcut değil"), platform::Ui::Ok,
                              platform::Ui::Icon::Information);
        sonuc.durum = widgets::IsSonucu::Bitti;
    } else if (adimlar.isEmpty()) {
        sonuc.durum = widgets::IsSonucu::Bitti;
    } else if (cerceve) {
        // The window's controls stay enabled while the export runs: its commands test the frame instead.
        sonuc.durum = cerceve->calistir(
            static_cast<int>(adimlar.size()),
            [&](int i) {
                adimlar.at(i - 1)();
                sonuc.satirSayisi = i;
            },
            [](bool) {}, QStringLiteral("Excel' e Gönderiliyor, Lütfen bekleyiniz "), yuzde);
    } else {
        // Without a frame, the steps run inline. A failing step ends the loop with Hata, and
        // satirSayisi holds the steps completed before it.
        sonuc.durum = widgets::IsSonucu::Bitti;
        try {
            for (const auto& adim : adimlar) {
                adim();
                ++sonuc.satirSayisi;
            }
        } catch (const std::exception&) {
            sonuc.durum = widgets::IsSonucu::Hata;
        }
    }
    // Only a finished or a stopped run goes on to be saved; a stopped run keeps the rows written
    // so far.
    if (sonuc.durum != widgets::IsSonucu::Bitti && sonuc.durum != widgets::IsSonucu::Durduruldu) return basarisiz();
    if (!yazici.kapat()) return basarisiz();
    sonuc.dosya = yol;
    // acildi records whether the saved file could be opened; the path is returned either way.
    sonuc.acildi = widgets::excelAc(yol);
    return sonuc;
}

} // namespace raporlar
