/*
 * Keeps two maps behind one function-local static: the factories by name and the live instance of
 * each name. pencere() returns the stored instance while it exists; otherwise it builds one from
 * the factory, names it, sets up screen fitting and stores it. kaldir, hepsiniKapat and sifirla
 * delete instances, so the next pencere() builds them afresh.
 */
#include "core/pencereler.h"
#include "core/kayitlipencereler.h"

#include "core/ekranasigdirma.h"

#include <QHash>

namespace core {
namespace {

struct Kayitlar {
    QHash<QString, Pencereler::Fabrika> fabrikalar;
    // A QPointer turns null when its window is deleted elsewhere, so pencere() then builds a new
    // window instead of returning a dangling pointer.
    QHash<QString, QPointer<QWidget>> ornekler;
};

Kayitlar& kayitlar() {
    static Kayitlar k;
    return k;
}

} // namespace

void Pencereler::kaydet(const QString& ad, Fabrika fabrika) { kayitlar().fabrikalar.insert(ad, std::move(fabrika)); }

bool Pencereler::kayitliMi(const QString& ad) { return kayitlar().fabrikalar.contains(ad); }

QStringList kayitliPencereler() {
    QStringList l = kayitlar().fabrikalar.keys();
    l.sort();
    return l;
}

QWidget* Pencereler::pencere(const QString& ad) {
    Kayitlar& k = kayitlar();
    QPointer<QWidget> var = k.ornekler.value(ad);
    if (var)
        return var;
    auto it = k.fabrikalar.constFind(ad);
    if (it == k.fabrikalar.constEnd())
        return nullptr;
    QWidget* yeni = it.value()();
    if (yeni && yeni->objectName().isEmpty())
        yeni->setObjectName(ad);
    // Every window fits its screen when shown.
    ekranaSigdirmayiKur(yeni);
    k.ornekler.insert(ad, yeni);
    return yeni;
}

QWidget* Pencereler::varsa(const QString& ad) { return kayitlar().ornekler.value(ad).data(); }

void Pencereler::kaldir(const QString& ad) {
    QPointer<QWidget> var = kayitlar().ornekler.take(ad);
    delete var.data();
}

void Pencereler::hepsiniKapat() {
    Kayitlar& k = kayitlar();
    // Copies and clears the map first, so code run while a window is deleted finds no instance
    // registered.
    const auto ornekler = k.ornekler;
    k.ornekler.clear();
    for (const QPointer<QWidget>& w : ornekler)
        delete w.data();
}

void Pencereler::sifirla() {
    hepsiniKapat();
    kayitlar().fabrikalar.clear();
}

} // namespace core
