#pragma once
// The positional rows of the settings table ayarlar: row i holds setting i (0 to 30); ayaradi is only a
// caption. Rows are read in the order they were added (the table's row order, asked for explicitly), so a table
// of an older version loads unchanged. Also the text forms of the values.
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace anapencere {

constexpr int ayarSatirSayisi = 31;

// The kind of control that holds a row.
enum class AyarTuru {
    Yok,    // row 21: never read or written
    Metin,  // txtAyar(i)
    Tarih,  // chkDtDonem(i)
    Isaret, // a check box
    Liste,  // cmbBuyukKucuk
    Klasor  // the caption of lblKitapKapakPath
};

struct AyarSatiri {
    AyarTuru tur;
    const char* kontrol; // objectName of the control on the settings tab
};

// The 31 rows, by index.
const std::array<AyarSatiri, ayarSatirSayisi>& ayarSatirlari();

// The statement that reads the rows in their fixed order.
QString ayarSorgusu();

// Every row's ayar in row order (Null where never saved); an empty vector for an empty table.
// db::DbError reaches the caller.
std::vector<QVariant> ayarlariOku();

// One row to write: the caption (ayaradi) and the value (ayar).
using AyarYazimi = std::optional<std::pair<QString, QString>>;

// Runs the upgrade step "ayarlar", then in one transaction: adds rows up to 31 (the k-th added row, k from 1,
// captioned "ayar" followed by k + 1, value Null) and writes every row that has a value in satirlar; rows
// without one, and rows past 30, are left as they are. On db::DbError nothing is changed and the error reaches
// the caller.
void ayarlariYaz(const std::array<AyarYazimi, ayarSatirSayisi>& satirlar);

// "dd.mm.yyyy" (5 September 2019 is "05.09.2019").
QString ayarTarihMetni(const QDate& tarih);
// The date of a "d.m.yyyy" text; nothing when it is not a date.
std::optional<QDate> ayarTarihiOku(const QString& metin);
// A check box is ticked exactly when its stored text, trimmed, is "1".
bool ayarIsaretiOku(const QString& metin);

} // namespace anapencere
