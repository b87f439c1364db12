#pragma once
// The program's report designs: the JSON files of reports/designs/ (the format is described in
// platform/report/tasarimokuyucu.h), compiled in as resources under :/reports/designs/ and read once.
//
//     auto rapor = raporlar::yeniRapor("rprKitapList"); // a fresh run, bound and shown by its caller
#include "platform/report/rapor.h"
#include "platform/report/tasarim.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace raporlar {

// The design by its name, without regard to case; throws rapor::RaporHatasi when there is none.
const rapor::Tasarim& tasarim(const QString& ad);
// A fresh run of the design (its own copy).
std::unique_ptr<rapor::Rapor> yeniRapor(const QString& ad);
// Every design's name.
QStringList tasarimAdlari();

} // namespace raporlar
