#pragma once
// Qt's own file and folder dialog as the program shows it. Qt writes the dates and sizes of its file list in the
// system's locale, whatever the program's: here they follow the program's locale (QLocale(), Turkish from the
// start-up on), and the date column is wide enough for a whole date and time.
#include <QFileDialog>
#include <QString>

namespace platform {

enum class DosyaDialogTuru {
    Ac,     // an existing file
    Kaydet, // a file name to write
    Klasor  // an existing folder
};

// Shows the dialog modally over sahip; answers the absolute path chosen, or an empty text when cancelled.
QString dosyaDialogu(QWidget* sahip, DosyaDialogTuru tur, const QString& baslik, const QString& klasor,
                     const QString& suzgec, QFileDialog::Options secenekler = {});

} // namespace platform
