/*
 * Defines the label designer interface's virtual destructor out of line.
 */
#include "core/etikettasarimi.h"

namespace core {

EtiketTasarimi::~EtiketTasarimi() = default;

} // namespace core
