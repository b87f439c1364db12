#pragma once
// The window registry. Every window class registers a factory under its own name ("frmOdunc",
// "frmKitapKayit", ...); a window exists once per process and is created on first use, so windows of
// different subsystems reach each other by name without including each other's headers. A window that is
// not built yet is simply not registered.
//
// Registration is explicit: each folder offers one function that registers its windows (for example
// core::cekirdekPencereleriniKaydet()), and main() calls them all; tests call the ones they need.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace core {

class Pencereler {
public:
    using Fabrika = std::function<QWidget*()>;

    // Registers (or replaces) the factory of a window name.
    static void kaydet(const QString& ad, Fabrika fabrika);
    static bool kayitliMi(const QString& ad);

    // The single instance of the named window, created on first use; nullptr when the name is not registered.
    static QWidget* pencere(const QString& ad);
    template <typename T> static T* pencere(const QString& ad) { return qobject_cast<T*>(pencere(ad)); }
    // The instance when it exists, without creating it.
    static QWidget* varsa(const QString& ad);
    // Unloads the named window: deletes its instance, so the next pencere() creates it afresh. Nothing when
    // it does not exist.
    static void kaldir(const QString& ad);

    // Deletes every instance (tests, and the end of the program). Factories stay registered.
    static void hepsiniKapat();
    // Forgets factories and instances (tests).
    static void sifirla();
};

} // namespace core
