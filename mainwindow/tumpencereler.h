#pragma once
// Registers every window of the program in the window registry, by name: the main window and the windows of
// every subsystem. main() calls it once; a check that goes through all windows calls it as well.

namespace anapencere {

void tumPencereleriKaydet();

} // namespace anapencere
