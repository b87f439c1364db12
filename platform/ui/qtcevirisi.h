#pragma once
// Qt's own widgets speak Turkish: the buttons of standard dialogs, the file, folder, colour and print dialogs, the
// context menus of text boxes, and the dates, day and month names and numbers of its calendars and dialogs. The
// program speaks Turkish whatever the system locale, so at start-up Qt's Turkish translation of its base module
// (qtbase_tr.qm in Qt's translations folder) is loaded regardless of the locale, with the program's own
// translation of the few texts that file lacks, and Turkish becomes the default locale. Without Qt's file Qt keeps
// its English texts and the program works as before. The program's own values are written with locales it names
// itself, never the default.

namespace platform {

// Makes Turkish the default locale and loads and installs the translations once per application; answers whether
// Qt's translation is installed. Needs the QApplication to exist.
bool qtCevirisiniYukle();

} // namespace platform
