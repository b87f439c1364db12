#pragma once
// The numbers of the quick range ("Hızlı Giriş"): a typed start or end is a whole number of 32 bits.
#include <QString>
#include <optional>

namespace etiket {

// The typed text as a whole number: an optional sign, digits and an optional fraction after "." or ",", blanks
// around; a fraction is rounded (halves to even). Empty text, any other text and a number outside the 32-bit
// range (beyond 2,147,483,647) give nothing, which ends the quick range silently.
std::optional<qint32> hizliSayi(const QString& metin);

} // namespace etiket
