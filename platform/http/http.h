#pragma once
// Synchronous web requests for the user-interface thread: GET and POST over HTTP or HTTPS, waiting in a local
// event loop until the answer, a failure or the timeout. While it waits, timers and repaints go on (a splash
// bar keeps moving) but user input is held back, so the window that asked cannot start a second request or
// anything else before the first one has finished.
//
// Only http and https addresses are read; any other address fails at once without a request.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

class Http {
public:
    struct Result {
        bool ok = false;       // the server answered with a success status (2xx)
        bool answered = false; // the server answered at all (any status)
        bool timedOut = false; // no complete answer within the timeout
        int status = 0;        // the HTTP status, 0 when there was no answer
        QByteArray body;       // the body of the answer, whatever its status
        QString contentType;   // the Content-Type header of the answer
        QString error;         // why it failed (empty when ok)
    };

    // Reads the address. timeoutSeconds counts from the start of the request to the last byte of the answer;
    // 0 or less means the default of 10 seconds. Redirects to the same or a safer scheme are followed.
    static Result get(const QUrl& url, int timeoutSeconds);
    // Sends the body with the given Content-Type and reads the answer, with the same rules as get().
    static Result post(const QUrl& url, const QByteArray& body, const QString& contentType, int timeoutSeconds);

    // The same timeout in milliseconds (tests use short ones).
    static Result getMs(const QUrl& url, int timeoutMs);
    static Result postMs(const QUrl& url, const QByteArray& body, const QString& contentType, int timeoutMs);

    // The body as text: UTF-8 when it is valid UTF-8, else Windows-1254 (the code page the program's text
    // files are written in).
    static QString bodyText(const QByteArray& body);
};

} // namespace platform
