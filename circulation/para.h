#pragma once
// Amounts of money as the money type keeps them: four decimal places, with no trace of the binary fractions
// they were worked out in.

namespace dolasim {

// An amount of money to four decimal places. The engine works amounts out as binary fractions, so a sum that
// cancels out (10,10 + 20,20 - 30,30) can leave a trace such as -3.5e-15 and a fee of 0,1 TL a day over 3 days
// gives 0.30000000000000004; brought back to the money's places they give exactly 0 and 0.3, as the money type's
// own exact arithmetic does. Never answers a negative zero (it would show as "-0,00").
double paraYuvarla(double tutar);

// A single-precision number widened to the decimal it stands for: "0,1" read as a single is 0.100000001490116 as
// a double, and stands for 0.1 (the shortest decimal that reads back as the same single).
double tekliDegeri(float sayi);

} // namespace dolasim
