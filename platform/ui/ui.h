#pragma once
// The one way the program talks to the user outside its own windows and to the desktop: message boxes, input
// boxes, file, folder and colour dialogs, opening a web address or a file with the desktop's default program,
// and starting another program.
//
// Tests install an answerer: it receives every request (what kind, the title, the text, the buttons, the icon,
// the default, the address or program) and answers it, and then nothing real is shown, opened or started.
// Without an answerer the Qt dialogs are used, with Turkish button texts. Everything runs on the UI thread.
#include <QColor>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QPrinter;

namespace platform {

class Ui {
public:
    // The application's title, carried by a message or input box that has no title of its own.
    static QString applicationTitle();

    enum class Icon { None, Information, Question, Warning, Critical };

    enum Button : unsigned {
        NoButton = 0x0,
        Ok = 0x1,     // "Tamam"
        Cancel = 0x2, // "İptal"
        Yes = 0x4,    // "Evet"
        No = 0x8,     // "Hayır"
        Abort = 0x10, // "Durdur"
        Retry = 0x20, // "Yeniden Dene"
        Ignore = 0x40 // "Yoksay"
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    enum class Kind {
        Message,      // message box
        Input,        // input box
        OpenFile,     // choose an existing file
        SaveFile,     // choose a file name to write
        Folder,       // choose a folder
        Colour,       // choose a colour
        OpenUrl,      // open a web address in the default browser
        OpenDocument, // open a file with the desktop's default program
        StartProgram, // start a program detached
        Print,        // a print job: the print dialog, or the default printer without it
        Choice,       // a choice among listed texts
        Beep          // the warning sound
    };

    // What was asked, as the answerer sees it.
    struct Request {
        Kind kind = Kind::Message;
        QString title;                   // as shown: the application title when the caller gave none (message, input)
        QString text;                    // the message or the input prompt
        Buttons buttons;                 // message: the buttons offered
        Icon icon = Icon::None;          // message
        Button defaultButton = NoButton; // message: the button Enter presses (the first one when none was given)
        QString defaultText;             // input: the text the box starts with; file dialogs: the start folder or file
        bool masked = false;             // input: typed characters are hidden (passwords)
        QString filter;                  // file dialogs: Qt filter text, e.g. "Resimler (*.jpg *.bmp)"
        QColor colour;                   // colour: the colour the dialog starts with
        QString target;                  // OpenUrl: the address; OpenDocument: the file; StartProgram: the program
        QStringList arguments;           // StartProgram
        QString workingDirectory;        // StartProgram
        bool printDialog = false;        // Print: the print dialog is asked for (else the default printer)
        int pageCount = 0;               // Print: the pages of the job
        QStringList items;               // Choice: the texts offered (defaultText is the one it starts on)
    };

    // The answer to a request.
    struct Answer {
        // message: the button pressed. NoButton with accepted means Enter (the default button); NoButton
        // without accepted means Esc or closing the box (Cancel when offered, else the only button, else No,
        // else the default button).
        Button button = NoButton;
        // input and dialogs: OK pressed (false: cancelled); OpenUrl, OpenDocument, StartProgram: it worked.
        bool accepted = true;
        QString text;  // input: the text typed; file and folder dialogs: the path chosen; Print: the PDF file
                       // the job is written to
        QColor colour; // colour: the colour chosen
    };

    using Answerer = std::function<Answer(const Request&)>;

    // Installs an answerer (an empty one removes it) and gives back the one it replaces.
    static Answerer setAnswerer(Answerer answerer);
    static bool hasAnswerer();

    // A modal message box; answers the button pressed. An empty title shows applicationTitle(); no buttons
    // means Ok. Line ends may be CR LF.
    static Button message(const QString& title, const QString& text, Buttons buttons = Ok, Icon icon = Icon::None,
                          Button defaultButton = NoButton);

    struct InputResult {
        QString text; // empty when cancelled
        bool ok = false;
    };
    // A modal input box with OK and Cancel; masked hides what is typed. An empty title shows applicationTitle().
    static InputResult input(const QString& title, const QString& prompt, const QString& defaultText = QString(),
                             bool masked = false);

    // A modal choice box with OK and Cancel: a drop-down list of the items, starting on item `current`. Answers
    // the index of the item chosen, or -1 when cancelled (an answerer's text that is no item counts as cancelled).
    static int choice(const QString& title, const QString& prompt, const QStringList& items, int current = 0);

    // File and folder dialogs; each answers the absolute path chosen, or an empty text when cancelled.
    static QString openFileName(const QString& title, const QString& directory = QString(),
                                const QString& filter = QString());
    static QString saveFileName(const QString& title, const QString& directory = QString(),
                                const QString& filter = QString());
    static QString folder(const QString& title, const QString& directory = QString());
    // Answers the colour chosen, or an invalid colour when cancelled.
    static QColor colour(const QString& title, const QColor& initial = QColor());

    // A save dialog for an export: a name chosen without the suffix of the filter's first pattern gets it
    // ("deneme" -> "deneme.pdf" for "PDF (*.pdf)"; a name matching one of the filter's patterns stays as typed),
    // and when that file exists, confirmReplace() asks once before it is taken. Answers the path, or an empty text
    // when cancelled or not to be replaced.
    static QString exportFileName(const QString& title, const QString& directory = QString(),
                                  const QString& filter = QString());
    // Asks "<dosya> dosyası zaten var. Üzerine yazılsın mı?" (Yes, No) when the file exists. Answers whether it
    // may be written: true when it does not exist or Yes was pressed.
    static bool confirmReplace(const QString& path);

    // Prepares a print job on the printer: the print dialog (pages 1 to pageCount) when dialog is true, else the
    // printer as it stands (the default printer). Answers false when cancelled. With an answerer nothing is
    // shown: an accepted answer with a file path in text writes the job as a PDF file there; any other answer
    // cancels.
    static bool print(QPrinter& printer, const QString& title, bool dialog, int pageCount);

    // Hands the address to the default browser (or the program registered for its scheme). Answers whether
    // the desktop took it.
    static bool openUrl(const QUrl& url);
    // Opens a local file with the desktop's default program for it.
    static bool openDocument(const QString& path);
    // Starts a program detached, by its absolute path, with its arguments as they stand (never through a
    // shell). A program given by a relative path or a bare name is refused (false) and nothing is asked.
    static bool startProgram(const QString& program, const QStringList& arguments = QStringList(),
                             const QString& workingDirectory = QString());

    // Sounds the warning beep (what a warning box sounds as it opens). An answerer only records it.
    static void beep();

    // The button a box answers on Enter: the given default when it is offered, else the first button of the
    // box (the first offered of Ok, Yes, Abort, Retry, No, Ignore, Cancel).
    static Button effectiveDefault(Buttons buttons, Button defaultButton);
    // The button a box answers on Esc or when it is closed.
    static Button escapeButton(Buttons buttons, Button defaultButton);
};

} // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::Ui::Buttons)
