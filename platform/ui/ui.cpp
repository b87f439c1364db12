/*
 * Routes every request to the user or the desktop through one answerer held in a function-local
 * static: each public method fills a Ui::Request and either returns what the installed answerer
 * says or shows the Qt dialog or calls the desktop service itself. Message boxes take their
 * buttons, their Enter button and their Esc button from one ordered table, so a real box and an
 * answered one give the same button for the same keys. Open, save and export dialogs share
 * fileName; an export then adds the filter's suffix and asks about replacing an existing file.
 * Dialogs are parented to whatever window is active at the call, which may be none.
 */
#include "platform/ui/ui.h"

#include "platform/ui/dosyadialogu.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace platform {

namespace {

// A function-local static, so the answerer exists whichever call comes first; an empty
// std::function means no answerer is installed.
Ui::Answerer& installed() {
    static Ui::Answerer answerer;
    return answerer;
}

// Asks the installed answerer. The answerer is copied first, so it may replace itself while answering.
Ui::Answer ask(const Ui::Request& request) {
    const Ui::Answerer answerer = installed();
    return answerer(request);
}

// Null when no window of the application is active, which gives the dialog no parent.
QWidget* owner() {
    return QApplication::activeWindow();
}

// Only message, input and choice use this; file, folder, colour and print dialogs pass the
// caller's title on unchanged, even when it is empty.
QString titleOrApplication(const QString& title) {
    return title.isEmpty() ? Ui::applicationTitle() : title;
}

// Ties a Ui::Button flag to the Qt standard button that stands for it in a QMessageBox and to the
// label put on that button.
struct ButtonInfo {
    Ui::Button button;
    QMessageBox::StandardButton standard;
    const char16_t* text;
};

// The buttons in the order of a box's first button.
const ButtonInfo buttonTable[] = {
    {Ui::Ok, QMessageBox::Ok, u"Tamam"},         {Ui::Yes, QMessageBox::Yes, u"Evet"},
    {Ui::Abort, QMessageBox::Abort, u"Durdur"},  {Ui::Retry, QMessageBox::Retry, u"Yeniden Dene"},
    {Ui::No, QMessageBox::No, u"Hayır"},         {Ui::Ignore, QMessageBox::Ignore, u"Yoksay"},
    {Ui::Cancel, QMessageBox::Cancel, u"İptal"},
};

// Icon::None and any value outside the enum leave the switch and give NoIcon.
QMessageBox::Icon qtIcon(Ui::Icon icon) {
    switch (icon) {
    case Ui::Icon::Information:
        return QMessageBox::Information;
    case Ui::Icon::Question:
        return QMessageBox::Question;
    case Ui::Icon::Warning:
        return QMessageBox::Warning;
    case Ui::Icon::Critical:
        return QMessageBox::Critical;
    case Ui::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// CR LF is replaced before lone CR, because the other order would turn each CR LF into two line
// breaks; "a\r\nb\rc" becomes "a\nb\nc".
QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

Ui::Button showMessage(const Ui::Request& request) {
    QMessageBox box(owner());
    box.setWindowTitle(request.title);
    box.setText(displayText(request.text));
    // Without PlainText, Qt may guess that text containing tags is rich text and render it; this
    // way the text is shown as given.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(qtIcon(request.icon));
    box.setWindowModality(Qt::ApplicationModal);
    // Buttons are added in table order, each with the table's label in place of Qt's own;
    // message() has already made defaultButton one of the offered buttons.
    for (const ButtonInfo& info : buttonTable) {
        if (!request.buttons.testFlag(info.button)) continue;
        QPushButton* pushButton = box.addButton(info.standard);
        pushButton->setText(QString::fromUtf16(info.text));
        if (info.button == request.defaultButton) box.setDefaultButton(pushButton);
    }
    // The same rule message() applies to an answerer's Esc, so both paths agree: Yes|No gives No,
    // Ok alone gives Ok.
    const Ui::Button escape = Ui::escapeButton(request.buttons, request.defaultButton);
    for (const ButtonInfo& info : buttonTable) {
        if (info.button == escape) box.setEscapeButton(box.button(info.standard));
    }
    // exec runs its own event loop and returns only once the box is closed.
    box.exec();
    // The escape button counts as clicked when Esc closes the box; a clicked button that matches
    // no table entry, or no click at all, falls through to escape.
    QAbstractButton* clicked = box.clickedButton();
    for (const ButtonInfo& info : buttonTable) {
        if (clicked != nullptr && clicked == box.button(info.standard)) return info.button;
    }
    return escape;
}

// The file dialogs of openFileName and saveFileName, which differ only in their kind.
QString fileName(Ui::Kind kind, const QString& title, const QString& directory, const QString& filter,
                 QFileDialog::Options options = {}) {
    Ui::Request request;
    request.kind = kind;
    request.title = title;
    // The start folder travels in defaultText, the field that file dialogs read for their start
    // folder or file.
    request.defaultText = directory;
    request.filter = filter;
    if (Ui::hasAnswerer()) {
        const Ui::Answer answer = ask(request);
        // A rejected answer gives an empty path even when the answerer also filled text.
        return answer.accepted ? answer.text : QString();
    }
    // OpenFile selects the open dialog and any other kind the save dialog; only exportFileName
    // passes options.
    return dosyaDialogu(owner(), kind == Ui::Kind::OpenFile ? DosyaDialogTuru::Ac : DosyaDialogTuru::Kaydet, title,
                        directory, filter, options);
}

// The patterns of a file filter: those in its parentheses ("PDF (*.pdf)", "Excel (*.xlsx *.xls);;Tümü (*)"), or the
// whole text when it has none ("*.pdf").
QStringList filterPatterns(const QString& filter) {
    // Static so the expression is compiled once; group 1 is everything from the first "(" up to
    // the next ")".
    static const QRegularExpression inParentheses(QStringLiteral("\\(([^)]*)\\)"));
    QStringList patterns;
    // "Excel (*.xlsx *.xls);;Tümü (*)" gives "*.xlsx", "*.xls", "*"; empty entries between ";;"
    // are skipped, and an empty filter gives no patterns.
    for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = inParentheses.match(entry);
        patterns << (match.hasMatch() ? match.captured(1) : entry).split(u' ', Qt::SkipEmptyParts);
    }
    return patterns;
}

// The file an export writes: a name that matches none of the filter's patterns gets the suffix of its first one
// ("deneme" -> "deneme.pdf" for "PDF (*.pdf)"), as a name typed without it means; a name that matches one stays
// as typed, whatever its case. A first pattern without a plain suffix ("*", "*.*") adds nothing.
QString withFilterSuffix(const QString& path, const QString& filter) {
    const QStringList patterns = filterPatterns(filter);
    // An empty path is a cancelled dialog, and no patterns means there is no suffix to add; both
    // return the path unchanged.
    if (path.isEmpty() || patterns.isEmpty()) return path;
    // A star, a dot, then one or more characters that are none of * ? [ ] . /: "*.pdf" gives
    // ".pdf", while "*", "*.*" and "*.tar.gz" give no match.
    static const QRegularExpression plainSuffix(QStringLiteral("^\\*(\\.[^*?\\[\\]./]+)$"));
    const QRegularExpressionMatch suffix = plainSuffix.match(patterns.first());
    if (!suffix.hasMatch()) return path;
    // Only the file name is matched, so a dot in a folder name cannot make a path look suffixed.
    const QString name = QFileInfo(path).fileName();
    for (const QString& pattern : patterns) {
        // Case-insensitive, so "Rapor.PDF" matches "*.pdf" and is kept as typed.
        const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern),
                                         QRegularExpression::CaseInsensitiveOption);
        if (matcher.match(name).hasMatch()) return path;
    }
    // For "PDF (*.pdf)", "deneme.txt" matches no pattern and becomes "deneme.txt.pdf".
    return path + suffix.captured(1);
}

} // namespace

QString Ui::applicationTitle() {
    return QStringLiteral("TarvexRoduzavivZelta");
}

// The old answerer is moved out before the new one is moved in, so the previous one comes back
// whole and an empty argument leaves none installed.
Ui::Answerer Ui::setAnswerer(Answerer answerer) {
    Answerer previous = std::move(installed());
    installed() = std::move(answerer);
    return previous;
}

bool Ui::hasAnswerer() {
    return static_cast<bool>(installed());
}

// An empty set counts as Ok alone. For Yes|No|Cancel, a given Cancel is kept, while NoButton or an
// unoffered Ok gives Yes, the first in table order. Ok is returned at the end only when buttons
// hold no table flag.
Ui::Button Ui::effectiveDefault(Buttons buttons, Button defaultButton) {
    if (buttons == Buttons()) buttons = Ok;
    if (defaultButton != NoButton && buttons.testFlag(defaultButton)) return defaultButton;
    for (const ButtonInfo& info : buttonTable) {
        if (buttons.testFlag(info.button)) return info.button;
    }
    return Ok;
}

// The order of precedence is Cancel, then Ok when it is the only button, then No, then the Enter
// button; Abort|Retry|Ignore with no default gives Abort.
Ui::Button Ui::escapeButton(Buttons buttons, Button defaultButton) {
    if (buttons == Buttons()) buttons = Ok;
    if (buttons.testFlag(Cancel)) return Cancel;
    if (buttons == Buttons(Ok)) return Ok;
    if (buttons.testFlag(No)) return No;
    return effectiveDefault(buttons, defaultButton);
}

Ui::Button Ui::message(const QString& title, const QString& text, Buttons buttons, Icon icon, Button defaultButton) {
    Request request;
    request.kind = Kind::Message;
    request.title = titleOrApplication(title);
    request.text = text;
    request.buttons = buttons == Buttons() ? Buttons(Ok) : buttons;
    request.icon = icon;
    // The default is settled before the answerer sees the request, so request.defaultButton is
    // always the button Enter would press.
    request.defaultButton = effectiveDefault(request.buttons, defaultButton);
    if (!hasAnswerer()) return showMessage(request);

    const Answer answer = ask(request);
    // A button other than NoButton is returned as it stands, even if the box did not offer it.
    if (answer.button != NoButton) return answer.button;
    return answer.accepted ? request.defaultButton : escapeButton(request.buttons, request.defaultButton);
}

Ui::InputResult Ui::input(const QString& title, const QString& prompt, const QString& defaultText, bool masked) {
    Request request;
    request.kind = Kind::Input;
    request.title = titleOrApplication(title);
    request.text = prompt;
    request.defaultText = defaultText;
    request.masked = masked;
    request.buttons = Buttons(Ok) | Cancel;
    request.defaultButton = Ok;
    if (hasAnswerer()) {
        const Answer answer = ask(request);
        // Returning {} gives empty text with ok false; an accepted answer counts as OK even when
        // its text is empty.
        if (!answer.accepted) return {};
        return {answer.text, true};
    }

    QInputDialog dialog(owner());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(displayText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    // Password echo mode hides the typed characters.
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("Tamam"));
    dialog.setCancelButtonText(QStringLiteral("İptal"));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.textValue(), true};
}

int Ui::choice(const QString& title, const QString& prompt, const QStringList& items, int current) {
    Request request;
    request.kind = Kind::Choice;
    request.title = titleOrApplication(title);
    request.text = prompt;
    request.items = items;
    // An out-of-range current leaves defaultText empty, so the box starts on no particular item.
    request.defaultText = current >= 0 && current < items.size() ? items.at(current) : QString();
    request.buttons = Buttons(Ok) | Cancel;
    request.defaultButton = Ok;
    // Empty items return -1 before any answerer is asked, so nothing is recorded for them.
    if (items.isEmpty()) return -1;
    if (hasAnswerer()) {
        const Answer answer = ask(request);
        if (!answer.accepted) return -1;
        // indexOf gives -1 for a text that is no item and, when items repeat, the index of the
        // first equal item.
        return static_cast<int>(items.indexOf(answer.text));
    }

    QInputDialog dialog(owner());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(displayText(prompt));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(QStringLiteral("Tamam"));
    dialog.setCancelButtonText(QStringLiteral("İptal"));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return -1;
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

QString Ui::openFileName(const QString& title, const QString& directory, const QString& filter) {
    return fileName(Kind::OpenFile, title, directory, filter);
}

QString Ui::saveFileName(const QString& title, const QString& directory, const QString& filter) {
    return fileName(Kind::SaveFile, title, directory, filter);
}

// With an answerer installed this makes two requests in order: the save dialog, then a
// confirmReplace message only when the suffixed path exists.
QString Ui::exportFileName(const QString& title, const QString& directory, const QString& filter) {
    // The dialog does not ask about an existing file itself: the question names the file that will be written.
    const QString path =
        withFilterSuffix(fileName(Kind::SaveFile, title, directory, filter, QFileDialog::DontConfirmOverwrite), filter);
    // Answering No to the replace question gives the same empty result as cancelling the dialog.
    if (path.isEmpty() || !confirmReplace(path)) return {};
    return path;
}

bool Ui::confirmReplace(const QString& path) {
    // A missing file needs no question. For the Yes|No box, Enter presses Yes, the first in table
    // order, while Esc or closing it presses No.
    if (!QFileInfo::exists(path)) return true;
    return message(QString(), QStringLiteral("%1 dosyası zaten var. Üzerine yazılsın mı?").arg(path), Yes | No,
                   Icon::Question) == Yes;
}

bool Ui::print(QPrinter& printer, const QString& title, bool dialog, int pageCount) {
    Request request;
    request.kind = Kind::Print;
    request.title = title;
    request.printDialog = dialog;
    request.pageCount = pageCount;
    if (hasAnswerer()) {
        const Answer answer = ask(request);
        if (!answer.accepted || answer.text.isEmpty()) return false;
        // The answer replaces the printer's output with a PDF file, whatever printDialog asked
        // for.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.text);
        return true;
    }
    // Without a dialog, the printer is left as the caller configured it.
    if (!dialog) return true;
    QPrintDialog printDialog(&printer, owner());
    printDialog.setWindowTitle(title);
    // The upper bound is at least 1, so a page count of zero or less still gives a range of 1 to
    // 1.
    printDialog.setMinMax(1, std::max(1, pageCount));
    return printDialog.exec() == QDialog::Accepted;
}

QString Ui::folder(const QString& title, const QString& directory) {
    Request request;
    request.kind = Kind::Folder;
    request.title = title;
    request.defaultText = directory;
    if (hasAnswerer()) {
        const Answer answer = ask(request);
        return answer.accepted ? answer.text : QString();
    }
    return dosyaDialogu(owner(), DosyaDialogTuru::Klasor, title, directory, QString());
}

QColor Ui::colour(const QString& title, const QColor& initial) {
    Request request;
    request.kind = Kind::Colour;
    request.title = title;
    request.colour = initial;
    if (hasAnswerer()) {
        const Answer answer = ask(request);
        return answer.accepted ? answer.colour : QColor();
    }
    // An invalid initial colour starts the dialog on white; a cancelled dialog returns an invalid
    // QColor, as a rejected answer does.
    return QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::white), owner(), title,
                                  QColorDialog::DontUseNativeDialog);
}

bool Ui::openUrl(const QUrl& url) {
    Request request;
    request.kind = Kind::OpenUrl;
    // The answerer sees the percent-encoded form of the address.
    request.target = url.toString(QUrl::FullyEncoded);
    if (hasAnswerer()) return ask(request).accepted;
    return QDesktopServices::openUrl(url);
}

bool Ui::openDocument(const QString& path) {
    Request request;
    request.kind = Kind::OpenDocument;
    request.target = path;
    if (hasAnswerer()) return ask(request).accepted;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Ui::startProgram(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    // Checked before any request is built, so a refused program is neither asked about nor
    // recorded.
    if (program.isEmpty() || !QFileInfo(program).isAbsolute()) return false;
    Request request;
    request.kind = Kind::StartProgram;
    request.target = program;
    request.arguments = arguments;
    request.workingDirectory = workingDirectory;
    if (hasAnswerer()) return ask(request).accepted;
    // Program and arguments are passed as a list, so no shell parses them.
    return QProcess::startDetached(program, arguments, workingDirectory);
}

void Ui::beep() {
    Request request;
    request.kind = Kind::Beep;
    if (hasAnswerer()) {
        // The answer is ignored; the request is only recorded.
        ask(request);
        return;
    }
    QApplication::beep();
}

} // namespace platform
