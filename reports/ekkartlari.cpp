// The annex cards Ek-1 (member card) and Ek-5 (book control card), filled from the record windows' boxes.
#include "core/ayarlar.h"
#include "platform/report/bellekkaynagi.h"
#include "platform/report/rapor.h"
#include "reports/istekkaynagi.h"
#include "reports/raporbaglamalari.h"

#include <QWidget>

namespace raporlar {

namespace {

// One row without fields: the card prints once, whatever the window shows.
std::shared_ptr<rapor::BellekKaynagi> tekKart() {
    return std::make_shared<rapor::BellekKaynagi>(QStringList{}, std::vector<QVariantList>{QVariantList{}});
}

// A label text's CR LF line ends as the engine's line breaks.
QString satirlar(QString metin) {
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return metin;
}

void yaz(rapor::Rapor& rapor, const char* etiket, const QString& metin) {
    rapor.kontrol(QStringLiteral("Section2"), QLatin1String(etiket)).metin = satirlar(metin);
}

} // namespace

bool ek1Bagla(rapor::Rapor& rapor, const QString& tur) {
    const QWidget* uye = istekPenceresi(QStringLiteral("frmUye"));
    rapor.setKaynak(tekKart());
    rapor.setYon(rapor::Yon::Varsayilan);
    const auto kutu = [uye](const char* ad) { return u':' + kutuMetni(uye, QLatin1String(ad)); };
    yaz(rapor, "lblSoyad", kutu("txtSoyadi"));
    yaz(rapor, "lblAdi", kutu("txtAdi"));
    yaz(rapor, "lblSinif", kutu("cmbSinif"));
    yaz(rapor, "lblNumara", kutu("txtNumara"));
    yaz(rapor, "lblTelefon", kutu("txtTelefon"));
    yaz(rapor, "lblAdres", kutu("txtAdres"));
    yaz(rapor, "lblBilgi", core::Ayarlar::txtEk1());
    return true;
}

bool ek5Bagla(rapor::Rapor& rapor, const QString& tur) {
    const QWidget* kitap = istekPenceresi(QStringLiteral("frmKitapKayit"));
    rapor.setKaynak(tekKart());
    rapor.setYon(rapor::Yon::Varsayilan);
    yaz(rapor, "lblRoduzaviv", core::Ayarlar::txtAyar(0) + QStringLiteral("\r\nKütüphanesi"));
    yaz(rapor, "lblAdi", QStringLiteral(" Kitap Adı:") + kutuMetni(kitap, QStringLiteral("txtKitapAdi")));
    yaz(rapor, "lblKitapNo", QStringLiteral(" Kitap No:") + kutuMetni(kitap, QStringLiteral("txtBarkod")));
    yaz(rapor, "lblDNo", QStringLiteral(" Demirbaş No:") + kutuMetni(kitap, QStringLiteral("txtDno")));
    yaz(rapor, "lblYazar", QStringLiteral(" Yazarı:") + kutuMetni(kitap, QStringLiteral("cmbYazar")));
    return true;
}

} // namespace raporlar
