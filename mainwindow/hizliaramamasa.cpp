/*
 * Opens the loan desk by its registry name and drives it through object names and an invokable
 * method alone. Any lookup that finds nothing is skipped without a message.
 */
#include "mainwindow/hizliaramamasa.h"

#include "core/pencereler.h"

#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>

namespace anapencere {

bool oduncMasasiniAc(const std::function<void(QWidget* masa)>& hazirla, const std::function<void()>& gostermeden) {
    QWidget* masa = core::Pencereler::pencere(QStringLiteral("frmOdunc"));
    if (!masa) return false;
    if (hazirla) hazirla(masa);
    if (gostermeden) gostermeden();
    // A QDialog blocks in exec until closed. Any other widget is shown application-modal, and the
    // call returns at once.
    if (auto* dlg = qobject_cast<QDialog*>(masa)) {
        dlg->exec();
    } else {
        masa->setWindowModality(Qt::ApplicationModal);
        masa->show();
    }
    return true;
}

void masaKutusunaYaz(QWidget* masa, const QString& kutuAdi, const QString& metin) {
    if (auto* kutu = masa->findChild<QLineEdit*>(kutuAdi)) kutu->setText(metin);
}

void masaSekmesiSec(QWidget* masa, int sekme) {
    if (auto* sekmeler = masa->findChild<QTabWidget*>(QStringLiteral("tabOdunc"))) sekmeler->setCurrentIndex(sekme);
}

void masaBul(QWidget* masa, int indeks) {
    // A direct connection runs bul before this returns. If the desk has no bul(int),
    // invokeMethod's false result is ignored.
    QMetaObject::invokeMethod(masa, "bul", Qt::DirectConnection, Q_ARG(int, indeks));
}

} // namespace anapencere
