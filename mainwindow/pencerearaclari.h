#pragma once
// Showing windows of the window registry from the main window. A window hands its public variables over as Qt
// properties of the same name (ListNo, frmTip, frmName, kasaGoster, dbgeriyukle, ...): a window that declares
// the property receives it in its member, any other keeps it as a dynamic property it can read. A page
// control named like the variable ("tabOdunc") gets its page selected instead.
#include <QString>
#include <QVariant>

class QWidget;

namespace anapencere {

// Sets a public variable of a window as described above.
void degiskenAyarla(QWidget* pencere, const QString& ad, const QVariant& deger);
// Shows a window modally and returns when it has closed (a dialog runs exec(); another window runs a local
// event loop until it is hidden or destroyed). Answers the dialog's result (QDialog::Accepted or Rejected;
// Rejected for other windows).
int modalGoster(QWidget* pencere);

} // namespace anapencere
