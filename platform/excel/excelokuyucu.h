#pragma once
// Reads Excel workbooks: .xlsx (and .xlsm) by our own reader of the zip package, .xls (Excel 97-2003) through
// libfreexl. The kind of file is told by its contents, not by its name.
//
// Rows and columns count from 1, as in Excel (row 1, column 1 is A1). A sheet is read whole when it is selected.
// Every cell comes as the text Excel shows for it and its value (see ExcelHucre). Every cell of a merged range
// reads as the range's top-left cell. Only worksheets are listed (chart sheets hold no cells); hidden sheets are.
// A file that cannot be read gives false and a message in hata(), never a crash.
#include "platform/excel/excelhucre.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

class KitapKaynagi;
class SayfaVerisi;

class ExcelOkuyucu {
public:
    ExcelOkuyucu();
    ~ExcelOkuyucu();
    ExcelOkuyucu(const ExcelOkuyucu&) = delete;
    ExcelOkuyucu& operator=(const ExcelOkuyucu&) = delete;

    // Opens a workbook (closing the one open before); no sheet is selected yet.
    bool ac(const QString& yol);
    void kapat();
    bool acikMi() const { return m_kaynak != nullptr; }
    // The message of the last failure (empty after a success).
    QString hata() const { return m_hata; }

    // The worksheet names in workbook order.
    QStringList sayfaAdlari() const { return m_adlar; }
    int sayfaSayisi() const { return static_cast<int>(m_adlar.size()); }

    // Reads the worksheet at `sira` (1 = the first) and makes it the one that cells are read from.
    bool sayfaSec(int sira);
    // The selected worksheet (1 = the first), 0 when none is.
    int seciliSayfa() const { return m_secili; }

    // The used range of the selected sheet: the last row and the last column that hold a value (0 when empty).
    int satirSayisi() const;
    int sutunSayisi() const;

    // A cell of the selected sheet; a cell outside the used range or with no sheet selected is empty.
    ExcelHucre hucre(int satir, int sutun) const;
    // Its shown text.
    QString metin(int satir, int sutun) const { return hucre(satir, sutun).metin; }

private:
    std::unique_ptr<KitapKaynagi> m_kaynak;
    std::unique_ptr<SayfaVerisi> m_sayfa;
    QStringList m_adlar;
    int m_secili = 0;
    QString m_hata;
};

} // namespace platform
