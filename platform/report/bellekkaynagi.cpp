/*
 * Keeps report rows in memory, with each row's cells held by field position. Field names are
 * matched to positions without regard to case. Child row sets are attached to parent rows by row
 * index.
 */
#include "platform/report/bellekkaynagi.h"

namespace rapor {

BellekKaynagi::BellekKaynagi(QStringList alanlar, std::vector<QVariantList> satirlar)
    : m_alanlar(std::move(alanlar)), m_satirlar(std::move(satirlar)) {}

void BellekKaynagi::satirEkle(const QVariantList& degerler) {
    m_satirlar.push_back(degerler);
}

void BellekKaynagi::setCocuklar(int satir, std::shared_ptr<const RaporKaynagi> cocuklar) {
    // Setting a row's children again replaces the earlier set. A row that was never given a set
    // answers nullptr from cocuklar().
    m_cocuklar[satir] = std::move(cocuklar);
}

int BellekKaynagi::satirSayisi() const {
    return int(m_satirlar.size());
}

int BellekKaynagi::alanSirasi(const QString& ad) const {
    for (qsizetype i = 0; i < m_alanlar.size(); ++i) {
        if (m_alanlar[i].compare(ad, Qt::CaseInsensitive) == 0) return int(i);
    }
    return -1;
}

QVariant BellekKaynagi::deger(int satir, int alan) const {
    if (satir < 0 || size_t(satir) >= m_satirlar.size() || alan < 0) return {};
    const QVariantList& s = m_satirlar[size_t(satir)];
    // A row shorter than the field list reads as Null past its end. For example, a two-value row
    // read at position 3 gives an empty QVariant, as does any negative or out-of-range row.
    return alan < s.size() ? s[alan] : QVariant();
}

std::shared_ptr<const RaporKaynagi> BellekKaynagi::cocuklar(int satir) const {
    const auto it = m_cocuklar.find(satir);
    return it == m_cocuklar.end() ? nullptr : it->second;
}

} // namespace rapor
