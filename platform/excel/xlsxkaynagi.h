#pragma once
// An .xlsx workbook read straight from its zip parts (used inside the reader): the workbook's sheet list and
// relationships, the shared strings, the number formats of the cell styles and the sheets' cells.
#include "platform/excel/kitapkaynagi.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

struct zip;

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

    bool parcaOku(const QString& ad, QByteArray& icerik, QString& hata) const;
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
