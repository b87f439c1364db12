#include "platform/excel/xlskaynagi.h"

#include "platform/excel/exceltarih.h"

#include <QFile>
#include <freexl.h>

namespace platform {
namespace {

QString freexlHatasi(int kod) {
    switch (kod) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("dosya bulunamadı");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("bellek yetersiz");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("bir Excel 97-2003 çalışma kitabı değil");
    case FREEXL_UNSUPPORTED_CHARSET:
        return QStringLiteral("karakter kümesi desteklenmiyor");
    default:
        return QStringLiteral("dosya bozuk ya da okunamıyor (kod %1)").arg(kod);
    }
}

} // namespace

XlsKaynagi::~XlsKaynagi() {
    if (m_tutamak) freexl_close(m_tutamak);
}

bool XlsKaynagi::ac(const QString& yol, QString& hata) {
    const int kod = freexl_open(QFile::encodeName(yol).constData(), &m_tutamak);
    if (kod != FREEXL_OK) {
        if (m_tutamak) freexl_close(m_tutamak);
        m_tutamak = nullptr;
        hata = QStringLiteral("\"%1\" açılamadı: %2.").arg(yol, freexlHatasi(kod));
        return false;
    }
    unsigned int bilgi = 0;
    if (freexl_get_info(m_tutamak, FREEXL_BIFF_PASSWORD, &bilgi) == FREEXL_OK && bilgi != FREEXL_BIFF_PLAIN) {
        hata = QStringLiteral("\"%1\" parola ile korunuyor; açılamadı.").arg(yol);
        return false;
    }
    unsigned int sayfaSayisi = 0;
    if (freexl_get_info(m_tutamak, FREEXL_BIFF_SHEET_COUNT, &sayfaSayisi) != FREEXL_OK || sayfaSayisi == 0) {
        hata = QStringLiteral("\"%1\" çalışma kitabında çalışma sayfası yok.").arg(yol);
        return false;
    }
    for (unsigned int i = 0; i < sayfaSayisi; ++i) {
        const char* ad = nullptr;
        if (freexl_get_worksheet_name(m_tutamak, static_cast<unsigned short>(i), &ad) != FREEXL_OK) ad = nullptr;
        m_adlar << (ad ? QString::fromUtf8(ad) : QString());
    }
    return true;
}

bool XlsKaynagi::sayfaOku(int sira, SayfaVerisi& veri, QString& hata) {
    if (sira < 0 || sira >= m_adlar.size()) {
        hata = QStringLiteral("Çalışma kitabında %1. sayfa yok.").arg(sira + 1);
        return false;
    }
    int kod = freexl_select_active_worksheet(m_tutamak, static_cast<unsigned short>(sira));
    unsigned int satirlar = 0;
    unsigned short sutunlar = 0;
    if (kod == FREEXL_OK) kod = freexl_worksheet_dimensions(m_tutamak, &satirlar, &sutunlar);
    if (kod != FREEXL_OK) {
        hata = QStringLiteral("Çalışma sayfası okunamadı: %1.").arg(freexlHatasi(kod));
        return false;
    }
    veri = SayfaVerisi();
    // The library gives dates and times as texts, already in the calendar whatever the file's date system.
    // Formats for date cells: a date, a date and time, a time.
    veri.bicimler = {SayiBicimi(QStringLiteral("dd.mm.yyyy")), SayiBicimi(QStringLiteral("dd.mm.yyyy hh:mm:ss")),
                     SayiBicimi(QStringLiteral("hh:mm:ss"))};
    for (unsigned int r = 0; r < satirlar; ++r) {
        for (unsigned short c = 0; c < sutunlar; ++c) {
            FreeXL_CellValue deger;
            if (freexl_get_cell_value(m_tutamak, r, c, &deger) != FREEXL_OK) continue;
            SayfaVerisi::Ham ham;
            ham.sutun = c + 1;
            switch (deger.type) {
            case FREEXL_CELL_INT:
                ham.tur = ExcelHucre::Tur::Sayi;
                ham.sayi = deger.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                ham.tur = ExcelHucre::Tur::Sayi;
                ham.sayi = deger.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                ham.tur = ExcelHucre::Tur::Metin;
                veri.metinler << QString::fromUtf8(deger.value.text_value ? deger.value.text_value : "");
                ham.metin = static_cast<int>(veri.metinler.size() - 1);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const QString metin = QString::fromUtf8(deger.value.text_value ? deger.value.text_value : "");
                QDateTime an;
                if (deger.type == FREEXL_CELL_DATE)
                    an = QDateTime(QDate::fromString(metin, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
                else if (deger.type == FREEXL_CELL_DATETIME)
                    an = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                else
                    an = QDateTime(QDate(1899, 12, 31), QTime::fromString(metin, QStringLiteral("HH:mm:ss")));
                const double seri = deger.type == FREEXL_CELL_TIME ? an.time().msecsSinceStartOfDay() / 86400000.0
                                                                   : ExcelTarih::seriye(an);
                if (an.isValid() && seri >= 0) {
                    ham.tur = ExcelHucre::Tur::Tarih;
                    ham.sayi = seri;
                    ham.bicim = deger.type == FREEXL_CELL_DATE ? 0 : deger.type == FREEXL_CELL_DATETIME ? 1 : 2;
                } else {
                    ham.tur = ExcelHucre::Tur::Metin;
                    veri.metinler << metin;
                    ham.metin = static_cast<int>(veri.metinler.size() - 1);
                }
                break;
            }
            default:
                continue;
            }
            veri.ekle(static_cast<int>(r) + 1, ham);
        }
    }
    veri.bitir();
    return true;
}

} // namespace platform
