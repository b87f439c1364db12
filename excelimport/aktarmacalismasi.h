#pragma once
// The run of an import, one sheet row at a time, without a window: the wizard sets the options, calls
// baslat() once and then satirIsle() until it answers Son or the user stops; between rows it shows the
// counts and lets the window breathe. A test run (sinama) reads and checks the same way and writes nothing.
//
// Cells are read one way everywhere (hucreMetni): a text as it stands, a number as its General text whatever
// its format, a date as dd.MM.yyyy, TRUE/FALSE as DOĞRU/YANLIŞ. An error value (#N/A) cannot be read: in the
// key cells it ends the run, elsewhere its column is not written.
//
// Each row's writes run in one transaction; a row whose writes fail is rolled back whole and fails with
// kodYazilamadi, and the run goes on.
#include "excelimport/aktarmaalanlari.h"
#include "platform/db/connection.h"
#include "platform/excel/excelhucre.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace platform {
class ExcelOkuyucu;
}

namespace excelaktarma {

// The text of a cell; nothing for an error value.
std::optional<QString> hucreMetni(const platform::ExcelHucre& hucre);
// What the preview and the failed-rows list show for a cell: its text, or the error value as Excel writes it.
QString gorunenMetin(const platform::ExcelHucre& hucre);

struct AktarmaAyarlari {
    int baslangicSatiri = 1;   // cmbSatirNo: 1 to 100
    bool ilkSatirBaslik = true; // chkIlkSatir: the start row holds headings
    QVector<int> sutunlar;     // the sheet column of each field (index = field number - 1), A = 1
    bool barkodOkuyucu = false; // chkBarkodKitap / chkBarkod
    bool hataDenetimi = false;  // chkHata
    int harfModu = 0;           // cmbBuyukKucuk
    bool sinama = false;        // sinamaModu
    QString kullanici;          // kullaniciGorunen
    QString baglanti;           // the connection string; empty: the program's database

    // Books: optBarkod(1) instead of (0); the title rule optBarkod(2), (3) or (4); chkDemirbas.
    bool barkodUzerineYaz = false;
    int isimKurali = 3;
    bool demirbasKodu = false;
    // Members: optBarkod(1) instead of (0), optTC(1) instead of (0).
    bool numaraUzerineYaz = false;
    bool tcUzerineYaz = false;

    int ilkVeriSatiri() const { return baslangicSatiri + (ilkSatirBaslik ? 1 : 0); }
};

struct SatirSonucu {
    enum Durum {
        Son,        // the key cell is empty or cannot be read: the run ends, the row is not counted
        Kaydedildi, // saved (a test run: would be saved)
        Basarisiz   // not saved; kod tells why
    };
    Durum durum = Son;
    int satir = 0;  // the sheet row
    int kod = -1;
    QString numara; // the status lines "Okunan ... Barkodu/Numarası" and "Okunan ... Adı"
    QString ad;
};

class AktarmaCalismasi {
public:
    AktarmaCalismasi(Tur tur, const platform::ExcelOkuyucu& okuyucu, const AktarmaAyarlari& ayarlar);
    virtual ~AktarmaCalismasi();
    AktarmaCalismasi(const AktarmaCalismasi&) = delete;
    AktarmaCalismasi& operator=(const AktarmaCalismasi&) = delete;

    // Opens the database and loads what the run's duplicate tests need.
    virtual void baslat();
    // Reads, checks and (in a real run) writes the current row, then moves to the next one unless the run ended.
    SatirSonucu satirIsle();

    int satir() const { return m_satir; }
    int okunan() const { return m_okunan; }
    int kaydedilen() const { return m_kaydedilen; }
    int basarisiz() const { return m_basarisiz; }
    Tur tur() const { return m_tur; }

    // The failed-rows list's texts of a sheet row, field by field, after the display rule.
    QStringList listeMetinleri(int satir) const;

protected:
    virtual SatirSonucu isle() = 0;

    // The cell of field `alanNo` (from 1) in the current row.
    const platform::ExcelHucre& hucre(int alanNo) const;
    // Its text (nothing for an error value), and its trimmed text ("" for an error value).
    std::optional<QString> metin(int alanNo) const { return hucreMetni(hucre(alanNo)); }
    QString kirpik(int alanNo) const { return metin(alanNo).value_or(QString()).trimmed(); }

    db::Connection& baglanti() { return m_cn; }

    Tur m_tur;
    const platform::ExcelOkuyucu& m_okuyucu;
    AktarmaAyarlari m_ayarlar;

private:
    db::Connection m_cn;
    mutable platform::ExcelHucre m_hucre;
    int m_satir = 1;
    int m_okunan = 0;
    int m_kaydedilen = 0;
    int m_basarisiz = 0;
};

// A row's column values, written as one insert or update; a column left out keeps its value.
struct SutunDegerleri {
    QStringList sutunlar;
    QVariantList degerler;
    void koy(const QString& sutun, const QVariant& deger) {
        sutunlar << sutun;
        degerler << deger;
    }
    // "insert into t (a, b) values (?, ?)"
    QString ekleme(const QString& tablo) const;
    // "update t set a=?, b=? where id=?" (the id is appended to the values by the caller)
    QString guncelleme(const QString& tablo) const;
};

} // namespace excelaktarma
