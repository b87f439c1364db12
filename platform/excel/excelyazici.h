#pragma once
// Writes an .xlsx workbook through libxlsxwriter.
//
// Rows and columns count from 1, as in Excel (row 1, column 1 is A1). Every value is written as the type it is:
// numbers as numbers, texts as texts (a text that starts with "=" stays a text: no formula is ever written from
// data), dates and times as Excel dates, booleans as TRUE/FALSE, a null value or an empty text as an empty cell
// (which still gets its border and format).
//
// The workbook is built under a temporary name beside the target and put under the target's name only when
// kapat() succeeds, so a failed export never leaves a half-written file under that name; an export that the
// user stopped is closed with kapat() like a finished one and holds the rows written so far. A writer that is
// destroyed without kapat() leaves nothing behind.
#include "platform/excel/hucrebicimi.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace platform {

class ExcelYazici {
public:
    ExcelYazici() = default;
    ~ExcelYazici();
    ExcelYazici(const ExcelYazici&) = delete;
    ExcelYazici& operator=(const ExcelYazici&) = delete;

    // Starts a workbook that kapat() will write to `yol` (a file there is replaced). Fails when the folder does
    // not exist or cannot be written.
    bool ac(const QString& yol);
    // Adds a worksheet (default name "Sayfa1", "Sayfa2", ...) and makes it the one the calls below write to.
    // Fails on a name Excel refuses (longer than 31 characters, one of []:*?/\, or a name already used).
    bool sayfaEkle(const QString& ad = QString());

    // Width of a column in Excel's character units, and the format its cells get when yaz() is called
    // without one (the column keeps the format also for what the user types into it later).
    bool sutunAyarla(int sutun, double genislik, const HucreBicimi& bicim = HucreBicimi());
    // A title across columns 1 to sutunSayisi of a row: merged, centred, bold and larger.
    bool baslikYaz(int satir, const QString& metin, int sutunSayisi);
    // Merges columns ilkSutun to sonSutun of a row into one cell holding the value, in the format given (every
    // cell of the range gets the format, so a border runs round the whole range).
    bool birlestir(int satir, int ilkSutun, int sonSutun, const QString& metin, const HucreBicimi& bicim);
    // A header row from column ilkSutun on: bold, with a thin border.
    bool basliklariYaz(int satir, const QStringList& basliklar, int ilkSutun = 1);
    // A value, in the format of its column (sutunAyarla) or the format given.
    bool yaz(int satir, int sutun, const QVariant& deger);
    bool yaz(int satir, int sutun, const QVariant& deger, const HucreBicimi& bicim);

    // Writes the file and puts it under the target's name. False with a message in hata() when it cannot be
    // written; the target is then left as it was.
    bool kapat();
    // Drops the workbook without writing anything.
    void vazgec();

    bool acikMi() const { return m_kitap != nullptr; }
    QString hata() const { return m_hata; }
    QString yol() const { return m_yol; }

private:
    bool hazirMi(int satir, int sutun);
    lxw_format* bicim(const HucreBicimi& b);
    bool sonuc(int kod);

    lxw_workbook* m_kitap = nullptr;
    lxw_worksheet* m_sayfa = nullptr;
    int m_sayfaSayisi = 0;
    QString m_yol;
    QString m_geciciYol;
    QByteArray m_geciciKlasor;
    QString m_hata;
    QHash<int, HucreBicimi> m_sutunBicimleri;
    QVector<QPair<HucreBicimi, lxw_format*>> m_bicimler;
};

} // namespace platform
