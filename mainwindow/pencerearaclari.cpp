/*
 * Helpers that show windows from the registry. degiskenAyarla hands a named value to a window,
 * either as the page index of a tab widget of that name or as a Qt property. modalGoster shows any
 * widget modally: a QDialog runs exec(), and any other widget gets a local event loop that
 * KapanisIzleyici ends when the widget hides, closes or is destroyed.
 */
#include "mainwindow/pencerearaclari.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

namespace anapencere {

namespace {

// Ends a local event loop when the watched window is hidden, closed or destroyed.
class KapanisIzleyici : public QObject {
public:
    KapanisIzleyici(QWidget* pencere, QEventLoop* dongu) : m_dongu(dongu) {
        pencere->installEventFilter(this);
        // Destruction also ends the loop, so a window that is deleted while it is shown does not
        // leave the loop waiting.
        connect(pencere, &QObject::destroyed, dongu, &QEventLoop::quit);
    }

protected:
    // Never consumes the event: it only quits the loop and passes the event on, so the window
    // still handles its own hide and close.
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Hide || olay->type() == QEvent::Close) m_dongu->quit();
        return QObject::eventFilter(nesne, olay);
    }

private:
    QEventLoop* m_dongu;
};

} // namespace

void degiskenAyarla(QWidget* pencere, const QString& ad, const QVariant& deger) {
    if (!pencere || ad.isEmpty()) return;
    // findChild searches all descendants, and a tab widget found there wins over a property. A
    // value that is not a number becomes page 0.
    if (auto* sayfalar = pencere->findChild<QTabWidget*>(ad)) {
        sayfalar->setCurrentIndex(deger.toInt());
        return;
    }
    // For a declared property the value goes into the window's member; otherwise Qt stores it as a
    // dynamic property under the UTF-8 name.
    pencere->setProperty(ad.toUtf8().constData(), deger);
}

int modalGoster(QWidget* pencere) {
    if (!pencere) return QDialog::Rejected;
    if (auto* dialog = qobject_cast<QDialog*>(pencere)) return dialog->exec();
    // QPointer turns null if the window is deleted during the loop, so the code after the loop
    // does not touch a freed widget.
    QPointer<QWidget> izlenen(pencere);
    const Qt::WindowModality onceki = pencere->windowModality();
    pencere->setWindowModality(Qt::ApplicationModal);
    QEventLoop dongu;
    KapanisIzleyici izleyici(pencere, &dongu);
    pencere->show();
    // If showing did not leave the window visible, no Hide or Close would ever arrive, so the loop
    // is not entered at all.
    if (izlenen && izlenen->isVisible()) dongu.exec(QEventLoop::DialogExec);
    if (izlenen) {
        izlenen->removeEventFilter(&izleyici);
        // Restores the modality the window had before, so a later non-modal show does not block
        // the rest of the program.
        izlenen->setWindowModality(onceki);
    }
    return QDialog::Rejected;
}

} // namespace anapencere
