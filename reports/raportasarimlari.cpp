/*
 * Serves the report designs from rapor::TasarimDeposu; every entry point first adds the
 * :/reports/designs folder through hazirla, so any of them may be the first call.
 */
#include "reports/raportasarimlari.h"

#include "platform/report/tasarimdeposu.h"

namespace raporlar {

namespace {

void hazirla() {
    rapor::TasarimDeposu::klasorEkle(QStringLiteral(":/reports/designs"));
}

} // namespace

const rapor::Tasarim& tasarim(const QString& ad) {
    hazirla();
    return rapor::TasarimDeposu::tasarim(ad);
}

std::unique_ptr<rapor::Rapor> yeniRapor(const QString& ad) {
    return std::make_unique<rapor::Rapor>(tasarim(ad));
}

QStringList tasarimAdlari() {
    hazirla();
    return rapor::TasarimDeposu::adlar();
}

} // namespace raporlar
