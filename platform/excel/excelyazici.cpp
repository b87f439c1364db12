/*
 * Builds an xlsx workbook in libxlsxwriter under a temporary name beside the target and renames it
 * onto the target only when kapat() writes it. ac() starts the workbook, sayfaEkle() or the first
 * write makes the current sheet, and every write passes hazirMi() for range checks and bicim() for
 * a cached lxw_format. kapat() and vazgec() both drop the workbook, sheet, format cache and column
 * formats.
 */
#include "platform/excel/excelyazici.h"

#include "platform/excel/exceltarih.h"
#include "platform/excel/sayibicimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <filesystem>
#include <xlsxwriter.h>

namespace platform {
namespace {

constexpr int kEnCokSatir = 1048576;
constexpr int kEnCokSutun = 16384;

} // namespace

ExcelYazici::~ExcelYazici() {
    vazgec();
}

bool ExcelYazici::ac(const QString& yol) {
    vazgec();
    m_hata.clear();
    const QFileInfo hedef(yol);
    if (hedef.fileName().isEmpty() || !hedef.absoluteDir().exists()) {
        m_hata = QStringLiteral("\"%1\" yazılamaz: klasör yok.").arg(yol);
        return false;
    }
    if (hedef.isDir()) {
        m_hata = QStringLiteral("\"%1\" bir klasör.").arg(yol);
        return false;
    }
    // Reserve a temporary name beside the target: the same file system, so the final rename is one step.
    QTemporaryFile gecici(hedef.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(hedef.fileName())));
    gecici.setAutoRemove(false);
    if (!gecici.open()) {
        m_hata = QStringLiteral("\"%1\" yazılamaz: %2").arg(yol, gecici.errorString());
        return false;
    }
    m_geciciYol = gecici.fileName();
    gecici.close();
    // The library creates the file itself when the workbook is closed, with the usual permissions.
    QFile::remove(m_geciciYol);
    m_yol = hedef.absoluteFilePath();
    // Held as a member so the buffer that tmpdir points into lives as long as the workbook does.
    m_geciciKlasor = QFile::encodeName(hedef.absolutePath());

    lxw_workbook_options secenekler{};
    // With constant memory off, cells can be written in any row order; scratch files go to the
    // target's folder, and zip64 lifts the package size limit.
    secenekler.constant_memory = LXW_FALSE;
    secenekler.tmpdir = m_geciciKlasor.data();
    secenekler.use_zip64 = LXW_TRUE;
    m_kitap = workbook_new_opt(QFile::encodeName(m_geciciYol).constData(), &secenekler);
    if (!m_kitap) {
        m_hata = QStringLiteral("\"%1\" için çalışma kitabı oluşturulamadı.").arg(yol);
        return false;
    }
    return true;
}

bool ExcelYazici::sayfaEkle(const QString& ad) {
    if (!m_kitap) {
        m_hata = QStringLiteral("Açık bir çalışma kitabı yok.");
        return false;
    }
    // An unnamed sheet is numbered by the sheets added so far: the third becomes "Sayfa3".
    const QString sayfaAdi = ad.isEmpty() ? QStringLiteral("Sayfa%1").arg(m_sayfaSayisi + 1) : ad;
    const QByteArray utf8 = sayfaAdi.toUtf8();
    if (workbook_validate_sheet_name(m_kitap, utf8.constData()) != LXW_NO_ERROR) {
        m_hata = QStringLiteral("\"%1\" sayfa adı olarak kullanılamaz.").arg(sayfaAdi);
        return false;
    }
    lxw_worksheet* sayfa = workbook_add_worksheet(m_kitap, utf8.constData());
    if (!sayfa) {
        m_hata = QStringLiteral("\"%1\" sayfası eklenemedi.").arg(sayfaAdi);
        return false;
    }
    m_sayfa = sayfa;
    ++m_sayfaSayisi;
    // Column formats belong to the previous sheet, so the new one starts without any.
    m_sutunBicimleri.clear();
    return true;
}

bool ExcelYazici::hazirMi(int satir, int sutun) {
    if (!m_kitap) {
        m_hata = QStringLiteral("Açık bir çalışma kitabı yok.");
        return false;
    }
    if (satir < 1 || satir > kEnCokSatir || sutun < 1 || sutun > kEnCokSutun) {
        m_hata = QStringLiteral("Hücre (%1, %2) sayfanın dışında.").arg(satir).arg(sutun);
        return false;
    }
    // A write before any sayfaEkle() creates the default sheet, so the first value lands on
    // "Sayfa1".
    if (!m_sayfa && !sayfaEkle()) return false;
    return true;
}

bool ExcelYazici::sonuc(int kod) {
    if (kod == LXW_NO_ERROR) return true;
    m_hata = QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(kod)));
    return false;
}

lxw_format* ExcelYazici::bicim(const HucreBicimi& b) {
    // The default format maps to null, the library's default. Every other distinct combination
    // gets one lxw_format, found again by equality, so it is added to the workbook only once.
    if (b == HucreBicimi()) return nullptr;
    for (const auto& kayit : m_bicimler)
        if (kayit.first == b) return kayit.second;
    lxw_format* f = workbook_add_format(m_kitap);
    if (b.kalin) format_set_bold(f);
    if (b.kenarlik) format_set_border(f, LXW_BORDER_THIN);
    if (b.yaziBoyu > 0) format_set_font_size(f, b.yaziBoyu);
    if (b.ortala) format_set_align(f, LXW_ALIGN_CENTER);
    if (!b.sayiBicimi.isEmpty())
        format_set_num_format(f, SayiBicimi::yazmayaHazirla(b.sayiBicimi).toUtf8().constData());
    m_bicimler.append({b, f});
    return f;
}

bool ExcelYazici::sutunAyarla(int sutun, double genislik, const HucreBicimi& b) {
    // Row 1 is only a placeholder, so hazirMi() checks the column alone.
    if (!hazirMi(1, sutun)) return false;
    m_sutunBicimleri.insert(sutun, b);
    return sonuc(worksheet_set_column(m_sayfa, sutun - 1, sutun - 1, genislik, bicim(b)));
}

bool ExcelYazici::baslikYaz(int satir, const QString& metin, int sutunSayisi) {
    // A count of 0 or less is raised to 1 for the range check, and such a title goes in column A
    // alone.
    if (!hazirMi(satir, std::max(1, sutunSayisi))) return false;
    HucreBicimi b;
    b.kalin = true;
    b.yaziBoyu = 14;
    b.ortala = true;
    const QByteArray utf8 = metin.toUtf8();
    if (sutunSayisi <= 1) return sonuc(worksheet_write_string(m_sayfa, satir - 1, 0, utf8.constData(), bicim(b)));
    // For example, sutunSayisi 5 merges zero-based columns 0 to 4, which is A1:E1 when satir is 1.
    return sonuc(worksheet_merge_range(m_sayfa, satir - 1, 0, satir - 1, sutunSayisi - 1, utf8.constData(), bicim(b)));
}

bool ExcelYazici::birlestir(int satir, int ilkSutun, int sonSutun, const QString& metin, const HucreBicimi& b) {
    if (!hazirMi(satir, std::max(ilkSutun, sonSutun))) return false;
    // A one-column or reversed range is written as a single cell at ilkSutun instead of a merge.
    if (sonSutun <= ilkSutun) return yaz(satir, ilkSutun, metin, b);
    return sonuc(worksheet_merge_range(m_sayfa, satir - 1, ilkSutun - 1, satir - 1, sonSutun - 1,
                                       metin.toUtf8().constData(), bicim(b)));
}

bool ExcelYazici::basliklariYaz(int satir, const QStringList& basliklar, int ilkSutun) {
    HucreBicimi b;
    b.kalin = true;
    b.kenarlik = true;
    // Stops at the first cell that fails; headers written before it stay.
    for (int i = 0; i < basliklar.size(); ++i)
        if (!yaz(satir, ilkSutun + i, basliklar.at(i), b)) return false;
    return true;
}

bool ExcelYazici::yaz(int satir, int sutun, const QVariant& deger) {
    // A column with no sutunAyarla() format yields a default HucreBicimi, which means no format.
    return yaz(satir, sutun, deger, m_sutunBicimleri.value(sutun));
}

bool ExcelYazici::yaz(int satir, int sutun, const QVariant& deger, const HucreBicimi& b) {
    if (!hazirMi(satir, sutun)) return false;
    const lxw_row_t r = static_cast<lxw_row_t>(satir - 1);
    const lxw_col_t c = static_cast<lxw_col_t>(sutun - 1);
    auto bos = [&] { return sonuc(worksheet_write_blank(m_sayfa, r, c, bicim(b))); };
    auto metin = [&](const QString& t) {
        // An empty text is written as a blank, not an empty string.
        if (t.isEmpty()) return bos();
        return sonuc(worksheet_write_string(m_sayfa, r, c, t.toUtf8().constData(), bicim(b)));
    };
    auto tarihli = [&](double seri, const QString& varsayilan) {
        HucreBicimi tb = b;
        // A format the caller gave wins; the Excel defaults use lower-case mm for the month,
        // unlike Qt's MM in the text fallbacks below.
        if (tb.sayiBicimi.isEmpty()) tb.sayiBicimi = varsayilan;
        return sonuc(worksheet_write_number(m_sayfa, r, c, seri, bicim(tb)));
    };
    if (deger.isNull() || !deger.isValid()) return bos();
    switch (deger.metaType().id()) {
    case QMetaType::Bool:
        return sonuc(worksheet_write_boolean(m_sayfa, r, c, deger.toBool() ? 1 : 0, bicim(b)));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        // Every numeric type is stored as a double; NaN or infinity becomes a blank cell because
        // Excel has no such number.
        const double sayi = deger.toDouble();
        if (!std::isfinite(sayi)) return bos();
        return sonuc(worksheet_write_number(m_sayfa, r, c, sayi, bicim(b)));
    }
    case QMetaType::QDate: {
        const double seri = ExcelTarih::seriye(deger.toDate());
        // A date before 1900 has no serial and is written as text, for example "15.06.1899".
        if (seri < 0) return metin(deger.toDate().toString(QStringLiteral("dd.MM.yyyy")));
        return tarihli(seri, QStringLiteral("dd.mm.yyyy"));
    }
    case QMetaType::QDateTime: {
        const QDateTime an = deger.toDateTime();
        const double seri = ExcelTarih::seriye(an);
        if (seri < 0) return metin(an.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        return tarihli(seri, QStringLiteral("dd.mm.yyyy hh:mm"));
    }
    case QMetaType::QTime: {
        const QTime saat = deger.toTime();
        if (!saat.isValid()) return bos();
        // A time alone is a fraction of a day: 06:00 gives 0.25.
        return tarihli(saat.msecsSinceStartOfDay() / 86400000.0, QStringLiteral("hh:mm:ss"));
    }
    default:
        // Any other type goes through QVariant::toString() and is written as text.
        return metin(deger.toString());
    }
}

bool ExcelYazici::kapat() {
    if (!m_kitap) {
        m_hata = QStringLiteral("Açık bir çalışma kitabı yok.");
        return false;
    }
    // A workbook with nothing written still gets one worksheet before it is written.
    if (!m_sayfa && !sayfaEkle()) return false;
    const lxw_error kod = workbook_close(m_kitap);
    // workbook_close() frees the workbook whatever its result, so the pointer is cleared before
    // the error check.
    m_kitap = nullptr;
    m_sayfa = nullptr;
    m_bicimler.clear();
    m_sutunBicimleri.clear();
    m_sayfaSayisi = 0;
    if (kod != LXW_NO_ERROR) {
        // The partial temporary file is removed; the target was never touched.
        QFile::remove(m_geciciYol);
        m_hata = QStringLiteral("\"%1\" yazılamadı: %2").arg(m_yol, QString::fromUtf8(lxw_strerror(kod)));
        return false;
    }
    std::error_code hataKodu;
    // On the same file system, rename replaces an existing target in one step.
    std::filesystem::rename(QFile::encodeName(m_geciciYol).toStdString(), QFile::encodeName(m_yol).toStdString(),
                            hataKodu);
    if (hataKodu) {
        QFile::remove(m_geciciYol);
        m_hata = QStringLiteral("\"%1\" yazılamadı: %2").arg(m_yol, QString::fromLocal8Bit(hataKodu.message()));
        return false;
    }
    m_hata.clear();
    return true;
}

void ExcelYazici::vazgec() {
    // After kapat() there is nothing to drop, so destroying a closed writer touches no file.
    if (!m_kitap) return;
    lxw_workbook_free(m_kitap);
    m_kitap = nullptr;
    m_sayfa = nullptr;
    m_bicimler.clear();
    m_sutunBicimleri.clear();
    m_sayfaSayisi = 0;
    QFile::remove(m_geciciYol);
}

} // namespace platform
