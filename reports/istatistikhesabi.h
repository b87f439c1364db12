#pragma once
// The statistics window's figures as plain functions over the library database: the 21 general figures, the
// counts of books by a book field and of members by class or group, the two reading tables of a year and the
// reading counter. Each runs its statements on a connection of its own; a statement that fails leaves its
// figure empty and marks the result, the others are still computed.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace raporlar {

// The chosen period: the dates of the window and whether "Tüm Kayıtları" is chosen (then the return-date
// condition is dropped, while the figures that read the dates still use them).
struct IstatistikDonemi {
    QDate ilk;
    QDate son;
    bool tumu = false;
};

// "where odunc.alinma between #m/d/yyyy# and #m/d/yyyy#", empty for all records.
QString tarihSarti(const IstatistikDonemi& donem);

// The book-type filter of a type list: empty when every entry or none is ticked, otherwise
// " and  kitap.turu in (?,...) " with the ticked types as its parameters, in list order.
struct TurSarti {
    QString sql;
    QVariantList parametreler;
};
TurSarti turSarti(const QStringList& isaretliTurler, int turSayisi);

// A count in the figures' form: the signed-number text (a blank before a number that is not negative) and
// " adet": " 5 adet".
QString adetYazisi(qint64 sayi);
// The reading counter's caption: "0" characters, then the count's signed-number text, 13 characters in all
// (" 1234" gives "00000000 1234"); a longer count is shown whole.
QString sayacYazisi(qint64 sayi);

// The general figures, rows 0 to 20.
constexpr int genelSatirSayisi = 21;
QStringList genelBasliklar();
struct GenelRakamlar {
    QStringList degerler; // 21 texts; an empty one where its statement failed
    bool hata = false;
};
GenelRakamlar genelRakamlar(const IstatistikDonemi& donem, const TurSarti& tur);
// The statement of figure `satir`, as it is run (rows 0 to 20; rows 0 and 1 share one); for the benchmark.
QString genelSorgu(int satir, const IstatistikDonemi& donem, const TurSarti& tur);

// The count tables. Book counts by index of cmbKitap (0 type, 1 author, 2 shelf, 3 publisher) and member
// counts by index of cmbUye (0 all, 1 VIP, 2 without end date, 3 blocked).
extern const QStringList kitapSayiTurleri; // the items of cmbKitap
extern const QStringList uyeSayiTurleri;   // the items of cmbUye
QString kitapSayiAlani(int sira);          // turu, yazari, dolap, yayinevi
QString kitapSayiBasligi(int sira);        // "Kitap Türü", "Yazarı", "Dolap Adı", "Yayınevi"
QString kitapSayiSorgusu(int sira);
QString uyeSayiSorgusu(int sira);

// The reading tables of a year: the returned loans lent in each month of the year, and by class over the
// year or one month of it (ay 1 to 12, 0 for the whole year). Both follow the type filter.
struct SinifOkuma {
    QString sinif; // empty for members without a class
    qint64 sayi = 0;
};
struct OkumaTablolari {
    QVector<qint64> aylar = QVector<qint64>(12, 0);
    QVector<SinifOkuma> siniflar;
    bool hata = false;
};
OkumaTablolari okumaTablolari(int yil, int ay, const TurSarti& tur);
// The two statements and their parameters, for the benchmark.
QString aylikOkumaSorgusu(const TurSarti& tur);
QVariantList aylikOkumaParametreleri(int yil, const TurSarti& tur);
QString sinifOkumaSorgusu(int yil, int ay, const TurSarti& tur);

// The returned loans of every year; -1 when the count cannot be read.
qint64 okunanKitapSayisi();

// The years in which loans were lent, as four-digit texts in order; the live book types in the order the
// database gives them. Empty when the statement fails (hata set).
QStringList oduncYillari(bool* hata = nullptr);
QStringList kitapTurleri(bool* hata = nullptr);

} // namespace raporlar
