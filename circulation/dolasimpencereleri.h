#pragma once
// Registers the windows of lending and the cash book in the window registry: the loan desk, fee collection, the
// cash box and the cash movement list.

namespace dolasim {

void dolasimPencereleriniKaydet();

} // namespace dolasim
