#include "reports/desiniflist.h"
#include "reports/raporbaglamalari.h"

#include "core/ayarlar.h"
#include "core/metin.h"
#include "core/pencereler.h"
#include "platform/report/kayitkumesikaynagi.h"
#include "platform/report/rapor.h"
#include "platform/report/raporhatasi.h"
#include "reports/grupraporhazirligi.h"
#include "reports/istekkaynagi.h"

namespace raporlar {

namespace {

// The parent rows of the grouping data as they stand when the report is bound (a copy that the list window's next
// preparation leaves alone); each parent row's child rows come from its chapter column, read by position.
class GrupluKaynak : public rapor::KayitKumesiKaynagi {
public:
    using KayitKumesiKaynagi::KayitKumesiKaynagi;
    std::shared_ptr<const rapor::RaporKaynagi> cocuklar(int satir) const override {
        if (!kayitlar()) return nullptr;
        return std::make_shared<rapor::KayitKumesiKaynagi>(*kayitlar()->chapterAt(DeSinifList::altKomut, satir));
    }
};

} // namespace

std::shared_ptr<const rapor::RaporKaynagi> grupluKaynak(const QString&) {
    // The list windows that ask for these kinds prepare the grouping data just before; until one has, there
    // are no rows.
    db::Recordset& satirlar = deSinifList().rscmdUyeSQL();
    if (!satirlar.isOpen()) return nullptr;
    return std::make_shared<GrupluKaynak>(satirlar);
}

void grupRaporunuHazirla(rapor::Rapor& rapor) {
    const bool uyeListesi = uyeListesiTasarimi(rapor.ad());
    const QWidget* pencere = core::Pencereler::varsa(uyeListesi ? QStringLiteral("frmUyeliste") : QStringLiteral("frmKitapLst"));
    if (!pencere) return;
    QString baslik;
    int listeTipi = 0;
    try {
        baslik = ozellikMetni(pencere, QStringLiteral("gridListe"), "Caption");
        if (!uyeListesi) listeTipi = listeSirasi(pencere, QStringLiteral("cmbListtip"));
    } catch (const rapor::RaporHatasi&) {
        return;
    }
    const auto hazirlik =
        grupRaporuHazirla(rapor.ad(), baslik, listeTipi, core::grupSinifEtiketi(core::Ayarlar::chkSinif()));
    if (!hazirlik) return;
    for (auto it = hazirlik->basliklar.cbegin(); it != hazirlik->basliklar.cend(); ++it)
        rapor.kontrol(it.key()).metin = it.value();
    for (const QString& ad : hazirlik->gizlenenler)
        rapor.kontrol(ad).gorunur = false;
}

} // namespace raporlar
