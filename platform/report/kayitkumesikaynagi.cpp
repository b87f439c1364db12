/*
 * Serves report rows from the copy of a db::Recordset made at construction. A closed recordset
 * leaves no copy, and every read then answers no rows, field -1 or Null.
 */
#include "platform/report/kayitkumesikaynagi.h"

namespace rapor {

KayitKumesiKaynagi::KayitKumesiKaynagi(const db::Recordset& kayitlar)
    : m_kayitlar(kayitlar.isOpen() ? kayitlar.snapshot() : nullptr) {}

KayitKumesiKaynagi::KayitKumesiKaynagi(const std::shared_ptr<const db::Recordset>& kayitlar)
    : KayitKumesiKaynagi(*kayitlar) {}

int KayitKumesiKaynagi::satirSayisi() const {
    return m_kayitlar ? m_kayitlar->recordCount() : 0;
}

int KayitKumesiKaynagi::alanSirasi(const QString& ad) const {
    return m_kayitlar ? m_kayitlar->fieldIndex(ad) : -1;
}

QVariant KayitKumesiKaynagi::deger(int satir, int alan) const {
    return m_kayitlar ? m_kayitlar->valueAt(satir, alan) : QVariant();
}

} // namespace rapor
