/*
 * Writes an export copy and its source to a new .xlsx file and opens it. ExcelYaz refuses while
 * the progress frame is busy. Otherwise it creates the folder, picks a free name from the title
 * and the clock, and writes the title, header and widths. Then it writes one row per record,
 * through the frame's runner or a plain loop. A complete or stopped export is saved and opened;
 * any other end abandons the writer, clears the path and shows the copy's error code. The folder
 * is a settable value that falls back to Documents, then the home folder.
 */
#include "widgets/excelyaz.h"

#include "core/ortakislemler.h"
#include "platform/clock/clock.h"
#include "platform/excel/excelyazici.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace widgets {
namespace {

QString& ayarliKlasor() {
    // An empty value means unset, and excelKlasoru then falls back to the standard locations.
    static QString klasor;
    return klasor;
}

} // namespace

QString yeniDosyaYolu(const QString& klasor, const QString& baslik) {
    const QDir dir(klasor);
    const QString ad = excelDosyaAdi(baslik, platform::Clock::now());
    QString yol = dir.filePath(ad);
    // chopped(5) drops the ".xlsx" that excelDosyaAdi always appends.
    const QString govde = ad.chopped(5);
    // Numbering starts at 2: if "Liste 2024-03-10 10.15.00.xlsx" exists, "(2)" is tried, then
    // "(3)", until a name is free.
    for (int n = 2; QFileInfo::exists(yol); ++n)
        yol = dir.filePath(QStringLiteral("%1 (%2).xlsx").arg(govde).arg(n));
    return yol;
}

namespace {

QVariant hucreDegeri(const QVariant& deger, const ExcelSutunu& sutun) {
    // Only string values are trimmed; other types pass unchanged.
    if (sutun.kirp && deger.typeId() == QMetaType::QString) return deger.toString().trimmed();
    return deger;
}

[[noreturn]] void yazilamadi(const platform::ExcelYazici& yazici) {
    // The throw aborts the row loop, and the plain loop below turns it into Hata.
    throw std::runtime_error(yazici.hata().toStdString());
}

} // namespace

QString excelKlasoru() {
    if (!ayarliKlasor().isEmpty()) return ayarliKlasor();
    QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (belgeler.isEmpty()) belgeler = QDir::homePath();
    return belgeler;
}

void setExcelKlasoru(const QString& klasor) {
    ayarliKlasor() = klasor;
}

QString excelDosyaAdi(const QString& baslik, const QDateTime& an) {
    static const QString yasak = QStringLiteral("/\\:*?\"<>|");
    QString ad;
    ad.reserve(baslik.size());
    for (const QChar c : baslik)
        ad += (c.unicode() < 0x20 || yasak.contains(c)) ? QChar(u' ') : c;
    ad = ad.simplified();
    // Leading dots are removed, so a title of only dots and blanks ends up empty and becomes
    // "Liste".
    while (ad.startsWith(u'.'))
        ad.remove(0, 1);
    // The name part is cut to 100 characters before the time stamp is added.
    ad = ad.left(100).trimmed();
    if (ad.isEmpty()) ad = QStringLiteral("Liste");
    return ad + u' ' + an.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) + QStringLiteral(".xlsx");
}

ExcelSonucu ExcelYaz(const ExcelDuzeni& duzen, const ExcelKaynagi& kaynak, frameBar* cerceve,
                     const std::function<void(bool)>& enableDrm) {
    ExcelSonucu sonuc;
    // A frame already running a job makes the call return Mesgul before any file is made.
    if (cerceve && cerceve->calisiyor()) {
        sonuc.durum = IsSonucu::Mesgul;
        return sonuc;
    }
    platform::ExcelYazici yazici;
    // Every failure after this point goes through here, which abandons the writer, clears the path
    // and shows the error box with hataKodu.
    auto basarisiz = [&] {
        yazici.vazgec();
        sonuc.durum = IsSonucu::Hata;
        sonuc.dosya.clear();
        core::hataGoster(duzen.hataKodu);
        return sonuc;
    };

    // The sheet, its title and its header.
    const QString klasor = excelKlasoru();
    QDir().mkpath(klasor);
    const QString yol = yeniDosyaYolu(klasor, duzen.baslik);
    const int sutunSayisi = duzen.sutunSayisi();
    // The plain form starts with the header in row 1 and the first column of its own.
    const int baslikSatiri = duzen.yalin ? 1 : 2;
    const int ilkSutun = duzen.yalin ? 1 : 2;
    if (!yazici.ac(yol) || !yazici.sayfaEkle() ||
        (!duzen.yalin && !yazici.baslikYaz(1, duzen.baslik, sutunSayisi)) ||
        !yazici.basliklariYaz(baslikSatiri, duzen.basliklar()))
        return basarisiz();
    if (!duzen.yalin && duzen.siraNoGenislik > 0 && !yazici.sutunAyarla(1, duzen.siraNoGenislik)) return basarisiz();
    QVector<platform::HucreBicimi> bicimler;
    for (int j = 0; j < duzen.sutunlar.size(); ++j) {
        const ExcelSutunu& s = duzen.sutunlar.at(j);
        // j + ilkSutun maps sutunlar[0] to column B normally, and to column A in the plain form.
        if (s.genislik > 0 && !yazici.sutunAyarla(j + ilkSutun, s.genislik)) return basarisiz();
        platform::HucreBicimi b;
        b.kenarlik = true;
        b.sayiBicimi = s.sayiBicimi;
        bicimler << b;
    }
    platform::HucreBicimi siraBicimi;
    siraBicimi.kenarlik = true;

    // One sheet row per record.
    auto satirYaz = [&](int i) {
        // A skipped record returns before satirSayisi moves, so the next written record takes the
        // next sheet row; kaynak gets the 0-based index.
        if (kaynak.yazilir && !kaynak.yazilir(i - 1)) return;
        const QVariantList degerler = kaynak.kayit(i - 1);
        const int sira = sonuc.satirSayisi + 1;
        // Example: the third written record has sira 3 and lands on row 5, which is header row 2
        // plus 3, or on row 4 in the plain form.
        const int satir = baslikSatiri + sira;
        if (!duzen.yalin && !yazici.yaz(satir, 1, sira, siraBicimi)) yazilamadi(yazici);
        for (int j = 0; j < duzen.sutunlar.size(); ++j) {
            // A record shorter than the column list leaves its remaining cells as empty variants.
            const QVariant deger = j < degerler.size() ? hucreDegeri(degerler.at(j), duzen.sutunlar.at(j)) : QVariant();
            if (!yazici.yaz(satir, j + ilkSutun, deger, bicimler.at(j))) yazilamadi(yazici);
        }
        // satirSayisi moves only after the whole row is written.
        sonuc.satirSayisi = sira;
    };
    if (cerceve) {
        sonuc.durum = cerceve->calistir(kaynak.kayitSayisi, satirYaz, enableDrm, duzen.isMetni, duzen.yuzde);
    } else {
        sonuc.durum = IsSonucu::Bitti;
        try {
            for (int i = 1; i <= kaynak.kayitSayisi; ++i)
                satirYaz(i);
        } catch (const std::exception&) {
            sonuc.durum = IsSonucu::Hata;
        }
    }
    // Any end other than complete or stopped fails the export and discards the file.
    if (sonuc.durum != IsSonucu::Bitti && sonuc.durum != IsSonucu::Durduruldu) return basarisiz();

    // Complete or stopped: save it and hand it to the desktop.
    if (!yazici.kapat()) return basarisiz();
    sonuc.dosya = yol;
    // The saved file is kept even when nothing opens it, and acildi tells the caller which
    // happened.
    sonuc.acildi = excelAc(yol);
    return sonuc;
}

bool excelAc(const QString& yol) {
    const bool acildi = platform::Ui::openDocument(yol);
    // The message shows the path with the platform's own separators.
    if (!acildi)
        platform::Ui::message(QString(),
                              QStringLiteral("Excel dosyası kaydedildi, ancak onu açacak bir program bulunamadı.\r\n"
                                             "Dosya: ") +
                                  QDir::toNativeSeparators(yol),
                              platform::Ui::Ok, platform::Ui::Icon::Information);
    return acildi;
}

} // namespace widgets
