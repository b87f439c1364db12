#pragma once
// The book import run: each sheet row becomes a new title with its copies and a step of the book-number
// counter, or overwrites the title it matches by book number or by title, under the duplicate options.
//
// The live titles are loaded once per run into an index of book numbers and of titles (letter case ignored by
// Turkish rules); where several match, the first is the lowest id. A real run adds what it writes, so a later
// row meets an earlier one; a test run compares rows only with the titles on file.
#include "excelimport/aktarmacalismasi.h"

#include <QHash>

namespace excelaktarma {

class KitapAktarma : public AktarmaCalismasi {
public:
    KitapAktarma(const platform::ExcelOkuyucu& okuyucu, const AktarmaAyarlari& ayarlar);

    void baslat() override;

    // The stored 13-character book number of a cell's trimmed text: "0" and a 12-digit number padded with
    // zeros. With the reader option a scanned EAN-13 code loses its check digit first.
    static QString barkodNormallestir(const QString& kirpik, bool okuyucu);

protected:
    SatirSonucu isle() override;

private:
    // Keys (upper-cased) to the ids that hold them, lowest first.
    class Dizin {
    public:
        void ekle(const QString& anahtar, qint32 id);
        void cikar(const QString& anahtar, qint32 id);
        qint32 ilk(const QString& anahtar) const;

    private:
        QHash<QString, QVector<qint32>> m_idler;
    };

    void dizineKoy(qint32 id, const QString& barkod, const QString& adi);
    // Writes the row in one transaction; answers false when it was rolled back.
    bool yaz(bool yeni, qint32 hedefId, const QString& barkod, const QString& adi);

    Dizin m_barkodlar;
    Dizin m_adlar;
    QHash<qint32, QPair<QString, QString>> m_kayitlar; // id -> its keys in the two indexes
};

} // namespace excelaktarma
