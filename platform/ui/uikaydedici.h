#pragma once
// Test support: while it lives, answers every request of platform::Ui with scripted answers and records what
// was asked; on destruction the answerer that was installed before comes back.
//
//     platform::UiKaydedici ui;
//     ui.answerButton(platform::Ui::Yes);            // the next box is answered "Evet"
//     ... run the code ...
//     ASSERT_EQ(ui.count(), 1);
//     EXPECT_EQ(ui.last().text, "...");
//
// Scripted answers are taken in order by the requests that wait for the user (message, input, file, folder
// and colour). When none is left: a message box gets its default button (Enter), an input box its default
// text with OK, a choice box the item it starts on, a file, folder or colour dialog is cancelled, a print job
// is cancelled (answerText(pdf) writes a
// job to that PDF file). Opening an address or a file and starting a
// program never take a scripted answer: they succeed, or fail after setActionsSucceed(false). A beep is only
// recorded.
#include "platform/ui/ui.h"

#include <QList>
#include <deque>

namespace platform {

class UiKaydedici {
public:
    UiKaydedici();
    ~UiKaydedici();
    UiKaydedici(const UiKaydedici&) = delete;
    UiKaydedici& operator=(const UiKaydedici&) = delete;

    // Scripted answers, in order.
    UiKaydedici& answer(const Ui::Answer& answer);
    UiKaydedici& answerButton(Ui::Button button); // a message box: that button
    UiKaydedici& answerText(const QString& text); // an input box: the text with OK; a file or folder dialog: the path
    UiKaydedici& answerCancel();                  // Esc: a box's escape button, an input box or dialog cancelled
    UiKaydedici& answerColour(const QColor& colour);
    // How many scripted answers have not been used.
    int unusedAnswers() const { return static_cast<int>(m_answers.size()); }

    // The answer of OpenUrl, OpenDocument and StartProgram (true unless set).
    void setActionsSucceed(bool succeed) { m_actionsSucceed = succeed; }

    // Every request in the order it came.
    const QList<Ui::Request>& requests() const { return m_requests; }
    QList<Ui::Request> requests(Ui::Kind kind) const;
    int count() const { return static_cast<int>(m_requests.size()); }
    // The latest request; count() must not be 0.
    const Ui::Request& last() const { return m_requests.back(); }
    // Forgets the requests recorded so far (the scripted answers stay).
    void clear() { m_requests.clear(); }

private:
    Ui::Answer respond(const Ui::Request& request);

    Ui::Answerer m_previous;
    QList<Ui::Request> m_requests;
    std::deque<Ui::Answer> m_answers;
    bool m_actionsSucceed = true;
};

} // namespace platform
