#pragma once
// How the engine turns values into text: data formats and label placeholders.
#include "platform/report/tasarim.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace rapor {

// A field's value as its text box shows it (Null empty, or the Boolean format's text for Null).
QString degerMetni(const QVariant& deger, const VeriBicimi& bicim);

// A label's caption with %p (page), %P (page count), %d (date, dd.MM.yyyy) and %t (time, HH:mm) filled.
QString yerTutuculariDoldur(const QString& metin, int sayfa, int sayfaSayisi, const QDateTime& an);

} // namespace rapor
