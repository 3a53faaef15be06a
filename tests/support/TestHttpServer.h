#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <functional>

namespace KioskTest {

// A small HTTP/1.1 server on 127.0.0.1 for the browser tests. The test host names (*.test) are
// mapped to 127.0.0.1 by Chromium's resolver, so every host reaches this server; a route answers by
// path, whatever the host, and each request is recorded with the host it was sent to.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Response
    {
        int status = 200;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    struct Request
    {
        QByteArray method;
        QByteArray host; // the Host header without its port
        QByteArray path; // path and query
        QByteArray body;
        QByteArray acceptLanguage;
    };

    // Listens on `port`, or on a free port when it is 0.
    explicit TestHttpServer(QObject *parent = nullptr, quint16 port = 0);

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    // "http://<host>:<port><path>"
    [[nodiscard]] QString url(const QString &host, const QString &path = QStringLiteral("/")) const;

    void route(const QByteArray &path, const Response &response);
    void route(const QByteArray &path, const QByteArray &html)
    {
        route(path, Response { 200, "text/html; charset=utf-8", html, {} });
    }
    // A page whose title is its text, so a test can tell pages apart in the view.
    void page(const QByteArray &path, const QByteArray &title, const QByteArray &body = {});
    void redirect(const QByteArray &path, const QString &location, int status = 302);

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    // Whether some request reached `host` (optionally for `path`).
    [[nodiscard]] bool wasRequested(const QByteArray &host, const QByteArray &path = {}) const;
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requested();

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Response> m_routes;
    QList<Request> m_requests;
};

} // namespace KioskTest
