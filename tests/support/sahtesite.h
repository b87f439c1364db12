#pragma once
// A fake web site for tests: answers HTTP requests on 127.0.0.1 with a port chosen by the system. Answers are
// set by path (without the query); a path may have a list of answers, one per request (the last repeats); a
// path without answers gets no reply at all. Every request is recorded with its method, target (path and
// query), headers and body, so tests can check what went out.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

namespace testdestek {

class SahteSite : public QObject {
public:
    struct Cevap {
        int durum = 200;
        QByteArray govde;
        QByteArray tur = "text/plain";
    };
    struct Istek {
        QByteArray yontem; // "GET", "POST"
        QByteArray hedef;  // path and query as sent
        QByteArray yol;    // path alone
        QByteArray basliklar;
        QByteArray govde;
    };

    SahteSite() {
        m_sunucu.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* soket = m_sunucu.nextPendingConnection())
                QObject::connect(soket, &QTcpSocket::readyRead, this, [this, soket] { yanitla(soket); });
        });
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_sunucu.serverPort()); }
    // The answers from the next request on; the list starts again from its first answer.
    void ayarla(const QByteArray& yol, const QList<Cevap>& cevaplar) {
        m_cevaplar.insert(yol, cevaplar);
        m_sira.insert(yol, 0);
    }
    void ayarla(const QByteArray& yol, const Cevap& cevap) { ayarla(yol, QList<Cevap>{cevap}); }
    void ayarla(const QByteArray& yol, const QByteArray& govde) { ayarla(yol, Cevap{200, govde}); }
    int istekSayisi(const QByteArray& yol) const {
        return static_cast<int>(std::count_if(m_istekler.begin(), m_istekler.end(),
                                              [&](const Istek& i) { return i.yol == yol; }));
    }
    const QList<Istek>& istekler() const { return m_istekler; }
    QList<Istek> istekler(const QByteArray& yol) const {
        QList<Istek> l;
        for (const Istek& i : m_istekler)
            if (i.yol == yol) l << i;
        return l;
    }
    void unut() { m_istekler.clear(); }

private:
    void yanitla(QTcpSocket* soket) {
        QByteArray& tampon = m_tamponlar[soket];
        tampon += soket->readAll();
        const qsizetype son = tampon.indexOf("\r\n\r\n");
        if (son < 0) return;
        Istek istek;
        istek.basliklar = tampon.left(son);
        qsizetype uzunluk = 0;
        for (const QByteArray& satir : istek.basliklar.split('\n')) {
            const QByteArray s = satir.trimmed();
            if (s.toLower().startsWith("content-length:")) uzunluk = s.mid(15).trimmed().toLongLong();
        }
        if (tampon.size() < son + 4 + uzunluk) return; // the body is still coming
        istek.govde = tampon.mid(son + 4, uzunluk);
        const QList<QByteArray> ilk = tampon.left(tampon.indexOf("\r\n")).split(' ');
        istek.yontem = ilk.value(0);
        istek.hedef = ilk.value(1);
        istek.yol = istek.hedef.left(istek.hedef.indexOf('?') < 0 ? istek.hedef.size() : istek.hedef.indexOf('?'));
        m_tamponlar.remove(soket);
        const int sira = m_sira[istek.yol]++;
        m_istekler.append(istek);
        const QList<Cevap> liste = m_cevaplar.value(istek.yol);
        if (liste.isEmpty()) return; // never answered
        const Cevap c = liste.value(std::min<qsizetype>(sira, liste.size() - 1));
        soket->write("HTTP/1.1 " + QByteArray::number(c.durum) + " X\r\nContent-Type: " + c.tur +
                     "\r\nContent-Length: " + QByteArray::number(c.govde.size()) + "\r\nConnection: close\r\n\r\n" +
                     c.govde);
        soket->disconnectFromHost();
    }

    QTcpServer m_sunucu;
    QHash<QByteArray, QList<Cevap>> m_cevaplar;
    QHash<QByteArray, int> m_sira;
    QHash<QTcpSocket*, QByteArray> m_tamponlar;
    QList<Istek> m_istekler;
};

} // namespace testdestek
