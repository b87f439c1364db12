#pragma once
// One run of a report: a fresh copy of its design, what the binding sets on it, its rows, and its pages.
//
//     rapor::Rapor r(raporlar::tasarim("rprKitapList"));       // or raporlar::yeniRapor("rprKitapList")
//     r.setKaynak(std::make_shared<rapor::KayitKumesiKaynagi>(adoAra));
//     r.kontrol("Section4", "lblBaslik").metin = "Kitap Listesi";
//     r.kontrol("Section1", "txtAlan7").alan = "barkod";
//     r.kontrol("Section2", "lblAlan8").gorunur = false;
//     r.setYon(rapor::Yon::Yatay);
//     ... show it on a rapor::OnizlemeYuzeyi, print it or export it (yazdirma.h) ...
//
// Names of bands and controls are found without regard to case ("section4" finds Section4); a name that is not
// there throws RaporHatasi. The design in the registry never changes: everything set here lives in this run.
//
// Pass 1 (sayfala) lays the bands out on pages, each page holding ranges of rows; pass 2 (sayfaCiz) draws one
// page on demand, so the page count (%P) is known on every page. Pagination runs again by itself after any
// change made through this object (a call of bolum(), kontrol(), tasarimDegistir(), setKaynak() or setYon());
// so the pages that sayfalar() gives stay valid until then.
//
// Layout: the paper is A4, portrait for orientation 0 (the printer's default, which for this program's A4
// paper is portrait), landscape for 2. On every page: the report header (first page only) at the top
// margin, then the page header, then rows; the page footer stands at the foot of every page (its bottom on
// the bottom margin); the report footer follows the last row, on a new page when the room is used up.
// Hidden bands take no room. In a grouped report (a design with a group header or footer band) the source's
// rows are the parent rows: for each, the group header, the detail band once per child row
// (RaporKaynagi::cocuklar), then the group footer. A group header with yeniSayfa starts a new page unless the
// page holds no group yet; with birArada a group that fits on one page moves whole to the next page rather than
// being split, and a group header never stands alone at the foot of a page.
//
// Fields: a text box in the detail band reads the current row (the child row in a grouped report); in a group
// header or footer the parent row; in the report header the first row, in a page header or footer the first
// row of the page (the parent row in a grouped report), in the report footer the last row. A function sums or
// counts over the detail rows of its group (in a group footer or header) or over all detail rows (anywhere
// else); in a grouped report its field is a child field. A field name unknown to the rows throws RaporHatasi
// at pagination.
//
// Placeholders in labels: %p the page number, %P the page count, %d the date ("dd.MM.yyyy") and %t the time
// ("HH:mm") of the pagination, from platform::Clock (printing and exporting paginate again, yazdirma.h).
//
// Texts: a line a little wider than its box is squeezed across, down to 80 % of its width; a line of a text box,
// or of a label with no room for a second line, that does not fit even so is set in a smaller size (a quarter
// point at a time, not below 5 pt) until it does, so no word is lost; at 5 pt a text box cuts what is left over.
// A label with room for more lines wraps at word breaks and shows the lines its height holds.
#include "platform/report/raporkaynagi.h"
#include "platform/report/tasarim.h"

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

class QPainter;

namespace rapor {

// One run of a band on a page: the band printed adet times from ust downward, each time for the next row.
struct SayfaParcasi {
    int bant = 0;      // position of the band in tasarim().bantlar
    int ust = 0;       // twips from the top of the paper
    int satir = -1;    // the row (in a grouped report the parent row); -1 when the band reads no row
    int ilkCocuk = -1; // grouped detail: the first child row of satir; otherwise -1
    int adet = 1;      // detail: how many rows, satir (or ilkCocuk) onwards; other bands 1
};

struct Sayfa {
    std::vector<SayfaParcasi> parcalar;
};

// What pass 2 put on a page, for tests and for callers that check a report without rendering it.
struct CizilenOge {
    KontrolTuru tur = KontrolTuru::Etiket;
    QString bant;  // band name
    QString ad;    // control name
    QString metin; // the text as drawn (after placeholders, formats and cutting); empty for lines and frames
    QRect kutu;    // the control's box in twips from the paper's top-left corner
    double punto = 0; // texts: the size drawn in, below the control's own when its line did not fit otherwise
    bool kesik = false; // a text box's value that did not fit even at the smallest size, cut at its box
};

class Rapor {
public:
    explicit Rapor(const Tasarim& tasarim);
    ~Rapor();
    Rapor(Rapor&&) noexcept;
    Rapor& operator=(Rapor&&) noexcept;
    Rapor(const Rapor&) = delete;
    Rapor& operator=(const Rapor&) = delete;

    const QString& ad() const;
    const Tasarim& tasarim() const;
    // The run's copy of the design, for changes the lookups below do not cover.
    Tasarim& tasarimDegistir();

    // A band by its name; a control by its band's name and its own; a control by its name alone (the first
    // in printing order). Without regard to case; a missing name throws RaporHatasi.
    Bant& bolum(const QString& ad);
    Kontrol& kontrol(const QString& bolumAdi, const QString& kontrolAdi);
    Kontrol& kontrol(const QString& kontrolAdi);

    // The rows; nullptr prints the bands that read no row (no detail).
    void setKaynak(std::shared_ptr<const RaporKaynagi> kaynak);
    const RaporKaynagi* kaynak() const;

    void setYon(Yon yon);
    void setYon(int yon); // 2 landscape, anything else the default
    Yon yon() const;

    // The paper in twips: A4 by the orientation.
    QSize kagit() const;

    // Pass 1. Runs by itself when needed; throws RaporHatasi on a field the rows do not have.
    void sayfala();
    int sayfaSayisi();
    const std::vector<Sayfa>& sayfalar();
    // The moment the last pagination took from platform::Clock (%d, %t).
    QDateTime basimAni() const;

    // Pass 2: draws page sayfaNo (1-based) on a painter whose unit is the twip, (0,0) the paper's top-left
    // corner. The preview, the printer and the PDF export all draw through here.
    void sayfaCiz(QPainter& ressam, int sayfaNo);
    // What sayfaCiz draws on page sayfaNo, without drawing it.
    std::vector<CizilenOge> sayfaIcerigi(int sayfaNo);

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

} // namespace rapor
