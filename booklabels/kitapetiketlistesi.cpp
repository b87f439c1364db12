#include "booklabels/kitapetiketlistesi.h"

#include <QTableWidget>

namespace etiket {

KitapEtiketListesi::KitapEtiketListesi(QWidget* ebeveyn) : QObject(ebeveyn) {
    m_grid = new QTableWidget(ebeveyn);
    m_grid->setObjectName(QStringLiteral("liste"));
    m_grid->setColumnCount(11);
}

int KitapEtiketListesi::satirSayisi() const {
    return m_grid->rowCount();
}

QString KitapEtiketListesi::hucre(int satir, int sutun) const {
    const QTableWidgetItem* oge = m_grid->item(satir - 1, sutun);
    return oge ? oge->text() : QString();
}

} // namespace etiket
