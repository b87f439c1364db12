/*
 * Chains the given widgets pairwise with QWidget::setTabOrder, each following the one listed
 * before it.
 */
#include "core/sekmesirasi.h"

#include <QWidget>

namespace core {

void sekmeSirasi(std::initializer_list<QWidget*> kontroller) {
    QWidget* onceki = nullptr;
    for (QWidget* kontrol : kontroller) {
        if (onceki) QWidget::setTabOrder(onceki, kontrol);
        onceki = kontrol;
    }
}

} // namespace core
