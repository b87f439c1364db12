#pragma once
// Qt's own texts in Turkish: the buttons of standard dialogs, the file, folder, colour and print dialogs and the
// context menus of text boxes. The program speaks Turkish whatever the system locale, so Qt's Turkish
// translation of its base module (qtbase_tr.qm in Qt's translations folder) is loaded at start-up regardless of
// the locale. Without the file Qt keeps its English texts and the program works as before.

namespace platform {

// Loads and installs the translation once per application; answers whether it is installed. Needs the
// QApplication to exist.
bool qtCevirisiniYukle();

} // namespace platform
