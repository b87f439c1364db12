#pragma once
// The import tests' home: a database of the program's schema with both counters, the clock fixed, a logged-in
// user, and small workbooks written by the tests (platform::ExcelYazici; error values by hand as xlsx parts).
#include "catalogue/sirasayaclari.h"
#include "core/oturum.h"
#include "excelimport/aktarmacalismasi.h"
#include "excelimport/kitapaktarma.h"
#include "excelimport/uyeaktarma.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/excel/excelyazici.h"
#include "support/testortami.h"
#include "support/xlsxfixture.h"

#include <QDir>
#include <QList>
#include <QPair>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

namespace aktarmatesti {

using excelaktarma::AktarmaAyarlari;
using excelaktarma::SatirSonucu;
using excelaktarma::Tur;

// What a run did: the counts and each failed sheet row with its code.
struct Sonuc {
    int okunan = 0, kaydedilen = 0, basarisiz = 0;
    QList<QPair<int, int>> hatalar; // (sheet row, code)
    QList<int> kodlar() const {
        QList<int> k;
        for (const auto& h : hatalar)
            k << h.second;
        return k;
    }
};

class AktarmaOrtami : public testdestek::TestOrtami {
protected:
    void kur() {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        katalog::SiraSayaclari::hazirla();
        core::kullaniciGorunen = QStringLiteral("Ayşe (ayse)");
    }
    void kaldir() {
        core::kullaniciGorunen.clear();
        ortamKaldir();
    }

    QString yol(const QString& ad) const { return m_home.filePath(ad); }

    // A workbook of one sheet: row 1 the headings given, then the rows (values as their types; an invalid
    // QVariant leaves the cell empty).
    QString kitapYaz(const QString& ad, const QList<QVariantList>& satirlar, const QStringList& basliklar = {}) {
        platform::ExcelYazici y;
        const QString p = yol(ad);
        EXPECT_TRUE(y.ac(p));
        EXPECT_TRUE(y.sayfaEkle(QStringLiteral("Kitaplar")));
        int r = 1;
        if (!basliklar.isEmpty()) {
            for (int c = 0; c < basliklar.size(); ++c)
                y.yaz(r, c + 1, basliklar.at(c));
        }
        for (const QVariantList& satir : satirlar) {
            ++r;
            for (int c = 0; c < satir.size(); ++c)
                if (satir.at(c).isValid()) y.yaz(r, c + 1, satir.at(c));
        }
        EXPECT_TRUE(y.kapat()) << y.hata().toStdString();
        return p;
    }

    // A one-sheet .xlsx made of the inline cells given as sheet XML (error values: t="e").
    QString elleYaz(const QString& ad, const QByteArray& sheetData) {
        const QString p = yol(ad);
        EXPECT_TRUE(xlsxfixture::zipYaz(
            p, xlsxfixture::tekSayfalikKitap(xlsxfixture::sayfa("<sheetData>" + sheetData + "</sheetData>"))));
        return p;
    }

    // Runs an import over the first sheet of the workbook to its end.
    Sonuc aktarmaYap(Tur tur, const QString& dosya, AktarmaAyarlari a) {
        platform::ExcelOkuyucu okuyucu;
        EXPECT_TRUE(okuyucu.ac(dosya)) << okuyucu.hata().toStdString();
        EXPECT_TRUE(okuyucu.sayfaSec(1));
        if (a.sutunlar.isEmpty())
            for (int i = 1; i <= excelaktarma::alanSayisi(tur); ++i)
                a.sutunlar << i;
        if (a.kullanici.isEmpty()) a.kullanici = core::kullaniciGorunen;
        std::unique_ptr<excelaktarma::AktarmaCalismasi> c;
        if (tur == Tur::Kitap)
            c = std::make_unique<excelaktarma::KitapAktarma>(okuyucu, a);
        else
            c = std::make_unique<excelaktarma::UyeAktarma>(okuyucu, a);
        c->baslat();
        Sonuc s;
        for (int guvenlik = 0; guvenlik < 10000; ++guvenlik) {
            const SatirSonucu r = c->satirIsle();
            if (r.durum == SatirSonucu::Son) break;
            if (r.durum == SatirSonucu::Basarisiz) s.hatalar << qMakePair(r.satir, r.kod);
        }
        s.okunan = c->okunan();
        s.kaydedilen = c->kaydedilen();
        s.basarisiz = c->basarisiz();
        return s;
    }
};

} // namespace aktarmatesti
