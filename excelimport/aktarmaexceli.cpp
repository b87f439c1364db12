/*
 * Writes the wizard's two workbooks and wraps the export around them. aktarmaExceliYaz lays out
 * the titles and rows through platform::ExcelYazici and stops with false at the first write that
 * fails; vazgec is called only when the final kapat fails. ExcelYaz picks the title, makes the
 * folder and a new path, shows the wizard's error code on failure and otherwise opens the saved
 * file.
 */
#include "excelimport/aktarmaexceli.h"

#include "core/ortakislemler.h"
#include "platform/excel/excelyazici.h"
#include "widgets/excelyaz.h"

#include <QDir>

namespace excelaktarma {

bool aktarmaExceliYaz(Tur tur, const QString& yol, const QVector<int>& sutunlar, const QList<QStringList>* satirlar) {
    platform::ExcelYazici yazici;
    if (!yazici.ac(yol) || !yazici.sayfaEkle()) return false;
    const int alanlar = alanSayisi(tur);
    platform::HucreBicimi kenar;
    kenar.kenarlik = true;
    platform::HucreBicimi baslik = kenar;
    baslik.kalin = true;
    platform::HucreBicimi metinBicimi = kenar;
    metinBicimi.sayiBicimi = QStringLiteral("@");

    // In the failed-rows sheet each field goes to its mapped column, or to its own number when the
    // map is too short; the template puts field f in column f.
    auto sutun = [&](int f) { return satirlar ? sutunlar.value(f - 1, f) : f; };
    for (int f = 1; f <= alanlar; ++f) {
        if (!yazici.sutunAyarla(sutun(f), 20)) return false;
        if (!yazici.yaz(1, sutun(f), alanBasliklari(tur, f), baslik)) return false;
    }
    // The failed rows, or ten empty rows of the template. The list always has its first data row.
    const int veriSatiri = satirlar ? std::max<int>(1, satirlar->size()) : 10;
    for (int r = 0; r < veriSatiri; ++r) {
        for (int f = 1; f <= alanlar; ++f) {
            QVariant deger;
            // The single padding row of an empty list stays an empty QVariant in every cell.
            if (satirlar && r < satirlar->size()) deger = satirlar->at(r).value(f - 1);
            const int s = sutun(f);
            // Data start at sheet row 2 because row 1 holds the titles.
            if (!yazici.yaz(r + 2, s, deger, satirlar && s == 1 ? metinBicimi : kenar)) return false;
        }
    }
    if (yazici.kapat()) return true;
    yazici.vazgec();
    return false;
}

QString ExcelYaz(Tur tur, bool griddenYaz, const QVector<int>& sutunlar, const QList<QStringList>& satirlar) {
    const bool kitap = tur == Tur::Kitap;
    const QString baslik = griddenYaz
                               ? (kitap ? QStringLiteral("Kaydedilemeyen Kitaplar") : QStringLiteral("Kaydedilemeyen Üyeler"))
                               : (kitap ? QStringLiteral("Kitap Aktarma Şablonu") : QStringLiteral("Üye Aktarma Şablonu"));
    const QString klasor = widgets::excelKlasoru();
    // The folder is created before a file path is chosen inside it.
    QDir().mkpath(klasor);
    const QString yol = widgets::yeniDosyaYolu(klasor, baslik);
    // The template passes no rows, so the mapping in sutunlar is not used.
    if (!aktarmaExceliYaz(tur, yol, sutunlar, griddenYaz ? &satirlar : nullptr)) {
        core::hataGoster(kitap ? QStringLiteral("ExcelKitapYaz001") : QStringLiteral("ExcelUyeYaz001"));
        return QString();
    }
    widgets::excelAc(yol);
    return yol;
}

} // namespace excelaktarma
