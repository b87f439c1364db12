/*
 * Defines the session globals with their logged-out values: id 0, empty names, no rights.
 */
#include "core/oturum.h"

namespace core {

int kullaniciId = 0;
QString kullaniciAdi;
QString kullaniciIsim;
QString kullaniciGorunen;
bool yoneticiMi = false;
std::array<bool, 11> kullaniciYetki{};

} // namespace core
