#pragma once
// The report kinds the print preview knows: each kind text (compared exactly, case and letters as written)
// with what it shows (a report design, a grouped report, or a label or card sheet window), the page
// orientation and the binding that fills the report from the requesting window. A kind without a binding
// opens the preview empty.
#include <QString>
#include <vector>

namespace rapor {
class Rapor;
}

namespace raporlar {

enum class Gosterim {
    Rapor,         // a report design, filled by the binding
    Gruplu,        // a grouped report design, its rows from the grouping data (grupluKaynak)
    EtiketOrnek,   // the label sheet, one sample page
    EtiketSayfali, // the label sheet, page by page
    KartOrnek,     // the card sheet, one sample page
    KartSayfali    // the card sheet, page by page
};

// Fills a fresh run of the kind's design from the requesting window and answers whether there is anything to
// show. Errors (a missing window control, a field the rows do not have) are thrown.
using Baglama = bool (*)(rapor::Rapor& rapor, const QString& tur);

struct RaporTuru {
    QString tur;      // the kind text
    QString gosterim; // the design name, or the sheet window's registry name
    Gosterim tip = Gosterim::Rapor;
    int yon = 0;      // 2 landscape, 0 the printer's default
    Baglama baglama = nullptr;

    bool sayfaMi() const { return tip != Gosterim::Rapor && tip != Gosterim::Gruplu; }
    bool etiketMi() const { return tip == Gosterim::EtiketOrnek || tip == Gosterim::EtiketSayfali; }
    bool sayfaliMi() const { return tip == Gosterim::EtiketSayfali || tip == Gosterim::KartSayfali; }
};

// Every kind, in one table.
const std::vector<RaporTuru>& raporTurleri();
// The kind by its exact text; nullptr for a text the table does not hold.
const RaporTuru* raporTuru(const QString& tur);

} // namespace raporlar
