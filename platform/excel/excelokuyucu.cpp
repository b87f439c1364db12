/*
 * Picks a KitapKaynagi by the file's first bytes, keeps it with its sheet names, and reads one
 * selected sheet into a SayfaVerisi that the size and cell queries answer from. Until sayfaSec()
 * succeeds, those queries give 0 and empty cells.
 */
#include "platform/excel/excelokuyucu.h"

#include "platform/excel/kitapkaynagi.h"
#include "platform/excel/xlskaynagi.h"
#include "platform/excel/xlsxkaynagi.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

ExcelOkuyucu::ExcelOkuyucu() = default;
ExcelOkuyucu::~ExcelOkuyucu() = default;

void ExcelOkuyucu::kapat() {
    m_sayfa.reset();
    m_kaynak.reset();
    m_adlar.clear();
    m_secili = 0;
}

bool ExcelOkuyucu::ac(const QString& yol) {
    // Closing first means a failed open leaves the reader closed rather than holding the previous
    // workbook.
    kapat();
    m_hata.clear();
    QFile dosya(yol);
    if (!QFileInfo(yol).isFile() || !dosya.open(QIODevice::ReadOnly)) {
        m_hata = QStringLiteral("\"%1\" dosyası açılamadı.").arg(yol);
        return false;
    }
    const QByteArray imza = dosya.read(8);
    dosya.close();

    std::unique_ptr<KitapKaynagi> kaynak;
    if (imza.startsWith("PK\x03\x04"))
        kaynak = std::make_unique<XlsxKaynagi>();
    else if (imza == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        kaynak = std::make_unique<XlsKaynagi>();
    if (!kaynak) {
        m_hata = QStringLiteral("\"%1\" bir Excel çalışma kitabı değil.").arg(yol);
        return false;
    }
    if (!kaynak->ac(yol, m_hata)) return false;
    m_adlar = kaynak->sayfaAdlari();
    // The source is kept only once it has opened, so acikMi() stays false after any failure.
    m_kaynak = std::move(kaynak);
    return true;
}

bool ExcelOkuyucu::sayfaSec(int sira) {
    m_hata.clear();
    if (!m_kaynak) {
        m_hata = QStringLiteral("Açık bir çalışma kitabı yok.");
        return false;
    }
    auto veri = std::make_unique<SayfaVerisi>();
    // The sheet is read into a new object and swapped in only on success, so a failed selection
    // keeps the previous sheet and its number.
    if (!m_kaynak->sayfaOku(sira - 1, *veri, m_hata)) return false;
    m_sayfa = std::move(veri);
    m_secili = sira;
    return true;
}

int ExcelOkuyucu::satirSayisi() const {
    return m_sayfa ? m_sayfa->sonSatir() : 0;
}

int ExcelOkuyucu::sutunSayisi() const {
    return m_sayfa ? m_sayfa->sonSutun() : 0;
}

ExcelHucre ExcelOkuyucu::hucre(int satir, int sutun) const {
    return m_sayfa ? m_sayfa->hucre(satir, sutun) : ExcelHucre();
}

} // namespace platform
