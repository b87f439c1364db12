#pragma once
// The list of the transaction reports window frmRaporlar without the window: its query by list type, period,
// users and sort column, and its grid columns. The users' display names reach the query as parameters.
//
// List type 0, "Ödünç Verilen Kitaplar": the loans lent in the period and still open, with the lender;
// list type 1, "Geri Alınan Kitaplar": the loans taken back in the period, with the user who took them back.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace raporlar {

// The grid's columns 1 to 10 (column 0 is the hidden id).
struct IslemSutunu {
    const char* alan;       // the field shown
    const char16_t* baslik; // caption for list type 0
    const char16_t* iadeBasligi; // caption for list type 1
    int genislik;           // twips
    const char* siralama;   // sort expression for list type 0
    const char* iadeSiralamasi; // sort expression for list type 1
};
constexpr int islemSutunSayisi = 10;
// Column c (1 to 10).
const IslemSutunu& islemSutunu(int c);
QString islemSutunBasligi(int c, int listeTipi);
// The sort expression of column c for the list type: columns 9 and 10 of the returned list order by the
// return date and the user who took the copy back, the columns they show.
QString islemSiralamasi(int c, int listeTipi);

struct IslemSorgusuGirdisi {
    int listeTipi = 0;
    QStringList kullanicilar; // display names of the chosen users; empty: every user
    bool tumKayitlar = false; // no date condition
    QDate ilk;                // the period's first and last day, inclusive
    QDate son;
    QString siralama = QStringLiteral(" barkod"); // the sort expression
    bool artan = true;
};

struct IslemSorgusu {
    QString sql;
    QVariantList parametreler;
};

IslemSorgusu islemSorgusu(const IslemSorgusuGirdisi& g);

// The row count caption: "<n> Adet Kayıt Görüntüleniyor".
QString islemKayitSayisiYazisi(int adet);

} // namespace raporlar
