#include "platform/excel/sayfaverisi.h"

#include "platform/excel/exceltarih.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SayfaVerisi::ekle(int satir, const Ham& hucre) {
    if (satir < 1 || hucre.sutun < 1) return;
    if (static_cast<size_t>(satir) > m_satirlar.size()) m_satirlar.resize(satir);
    auto& hucreler = m_satirlar[satir - 1];
    if (!hucreler.empty() && hucreler.back().sutun == hucre.sutun)
        hucreler.back() = hucre;
    else
        hucreler.push_back(hucre);
    if (hucre.tur != ExcelHucre::Tur::Bos) {
        m_sonSatir = std::max(m_sonSatir, satir);
        m_sonSutun = std::max(m_sonSutun, hucre.sutun);
    }
}

void SayfaVerisi::bitir() {
    for (auto& hucreler : m_satirlar) {
        if (std::is_sorted(hucreler.begin(), hucreler.end(),
                           [](const Ham& a, const Ham& b) { return a.sutun < b.sutun; }))
            continue;
        // A later cell at the same place wins: a stable sort keeps the order of equal columns.
        std::stable_sort(hucreler.begin(), hucreler.end(),
                         [](const Ham& a, const Ham& b) { return a.sutun < b.sutun; });
        std::vector<Ham> tekil;
        for (const Ham& h : hucreler) {
            if (!tekil.empty() && tekil.back().sutun == h.sutun)
                tekil.back() = h;
            else
                tekil.push_back(h);
        }
        hucreler.swap(tekil);
    }
}

const SayfaVerisi::Ham* SayfaVerisi::bul(int satir, int sutun) const {
    if (satir < 1 || sutun < 1 || static_cast<size_t>(satir) > m_satirlar.size()) return nullptr;
    const auto& hucreler = m_satirlar[satir - 1];
    auto it =
        std::lower_bound(hucreler.begin(), hucreler.end(), sutun, [](const Ham& h, int s) { return h.sutun < s; });
    if (it == hucreler.end() || it->sutun != sutun) return nullptr;
    return &*it;
}

ExcelHucre SayfaVerisi::hucre(int satir, int sutun) const {
    // Every cell of a merged range reads as the range's top-left cell.
    for (const Birlesim& b : birlesimler) {
        if (satir >= b.ilkSatir && satir <= b.sonSatir && sutun >= b.ilkSutun && sutun <= b.sonSutun) {
            satir = b.ilkSatir;
            sutun = b.ilkSutun;
            break;
        }
    }
    const Ham* ham = bul(satir, sutun);
    return ham ? coz(*ham) : ExcelHucre();
}

ExcelHucre SayfaVerisi::coz(const Ham& ham) const {
    ExcelHucre h;
    h.tur = ham.tur;
    switch (ham.tur) {
    case ExcelHucre::Tur::Bos:
        break;
    case ExcelHucre::Tur::Metin:
    case ExcelHucre::Tur::Hata:
        h.metin = metinler.value(ham.metin);
        h.deger = h.metin;
        break;
    case ExcelHucre::Tur::Mantiksal:
        h.deger = ham.sayi != 0;
        h.metin = ham.sayi != 0 ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
        break;
    case ExcelHucre::Tur::Sayi:
    case ExcelHucre::Tur::Tarih: {
        static const SayiBicimi kGenel;
        const SayiBicimi& bicim = ham.bicim >= 0 && ham.bicim < bicimler.size() ? bicimler.at(ham.bicim) : kGenel;
        const bool tarihBicimi = bicim.tur() == SayiBicimi::Tur::Tarih;
        if (ham.tur == ExcelHucre::Tur::Tarih || tarihBicimi) {
            const QDateTime an = ExcelTarih::tarihe(ham.sayi, sistem1904);
            if (an.isValid()) {
                h.tur = ExcelHucre::Tur::Tarih;
                h.deger = an;
                if (tarihBicimi) {
                    h.metin =
                        SayiBicimi::tarihMetni(an, bicim.tarihGosterir(), bicim.saatGosterir(), bicim.saniyeGosterir());
                } else {
                    const bool saatli = an.time() != QTime(0, 0);
                    h.metin = SayiBicimi::tarihMetni(an, true, saatli, saatli && an.time().second() != 0);
                }
                break;
            }
        }
        h.tur = ExcelHucre::Tur::Sayi;
        h.deger = ham.sayi;
        h.metin = bicim.goster(ham.sayi);
        break;
    }
    }
    return h;
}

} // namespace platform
