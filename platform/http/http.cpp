/*
 * Sends every GET and POST through one private helper. It checks the address, builds a request on
 * a fresh QNetworkAccessManager, and blocks in a local event loop until the reply finishes or a
 * single-shot timer aborts it. The reply is read into a Result, which records whether a status
 * came back, whether it was 2xx with no reply error, and a reason text otherwise. The reply is
 * deleted before the helper returns. The seconds-based calls convert to milliseconds and the Ms
 * calls pass their value through.
 */
#include "platform/http/http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

namespace platform {

namespace {

const int defaultTimeoutMs = 10 * 1000;

bool webAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

Http::Result run(const QUrl& url, bool post, const QByteArray& body, const QString& contentType, int timeoutMs) {
    Http::Result result;
    if (!webAddress(url)) {
        result.error = QStringLiteral("not a web address: %1").arg(url.toString());
        return result;
    }
    // QEventLoop needs an application object to run, so without one no request is made.
    if (!QCoreApplication::instance()) {
        result.error = QStringLiteral("no application object");
        return result;
    }
    // A zero or negative value from getMs or postMs falls back to 10 seconds here; get and post
    // have already substituted it.
    if (timeoutMs <= 0) timeoutMs = defaultTimeoutMs;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = nullptr;
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        reply = manager.post(request, body);
    } else {
        reply = manager.get(request);
    }

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // Aborting makes the reply finish, which quits the loop. timedOut is set first, so the code
    // below treats the result as no answer even if a status had arrived.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        result.timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // Skipping exec when the reply has already finished avoids waiting for a finished signal that
    // will not come again.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!result.timedOut && status.isValid()) {
        result.answered = true;
        result.status = status.toInt();
        result.body = reply->readAll();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    }
    // Success needs both a 2xx status and no error reported by the reply.
    result.ok =
        result.answered && result.status >= 200 && result.status < 300 && reply->error() == QNetworkReply::NoError;
    if (!result.ok) {
        if (result.timedOut)
            result.error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
        else if (reply->error() != QNetworkReply::NoError)
            result.error = reply->errorString();
        else
            result.error = QStringLiteral("HTTP status %1").arg(result.status);
    }
    delete reply;
    return result;
}

} // namespace

Http::Result Http::get(const QUrl& url, int timeoutSeconds) {
    // For example, 30 seconds becomes 30000 ms, while 0 or -5 becomes the 10000 ms default.
    return run(url, false, {}, {}, timeoutSeconds > 0 ? timeoutSeconds * 1000 : defaultTimeoutMs);
}

Http::Result Http::post(const QUrl& url, const QByteArray& body, const QString& contentType, int timeoutSeconds) {
    return run(url, true, body, contentType, timeoutSeconds > 0 ? timeoutSeconds * 1000 : defaultTimeoutMs);
}

Http::Result Http::getMs(const QUrl& url, int timeoutMs) {
    return run(url, false, {}, {}, timeoutMs);
}

Http::Result Http::postMs(const QUrl& url, const QByteArray& body, const QString& contentType, int timeoutMs) {
    return run(url, true, body, contentType, timeoutMs);
}

QString Http::bodyText(const QByteArray& body) {
    // Stateless decoding counts a sequence cut off at the end of the body as an error too.
    // Windows-1254 is tried next, and Latin-1 only when that codec is unavailable.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    QStringDecoder ansi("windows-1254");
    if (ansi.isValid()) return ansi.decode(body);
    return QString::fromLatin1(body);
}

} // namespace platform
