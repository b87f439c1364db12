#include "core/yazilabilirkutu.h"

#include <QComboBox>

namespace core {

void yazilabilirYap(QComboBox* kutu) {
    kutu->setEditable(true);
    kutu->setInsertPolicy(QComboBox::NoInsert);
    // An editable box gets an inline completer of the toolkit's, which would fill in the rest of a listed value.
    kutu->setCompleter(nullptr);
}

} // namespace core
