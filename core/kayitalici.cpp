/*
 * Empty bodies for every KayitAlici member, so a receiving window overrides only what it supports
 * and a call to any other member does nothing.
 */
#include "core/kayitalici.h"

namespace core {

KayitAlici::~KayitAlici() = default;

void KayitAlici::knoYaz(qint32) {}
void KayitAlici::idileAraYaz(bool) {}
void KayitAlici::kayityukle() {}
void KayitAlici::islemyap(quint8&) {}
void KayitAlici::bul(qint16) {}
void KayitAlici::listeyeekle(QString&) {}
void KayitAlici::listeyeekle(QString&, bool&) {}
void KayitAlici::listeyeekle(QString&, qint32&) {}
void KayitAlici::btnGoster_Click() {}
void KayitAlici::SepetYukle() {}

} // namespace core
