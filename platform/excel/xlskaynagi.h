#pragma once
// An .xls (Excel 97-2003) workbook read through libfreexl (used inside the reader). The library gives numbers
// without their formats (they show as General) and no merged ranges; dates and times come as such.
#include "platform/excel/kitapkaynagi.h"

namespace platform {

class XlsKaynagi : public KitapKaynagi {
public:
    XlsKaynagi() = default;
    ~XlsKaynagi() override;
    XlsKaynagi(const XlsKaynagi&) = delete;
    XlsKaynagi& operator=(const XlsKaynagi&) = delete;

    bool ac(const QString& yol, QString& hata) override;
    QStringList sayfaAdlari() const override { return m_adlar; }
    bool sayfaOku(int sira, SayfaVerisi& veri, QString& hata) override;

private:
    const void* m_tutamak = nullptr;
    QStringList m_adlar;
};

} // namespace platform
