#pragma once
// The Tab chain of a window: the order in which the Tab key (and, in the windows that give it that meaning, the
// Enter key) visits its controls.
#include <initializer_list>

class QWidget;

namespace core {

// Links the controls into the Tab chain in the order given: each control follows the one before it. A window
// lists its entry boxes first, in the order a librarian fills them, then its helper buttons and option boxes.
// Hidden and disabled controls keep their place and are passed over while they cannot take the focus.
void sekmeSirasi(std::initializer_list<QWidget*> kontroller);

} // namespace core
