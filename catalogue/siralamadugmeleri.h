#pragma once
// What the book search and the loan-history card share in their lists: the pair of picture option buttons of the
// sort direction, optOlcut(0) ascending ("Artan Sıralama", chosen) and optOlcut(1) descending ("Azalan Sıralama"),
// and the design's twips in pixels.
class QRadioButton;
class QWidget;

namespace katalog {

constexpr int twip(int t) {
    return t / 15;
}

// Makes the two buttons as children of ebeveyn; the caller places them.
void siralamaDugmeleri(QWidget* ebeveyn, QRadioButton* (&dugmeler)[2]);

} // namespace katalog
