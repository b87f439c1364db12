#pragma once
// The cash movement list by period: the date condition of the chosen period, the list query, the collections
// total of the period and the texts the window shows for them, and the layout of its Excel export.
//
// Dates reach the statements only as Jet date literals made by core::sqlTarih; nothing typed by the user is
// part of the SQL text.
#include "widgets/donem.h"
#include "widgets/excelduzeni.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace dolasim {

// The date condition of a period: empty for all rows, else "tarih between #m/d/yyyy# and #m/d/yyyy#" from the
// start through the end, both days included.
QString kasaTarihKosulu(const widgets::Donem& donem);

// Every column of kasa for the rows of the condition (all rows when it is empty), in no particular order.
QString kasaListesiSorgusu(const QString& tarihKosulu);

// The collections total: sum(miktar) named toplam over the rows of the condition whose girdi is "Girdi". A
// refund is a negative "Girdi" row, so it is taken off; cash-box resets ("Çıktı") are left out.
QString kasaToplamSorgusu(const QString& tarihKosulu);

// Reads that total on the shared pair 2 (to the money's four decimal places, paraYuvarla) and closes the pair
// again; a period without collection rows gives 0.
// db::DbError reaches the caller when the total cannot be read.
double kasaTahsilatToplami(const QString& tarihKosulu);

// "Toplam " + the number of listed rows + " adet kayıt listelendi".
QString kasaKayitSayisiYazisi(int kayitSayisi);
// The total as "0.00 TL", without thousands separators: 1234.5 gives "1234,50 TL".
QString kasaToplamYazisi(double toplam);
// An amount of the grids, and the cash box's total, as "#,##0.00 TL": 1234.5 gives "1.234,50 TL"; Null stays empty.
QString kasaMiktarYazisi(const QVariant& miktar);

// The export: title "Kasa Listesi", then "Miktar" (money), "Bilgi" (as stored), "Kullanıcı" (trimmed), "Tarih"
// (a date) and "Açıklama" (trimmed); error code "KasaExcel002".
widgets::ExcelDuzeni kasaListesiExcelDuzeni();
// The kasa fields the export writes after "Sıra No", in order.
QStringList kasaListesiExcelAlanlari();

} // namespace dolasim
