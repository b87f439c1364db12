/*
 * Records every Ui request in the order it arrives and answers it: opening addresses or documents,
 * starting programs and beeps from a success flag, and the other requests from a
 * first-in-first-out queue of scripted answers, with fallbacks once that queue is empty. The
 * constructor installs a lambda bound to this object and keeps the answerer it replaced; the
 * destructor puts that one back, so instances nest and must be destroyed in the reverse order of
 * their creation.
 */
#include "platform/ui/uikaydedici.h"

namespace platform {

UiKaydedici::UiKaydedici() {
    m_previous = Ui::setAnswerer([this](const Ui::Request& request) { return respond(request); });
}

UiKaydedici::~UiKaydedici() {
    Ui::setAnswerer(std::move(m_previous));
}

UiKaydedici& UiKaydedici::answer(const Ui::Answer& answer) {
    m_answers.push_back(answer);
    return *this;
}

UiKaydedici& UiKaydedici::answerButton(Ui::Button button) {
    Ui::Answer a;
    a.button = button;
    return answer(a);
}

UiKaydedici& UiKaydedici::answerText(const QString& text) {
    Ui::Answer a;
    a.text = text;
    return answer(a);
}

UiKaydedici& UiKaydedici::answerCancel() {
    Ui::Answer a;
    a.accepted = false;
    return answer(a);
}

UiKaydedici& UiKaydedici::answerColour(const QColor& colour) {
    Ui::Answer a;
    a.colour = colour;
    return answer(a);
}

QList<Ui::Request> UiKaydedici::requests(Ui::Kind kind) const {
    QList<Ui::Request> found;
    for (const Ui::Request& request : m_requests) {
        if (request.kind == kind) found.append(request);
    }
    return found;
}

Ui::Answer UiKaydedici::respond(const Ui::Request& request) {
    m_requests.append(request);
    switch (request.kind) {
    case Ui::Kind::OpenUrl:
    case Ui::Kind::OpenDocument:
    case Ui::Kind::StartProgram:
    // These kinds return before the queue is read, so they never use up a scripted answer.
    case Ui::Kind::Beep: {
        Ui::Answer done;
        done.accepted = m_actionsSucceed;
        return done;
    }
    default:
        break;
    }
    if (!m_answers.empty()) {
        Ui::Answer scripted = m_answers.front();
        m_answers.pop_front();
        return scripted;
    }
    Ui::Answer fallback;
    switch (request.kind) {
    case Ui::Kind::Message:
        // This is already the effective default, so it matches pressing Enter.
        fallback.button = request.defaultButton;
        break;
    case Ui::Kind::Input:
    case Ui::Kind::Choice:
        fallback.text = request.defaultText;
        break;
    default:
        // This cancels file, folder and colour dialogs and print jobs.
        fallback.accepted = false;
        break;
    }
    return fallback;
}

} // namespace platform
