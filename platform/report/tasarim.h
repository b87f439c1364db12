#pragma once
// The model of a banded report design. A design is read once from its file (tasarimokuyucu.h) and kept in the
// registry (tasarimdeposu.h), never changed; every run of a report works on a copy of its own (rapor.h), so
// what a binding changes lives only in that run.
//
// Measures are twips (1440 to the inch). A control's place (sol, ust) is relative to its band's top-left
// corner; a band starts at the page's left margin. Bands are kept in printing order.
#include <QString>
#include <vector>

namespace rapor {

// Page orientation as the bindings give it: 0 the printer's default (portrait on A4 paper and in the preview),
// 2 landscape.
enum class Yon { Varsayilan = 0, Yatay = 2 };

enum class BantTuru {
    RaporBasligi, // once, at the start
    SayfaBasligi, // top of every page
    GrupBasligi,  // before each parent row's child rows (grouped reports)
    Detay,        // once per row (per child row in a grouped report)
    GrupAltligi,  // after each parent row's child rows
    SayfaAltligi, // bottom of every page
    RaporAltligi  // once, after the last row
};

enum class KontrolTuru {
    Etiket,      // fixed or run-time text; wraps inside its box; may hold %p %P %d %t
    MetinKutusu, // one field of the current row, on one line, cut at the box's right edge
    Cizgi,       // a line from (sol, ust) to (sol + genislik, ust + yukseklik)
    Cerceve,     // a rectangle (frame, shape)
    Islev        // an aggregate over a field of the rows: sum or row count
};

enum class Hizalama { Sol, Sag, Orta };

// Function kinds; the numbers are those the bindings use (0 sum).
enum class IslevTuru { Toplam = 0, SatirSayisi = 4 };

struct Yazi {
    QString ad = QStringLiteral("Arial"); // the design's face; painted through the fixed table of yazitipleri.h
    double punto = 8.25;
    bool kalin = false;
    bool italik = false;
    bool altiCizili = false;
    bool operator==(const Yazi&) const = default;
};

// How a text box or function shows its value. Null is always shown empty, except for Mantiksal, which shows
// bosMetni.
struct VeriBicimi {
    enum class Tur {
        Genel,     // texts as they are; numbers with a decimal comma and no digit groups; dates dd.MM.yyyy
        Mantiksal, // Boolean: dogruMetni, yanlisMetni, bosMetni (Null)
        Para,      // "1.234,50 TL"
        Sayi,      // a number with a decimal comma, digit groups, ondalik decimals (-1: as many as it has)
        Tarih,     // dd.MM.yyyy
        Saat       // HH:mm
    };
    Tur tur = Tur::Genel;
    QString dogruMetni{};
    QString yanlisMetni{};
    QString bosMetni{};
    int ondalik = -1;
};

struct Kontrol {
    QString ad;
    KontrolTuru tur = KontrolTuru::Etiket;
    int sol = 0;
    int ust = 0;
    int genislik = 0;
    int yukseklik = 0;
    bool gorunur = true;
    QString metin;      // Etiket: the caption
    QString alan;       // MetinKutusu, Islev: the data field (empty: a text box shows nothing, a row count counts rows)
    IslevTuru islev = IslevTuru::SatirSayisi;
    Hizalama hiza = Hizalama::Sol;
    Yazi yazi;          // the report's font unless the design gives another
    VeriBicimi bicim;
    int kalinlik = 10;  // Cizgi, Cerceve: pen width in twips
};

struct Bant {
    QString ad;
    BantTuru tur = BantTuru::Detay;
    int yukseklik = 0;
    bool gorunur = true;
    bool yeniSayfa = false;    // GrupBasligi: each group starts on a new page
    bool birArada = false;     // GrupBasligi: a group that fits on one page is not split across two
    std::vector<Kontrol> kontroller;
};

struct Kenarlar {
    int sol = 0;
    int sag = 0;
    int ust = 0;
    int alt = 0;
};

struct Tasarim {
    QString ad;                  // "rprKitapList"
    QString pencereBasligi;      // the window caption of the design
    int genislik = 0;            // report width
    Kenarlar kenar;
    Yon yon = Yon::Varsayilan;
    Yazi yazi;                   // the report font
    std::vector<Bant> bantlar;   // printing order
};

} // namespace rapor
