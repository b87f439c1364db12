#pragma once
// An .xlsx workbook read straight from its zip parts (used inside the reader): the workbook's sheet list and
// relationships, the shared strings, the number formats of the cell styles and the sheets' cells.
#include "platform/excel/kitapkaynagi.h"

#include <QByteArray>
#include <QHash>
#include <QVector>
#include <functional>
#include <zip.h>

class QXmlStreamReader;

namespace platform {

class XlsxKaynagi : public KitapKaynagi {
public:
    XlsxKaynagi() = default;
    ~XlsxKaynagi() override;
    XlsxKaynagi(const XlsxKaynagi&) = delete;
    XlsxKaynagi& operator=(const XlsxKaynagi&) = delete;

    bool ac(const QString& yol, QString& hata) override;
    QStringList sayfaAdlari() const override;
    bool sayfaOku(int sira, SayfaVerisi& veri, QString& hata) override;

private:
    struct Sayfa {
        QString ad;
        QString parca;
    };

    zip_int64_t parcaSirasi(const QString& ad) const; // -1 when the package has no such part
    // Reads a part through `isle`, with a cap on how much it may unpack to; false with a message when the part
    // is missing, unpacks past its cap, is damaged or is not well-formed XML (an error `isle` raises included).
    bool parcaAyristir(const QString& ad, const std::function<void(QXmlStreamReader&)>& isle, QString& hata) const;
    void hucreleriOku(QXmlStreamReader& xml, SayfaVerisi& veri) const;
    QHash<QString, QPair<QString, QString>> iliskiler(const QString& parca) const; // id -> (type, target)
    bool paylasilanMetinleriOku(const QString& parca, QString& hata);
    bool bicimleriOku(const QString& parca, QString& hata);

    struct zip* m_zip = nullptr;
    QVector<Sayfa> m_sayfalar;
    QStringList m_paylasilan;
    QVector<SayiBicimi> m_bicimler;
    bool m_sistem1904 = false;
};

} // namespace platform
