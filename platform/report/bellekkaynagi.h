#pragma once
// Rows held in memory as a report source: field names and rows of values, each parent row optionally with
// child rows of its own (for grouped reports). For one-row sources (a card of one record), rows copied from
// elsewhere, and tests.
#include "platform/report/raporkaynagi.h"

#include <QStringList>
#include <QVariantList>
#include <map>
#include <vector>

namespace rapor {

class BellekKaynagi : public RaporKaynagi {
public:
    explicit BellekKaynagi(QStringList alanlar, std::vector<QVariantList> satirlar = {});

    // Adds a row; missing trailing values are Null.
    void satirEkle(const QVariantList& degerler);
    // The child rows of parent row satir.
    void setCocuklar(int satir, std::shared_ptr<const RaporKaynagi> cocuklar);

    int satirSayisi() const override;
    int alanSirasi(const QString& ad) const override;
    QVariant deger(int satir, int alan) const override;
    std::shared_ptr<const RaporKaynagi> cocuklar(int satir) const override;

private:
    QStringList m_alanlar;
    std::vector<QVariantList> m_satirlar;
    std::map<int, std::shared_ptr<const RaporKaynagi>> m_cocuklar;
};

} // namespace rapor
