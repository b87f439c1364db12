#include "platform/report/kayitkumesikaynagi.h"

namespace rapor {

KayitKumesiKaynagi::KayitKumesiKaynagi(const db::Recordset& kayitlar) : m_kayitlar(&kayitlar) {}

KayitKumesiKaynagi::KayitKumesiKaynagi(std::shared_ptr<const db::Recordset> kayitlar)
    : m_tutulan(std::move(kayitlar)), m_kayitlar(m_tutulan.get()) {}

int KayitKumesiKaynagi::satirSayisi() const {
    return m_kayitlar->isOpen() ? m_kayitlar->recordCount() : 0;
}

int KayitKumesiKaynagi::alanSirasi(const QString& ad) const {
    return m_kayitlar->isOpen() ? m_kayitlar->fieldIndex(ad) : -1;
}

QVariant KayitKumesiKaynagi::deger(int satir, int alan) const {
    return m_kayitlar->valueAt(satir, alan);
}

} // namespace rapor
