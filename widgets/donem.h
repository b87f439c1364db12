#pragma once
// The period of a window that lists records of a period: the kinds of its period chooser, how each kind turns
// into a start and an end date, and the caption that lists, reports and printed headers show.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace widgets {

enum class DonemTuru {
    Bugun,         // today
    BuHafta,       // Monday to Sunday of the current week
    BuAy,          // the month shown in ay_yil, in the current year
    BuYil,         // the year shown in ay_yil
    Aralik,        // the range of alt and ust, or alt alone while tektrh is not ticked
    CalismaDonemi, // the library's working period
    Tumu           // all records: the dates stay as they are and the list has no date condition
};

// What a kind reads.
struct DonemGirdisi {
    QDateTime simdi;    // now, from the program's clock
    QDate alt;          // the single date or the start of a range
    QDate ust;          // the end of a range
    QDate ayYil;        // the month or year picker
    bool tektrh = true; // the range box
    QDate calismaBas;   // the working period
    QDate calismaSon;
    QDate oncekiBas; // the period before (kept by all records)
    QDate oncekiSon;
    QDate tumuBaslangici; // when valid, all records run from this day to 31 December of the current year
};

struct Donem {
    QDate baslangic;
    QDate bitis;
    bool tumu = false;
    // New values of the pickers, where the kind sets them.
    std::optional<QDateTime> yeniAlt;
    std::optional<QDate> yeniUst;
};

Donem donemHesapla(DonemTuru tur, const DonemGirdisi& girdi);

// A date in the caption form "dd mmmm yyyy dddd", in Turkish whatever the system locale: "05 Şubat 2024 Pazartesi".
QString tarihYazisi(const QDate& tarih);

// The two caption labels. With ikiSatir (a window whose Label3 is shown) a range is split over the two
// labels; otherwise Label2 holds the whole range and Label3 is left as it is (no value).
struct DonemYazisi {
    QString label2;
    std::optional<QString> label3;
};
// aralikSonu ends a range's caption.
DonemYazisi donemYazisi(const Donem& donem, bool ikiSatir,
                        const QString& aralikSonu = QStringLiteral(" arasındaki kayıtlar"));

} // namespace widgets
