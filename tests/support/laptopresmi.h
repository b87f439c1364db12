#pragma once
// A picture of a window as it stands on a librarian's laptop screen: the screen's 1366x768 in dark grey, the
// window's frame in light grey and the window drawn at its place with an open pop-up over it, saved under the
// artifacts folder.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace testdestek {

// Saves the picture as dosya in the folder TARVEX_ARTIFACTS names; nothing when it names none.
inline void laptopResmiKaydet(QWidget* w, const QString& dosya) {
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (klasor.isEmpty()) return;
    QPixmap ekran(1366, 768);
    ekran.fill(Qt::darkGray);
    QPainter p(&ekran);
    p.fillRect(w->frameGeometry(), Qt::lightGray);
    p.drawPixmap(w->mapToGlobal(QPoint()), w->grab());
    // An open drop-down list, calendar or menu stands over the window.
    if (QWidget* acilir = QApplication::activePopupWidget())
        p.drawPixmap(acilir->mapToGlobal(QPoint()), acilir->grab());
    p.end();
    QDir().mkpath(klasor);
    ekran.save(QDir(klasor).filePath(dosya));
}

} // namespace testdestek
