// The user-interface service: with an answerer every request is recorded and answered and nothing real is
// shown or started; without one the Qt dialogs come up with Turkish buttons.
#include "platform/ui/ui.h"
#include "platform/ui/uikaydedici.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Ui;
using platform::UiKaydedici;

namespace {

// Collects the text of every push button under the dialog and sorts it, so a comparison with a
// fixed list does not depend on the order in which the box creates or places its buttons: "Hayır"
// and "Evet" compare equal to {"Evet", "Hayır"} whichever comes first.
QStringList buttonTexts(QWidget* dialog) {
    QStringList texts;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        texts << button->text();
    texts.sort();
    return texts;
}

// Returns the first push button whose text matches exactly, or nullptr when none does; the caller
// then clicks it from inside the timer while the box's own event loop is running.
QPushButton* buttonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

} // namespace

// One scripted answer: Ui::message returns it and records the request with every argument as
// passed, and unusedAnswers of 0 shows that the one answer was taken by this request.
TEST(UiMessage, RecordsEveryDetailAndGivesTheScriptedButton) {
    UiKaydedici ui;
    ui.answerButton(Ui::No);
    const Ui::Button pressed = Ui::message(QStringLiteral("Kayıt Sil"), QStringLiteral("Emin misiniz?\r\nİkinci satır"),
                                           Ui::Yes | Ui::No, Ui::Icon::Question, Ui::No);
    EXPECT_EQ(pressed, Ui::No);
    ASSERT_EQ(ui.count(), 1);
    const Ui::Request& r = ui.last();
    EXPECT_EQ(r.kind, Ui::Kind::Message);
    EXPECT_EQ(r.title, QStringLiteral("Kayıt Sil"));
    // The recorded text keeps "\r\n" as given; the real message box test below expects "\n", so
    // that conversion happens only for the Qt box that is shown.
    EXPECT_EQ(r.text, QStringLiteral("Emin misiniz?\r\nİkinci satır"));
    EXPECT_EQ(r.buttons, Ui::Buttons(Ui::Yes | Ui::No));
    EXPECT_EQ(r.icon, Ui::Icon::Question);
    EXPECT_EQ(r.defaultButton, Ui::No);
    EXPECT_EQ(ui.unusedAnswers(), 0);
}

// An empty title is replaced by the application title for both messages and inputs; a message
// given no buttons and no icon is recorded as an Ok box with Icon::None.
TEST(UiMessage, BoxWithoutTitleCarriesTheApplicationTitle) {
    UiKaydedici ui;
    Ui::message(QString(), QStringLiteral("Bilgi"));
    Ui::input(QString(), QStringLiteral("Adınız"));
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.requests()[0].title, QStringLiteral("TarvexRoduzavivZelta"));
    EXPECT_EQ(ui.requests()[1].title, QStringLiteral("TarvexRoduzavivZelta"));
    // No buttons given means an OK box.
    EXPECT_EQ(ui.requests()[0].buttons, Ui::Buttons(Ui::Ok));
    EXPECT_EQ(ui.requests()[0].icon, Ui::Icon::None);
}

// Each case gives a button set and a default; with nothing scripted the recorder answers with the
// Enter button, and after answerCancel with the Escape button. For example, Yes|No|Cancel with no
// default gives Yes for Enter and Cancel for Escape, while Abort|Retry|Ignore gives Abort for
// both.
TEST(UiMessage, EnterAndEscapeAnswersFollowTheButtons) {
    struct Case {
        Ui::Buttons buttons;
        Ui::Button given;
        Ui::Button enter;
        Ui::Button escape;
    };
    const Case cases[] = {
        {Ui::Ok, Ui::NoButton, Ui::Ok, Ui::Ok},
        {Ui::Yes | Ui::No, Ui::NoButton, Ui::Yes, Ui::No},
        {Ui::Yes | Ui::No, Ui::No, Ui::No, Ui::No},
        {Ui::Yes | Ui::No | Ui::Cancel, Ui::NoButton, Ui::Yes, Ui::Cancel},
        {Ui::Ok | Ui::Cancel, Ui::Cancel, Ui::Cancel, Ui::Cancel},
        {Ui::Abort | Ui::Retry | Ui::Ignore, Ui::NoButton, Ui::Abort, Ui::Abort},
        {Ui::Retry | Ui::Cancel, Ui::NoButton, Ui::Retry, Ui::Cancel},
        // A default that the box does not offer is ignored.
        {Ui::Yes | Ui::No, Ui::Cancel, Ui::Yes, Ui::No},
    };
    // A fresh recorder for each case, so requests()[0] is always this case's first message and no
    // answer carries over into the next case.
    for (const Case& c : cases) {
        UiKaydedici ui;
        EXPECT_EQ(Ui::message(QString(), QStringLiteral("?"), c.buttons, Ui::Icon::None, c.given), c.enter)
            << "Enter, buttons " << int(c.buttons);
        // The recorded default is the resolved one, not c.given: for Yes|No with Cancel given it
        // is Yes, because Cancel is not offered.
        EXPECT_EQ(ui.requests()[0].defaultButton, c.enter);
        // Scripts the next request to be answered as with Escape; for a message box that yields
        // the escape button of its set.
        ui.answerCancel();
        EXPECT_EQ(Ui::message(QString(), QStringLiteral("?"), c.buttons, Ui::Icon::None, c.given), c.escape)
            << "Esc, buttons " << int(c.buttons);
    }
}

// Answers chain and are used in request order: the masked input takes the text and the second
// input takes the cancel. A cancelled input returns empty text even when a default was given.
TEST(UiInput, MaskedDefaultAndCancelled) {
    UiKaydedici ui;
    ui.answerText(QStringLiteral("gizli şifre")).answerCancel();
    const Ui::InputResult typed = Ui::input(QStringLiteral("Giriş"), QStringLiteral("Şifre"), QString(), true);
    EXPECT_TRUE(typed.ok);
    EXPECT_EQ(typed.text, QStringLiteral("gizli şifre"));
    const Ui::InputResult cancelled = Ui::input(QStringLiteral("Giriş"), QStringLiteral("Ad"), QStringLiteral("Ali"));
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.text.isEmpty());
    // Nothing scripted: OK with the default text.
    const Ui::InputResult enter = Ui::input(QStringLiteral("Giriş"), QStringLiteral("Ad"), QStringLiteral("Ali"));
    EXPECT_TRUE(enter.ok);
    EXPECT_EQ(enter.text, QStringLiteral("Ali"));

    // The unscripted third call is recorded too, so three requests in all.
    ASSERT_EQ(ui.count(), 3);
    EXPECT_EQ(ui.requests()[0].kind, Ui::Kind::Input);
    EXPECT_TRUE(ui.requests()[0].masked);
    EXPECT_EQ(ui.requests()[0].text, QStringLiteral("Şifre"));
    EXPECT_FALSE(ui.requests()[1].masked);
    EXPECT_EQ(ui.requests()[1].defaultText, QStringLiteral("Ali"));
}

// Four answers are scripted for the four dialogs that follow, in that order; the three later calls
// find none left and are cancelled, giving empty strings and an invalid QColor.
TEST(UiDialogs, FileFolderAndColourAnswersAndCancels) {
    UiKaydedici ui;
    ui.answerText(QStringLiteral("/tmp/a.jpg"))
        .answerText(QStringLiteral("/tmp/b.xlsx"))
        .answerText(QStringLiteral("/tmp/yedek"))
        .answerColour(QColor(Qt::red));
    EXPECT_EQ(
        Ui::openFileName(QStringLiteral("Resim Seç"), QStringLiteral("/home"), QStringLiteral("Resimler (*.jpg)")),
        QStringLiteral("/tmp/a.jpg"));
    EXPECT_EQ(Ui::saveFileName(QStringLiteral("Kaydet"), QString(), QStringLiteral("Excel (*.xlsx)")),
              QStringLiteral("/tmp/b.xlsx"));
    EXPECT_EQ(Ui::folder(QStringLiteral("Klasör")), QStringLiteral("/tmp/yedek"));
    EXPECT_EQ(Ui::colour(QStringLiteral("Renk"), Qt::blue), QColor(Qt::red));
    // Nothing scripted: every dialog is cancelled.
    EXPECT_TRUE(Ui::openFileName(QStringLiteral("Resim Seç")).isEmpty());
    EXPECT_TRUE(Ui::folder(QStringLiteral("Klasör")).isEmpty());
    EXPECT_FALSE(Ui::colour(QStringLiteral("Renk")).isValid());

    // requests(kind) keeps only that kind: two open-file requests (the scripted one and the
    // cancelled one), and two each for folders and colours.
    const QList<Ui::Request> opened = ui.requests(Ui::Kind::OpenFile);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].title, QStringLiteral("Resim Seç"));
    EXPECT_EQ(opened[0].defaultText, QStringLiteral("/home"));
    EXPECT_EQ(opened[0].filter, QStringLiteral("Resimler (*.jpg)"));
    EXPECT_EQ(ui.requests(Ui::Kind::SaveFile).size(), 1);
    EXPECT_EQ(ui.requests(Ui::Kind::Folder).size(), 2);
    ASSERT_EQ(ui.requests(Ui::Kind::Colour).size(), 2);
    // A colour request records the initial colour passed in (blue), not the answer given (red).
    EXPECT_EQ(ui.requests(Ui::Kind::Colour)[0].colour, QColor(Qt::blue));
}

// An export's file name carries the suffix of the filter's first pattern: added to a name typed without it, kept
// on a name that has it in any case; the question before a replace names that file and comes once.
TEST(UiDialogs, ExportFileNameCarriesTheFiltersSuffix) {
    // The suffix comes from the filter's first pattern and is matched without regard to case.
    // "Rapor 15.03.2024" gets ".pdf", since ".2024" is not the filter's suffix; "liste" with
    // "*.xlsx *.xls" gets ".xlsx"; an empty filter or "*" adds nothing.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    const struct {
        const char* typed;
        QString filter;
        const char* written;
    } cases[] = {
        {"deneme", pdf, "deneme.pdf"},
        {"deneme.pdf", pdf, "deneme.pdf"},
        {"DENEME.PDF", pdf, "DENEME.PDF"},
        {"Rapor 15.03.2024", pdf, "Rapor 15.03.2024.pdf"},
        {"liste", QStringLiteral("Excel (*.xlsx *.xls)"), "liste.xlsx"},
        {"liste.xls", QStringLiteral("Excel (*.xlsx *.xls)"), "liste.xls"},
        {"notlar", QString(), "notlar"},
        {"notlar", QStringLiteral("Tüm Dosyalar (*)"), "notlar"},
    };
    // One recorder serves every case; each answerText is taken by that case's file dialog, and
    // because no written file exists yet, no overwrite question is recorded.
    UiKaydedici ui;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.answerText(dir.filePath(QString::fromUtf8(c.typed)));
        EXPECT_EQ(Ui::exportFileName(QStringLiteral("Raporu Kaydet"), QString(), c.filter),
                  dir.filePath(QString::fromUtf8(c.written)));
    }
    EXPECT_TRUE(ui.requests(Ui::Kind::Message).isEmpty());

    // An existing file: the question names it, once, and No gives nothing.
    const QString existing = dir.filePath(QStringLiteral("deneme.pdf"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Clearing the recorded requests here means the later Message filter counts only the two
    // questions asked below.
    ui.clear();
    // "deneme" becomes deneme.pdf, which now exists, so a Yes/No question follows the file dialog;
    // the scripted No makes the result empty, and Yes gives the existing path.
    ui.answerText(dir.filePath(QStringLiteral("deneme"))).answerButton(Ui::No);
    EXPECT_TRUE(Ui::exportFileName(QStringLiteral("Raporu Kaydet"), QString(), pdf).isEmpty());
    ui.answerText(dir.filePath(QStringLiteral("deneme"))).answerButton(Ui::Yes);
    EXPECT_EQ(Ui::exportFileName(QStringLiteral("Raporu Kaydet"), QString(), pdf), existing);
    const QList<Ui::Request> questions = ui.requests(Ui::Kind::Message);
    ASSERT_EQ(questions.size(), 2);
    // The question names the full path after the suffix was added, not the name as typed.
    for (const Ui::Request& q : questions)
        EXPECT_EQ(q.text, existing + QStringLiteral(" dosyası zaten var. Üzerine yazılsın mı?"));

    // Cancelled: nothing, and nothing asked.
    ui.clear();
    // A cancelled file dialog returns an empty name, and a count of 1 shows that no question
    // followed it.
    ui.answerCancel();
    EXPECT_TRUE(Ui::exportFileName(QStringLiteral("Raporu Kaydet"), QString(), pdf).isEmpty());
    EXPECT_EQ(ui.count(), 1);
}

// The recorder lives in an inner scope so that its answerer is gone before the wait below; the
// touch program would create the marker file if it were really started.
TEST(UiActions, AreRecordedAndNeverCarriedOut) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("started"));
    {
        UiKaydedici ui;
        EXPECT_TRUE(Ui::openUrl(QUrl(QStringLiteral("https://example.org/yardim.php?sayfa=frmUser"))));
        EXPECT_TRUE(Ui::openDocument(dir.filePath(QStringLiteral("liste.xlsx"))));
        EXPECT_TRUE(Ui::startProgram(QStringLiteral("/usr/bin/touch"), {marker}, dir.path()));
        // From here on, actions report failure but are still recorded, which makes four requests
        // in all.
        ui.setActionsSucceed(false);
        EXPECT_FALSE(Ui::openUrl(QUrl(QStringLiteral("https://example.org/"))));

        ASSERT_EQ(ui.count(), 4);
        EXPECT_EQ(ui.requests()[0].kind, Ui::Kind::OpenUrl);
        EXPECT_EQ(ui.requests()[0].target, QStringLiteral("https://example.org/yardim.php?sayfa=frmUser"));
        EXPECT_EQ(ui.requests()[1].kind, Ui::Kind::OpenDocument);
        EXPECT_EQ(ui.requests()[1].target, dir.filePath(QStringLiteral("liste.xlsx")));
        EXPECT_EQ(ui.requests()[2].kind, Ui::Kind::StartProgram);
        EXPECT_EQ(ui.requests()[2].target, QStringLiteral("/usr/bin/touch"));
        EXPECT_EQ(ui.requests()[2].arguments, QStringList{marker});
        EXPECT_EQ(ui.requests()[2].workingDirectory, dir.path());
    }
    // Waits after the recorder is gone, so a program that had been started would have had time to
    // create the marker.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(marker)) << "the program was started although an answerer was installed";
}

// A program name that is not an absolute path, or an empty one, is refused before the answerer is
// consulted, so nothing is recorded.
TEST(UiActions, ProgramByRelativePathIsRefusedWithoutAsking) {
    UiKaydedici ui;
    EXPECT_FALSE(Ui::startProgram(QStringLiteral("touch"), {QStringLiteral("x")}));
    EXPECT_FALSE(Ui::startProgram(QStringLiteral("bin/touch")));
    EXPECT_FALSE(Ui::startProgram(QString()));
    EXPECT_EQ(ui.count(), 0);
}

TEST(UiAnswerer, NothingIsShownWhileAnAnswererAnswers) {
    bool dialogSeen = false;
    int asked = 0;
    // A raw answerer in place of the recorder: it counts calls and checks, from inside each call,
    // that no modal widget and no visible top-level dialog exists. setAnswerer returns the
    // answerer it replaces.
    const Ui::Answerer previous = Ui::setAnswerer([&](const Ui::Request&) {
        ++asked;
        if (QApplication::activeModalWidget() != nullptr) dialogSeen = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && qobject_cast<QDialog*>(w) != nullptr) dialogSeen = true;
        }
        return Ui::Answer{};
    });
    Ui::message(QStringLiteral("Başlık"), QStringLiteral("Metin"), Ui::Yes | Ui::No);
    Ui::input(QStringLiteral("Başlık"), QStringLiteral("Metin"));
    Ui::folder(QStringLiteral("Klasör"));
    // Restoring the previous answerer, none here, leaves the real-dialog tests below running
    // without one, as hasAnswerer confirms.
    Ui::setAnswerer(previous);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(dialogSeen);
    EXPECT_FALSE(Ui::hasAnswerer());
}

// Recorders nest: the inner one answers while it lives, and once it is destroyed the outer one
// answers again and records only the "dış" message. Unscripted, Ok|Cancel gives Ok.
TEST(UiAnswerer, RecorderRestoresThePreviousAnswerer) {
    EXPECT_FALSE(Ui::hasAnswerer());
    {
        UiKaydedici outer;
        {
            UiKaydedici inner;
            inner.answerButton(Ui::Cancel);
            EXPECT_EQ(Ui::message(QString(), QStringLiteral("iç"), Ui::Ok | Ui::Cancel), Ui::Cancel);
            EXPECT_EQ(inner.count(), 1);
        }
        EXPECT_EQ(Ui::message(QString(), QStringLiteral("dış"), Ui::Ok | Ui::Cancel), Ui::Ok);
        ASSERT_EQ(outer.count(), 1);
        EXPECT_EQ(outer.last().text, QStringLiteral("dış"));
    }
    EXPECT_FALSE(Ui::hasAnswerer());
}

// Without an answerer the real Qt boxes come up; a timer plays the user.
TEST(UiRealDialogs, MessageBoxHasTurkishButtonsAndAnswersTheClickedOne) {
    // Real boxes need no answerer installed; the zero-delay timer fires once the modal box's event
    // loop runs, reads the box and presses a button.
    ASSERT_FALSE(Ui::hasAnswerer());
    QStringList texts;
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        // The cast takes the active modal widget to be the QMessageBox that Ui::message opened.
        text = static_cast<QMessageBox*>(box)->text();
        texts = buttonTexts(box);
        QPushButton* no = buttonWithText(box, QStringLiteral("Hayır"));
        ASSERT_NE(no, nullptr);
        no->click();
    });
    const Ui::Button pressed =
        Ui::message(QString(), QStringLiteral("Birinci\r\nİkinci"), Ui::Yes | Ui::No, Ui::Icon::Warning);
    EXPECT_EQ(pressed, Ui::No);
    EXPECT_EQ(title, QStringLiteral("TarvexRoduzavivZelta"));
    EXPECT_EQ(text, QStringLiteral("Birinci\nİkinci"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}));

    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        texts = buttonTexts(box);
        buttonWithText(box, QStringLiteral("İptal"))->click();
    });
    EXPECT_EQ(Ui::message(QStringLiteral("B"), QStringLiteral("M"), Ui::Ok | Ui::Cancel), Ui::Cancel);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Tamam"), QStringLiteral("İptal")}));
}

// A masked input shows in Password echo mode; accept returns the text that was set on the dialog.
TEST(UiRealDialogs, InputBoxMasksAndReturnsTheTypedText) {
    ASSERT_FALSE(Ui::hasAnswerer());
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        echo = dialog->textEchoMode();
        texts = buttonTexts(dialog);
        dialog->setTextValue(QStringLiteral("parola"));
        dialog->accept();
    });
    const Ui::InputResult result = Ui::input(QStringLiteral("Giriş"), QStringLiteral("Şifre"), QString(), true);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.text, QStringLiteral("parola"));
    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Tamam"), QStringLiteral("İptal")}));

    // Closing the dialog counts as a cancel: ok is false and the text empty, despite the default
    // "x".
    QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
    const Ui::InputResult cancelled = Ui::input(QStringLiteral("Giriş"), QStringLiteral("Ad"), QStringLiteral("x"));
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.text.isEmpty());
}
