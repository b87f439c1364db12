/*
 * Holds the shared sheet page values and forwards a report request to the registered preview
 * window by calling its invokable method iste by name.
 */
#include "core/onizleme.h"

#include "core/pencereler.h"

#include <QMetaObject>

namespace core {

int sayfaSayisi = 0;
int sayfaEn = 0;
int sayfaBoy = 0;
int baskiAlanEn = 0;
int baskiAlanBoy = 0;
int aktifSayfa = 1;

void onizlemeIste(const QString& tur) {
    QWidget* onizleme = Pencereler::pencere(QStringLiteral("frmRapor"));
    if (!onizleme) return;
    // DirectConnection runs iste at once in the calling thread.
    QMetaObject::invokeMethod(onizleme, "iste", Qt::DirectConnection, Q_ARG(QString, tur));
}

} // namespace core
