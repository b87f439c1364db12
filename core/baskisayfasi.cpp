#include "core/baskisayfasi.h"

namespace core {

BaskiSayfasi::~BaskiSayfasi() = default;

} // namespace core
