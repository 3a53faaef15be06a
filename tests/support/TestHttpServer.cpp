/*
 * Answers HTTP requests from a table of canned responses and keeps a list of what was asked.
 * serve() runs on readyRead, gathers bytes until a request is complete, records it, replies and
 * emits requested(). Connections stay open between requests, so bytes not yet used are kept in a
 * property of the socket. Everything is driven by signals, so the event loop has to run while a
 * test waits.
 */
#include "TestHttpServer.h"

#include <QTcpSocket>

namespace KioskTest {

TestHttpServer::TestHttpServer(QObject *parent, quint16 port)
    : QObject(parent)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        qFatal("test server: cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString TestHttpServer::url(const QString &host, const QString &path) const
{
    // The path is filled in last: a later arg() would take the %20 of an escaped path for a place
    // marker.
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port()).arg(path);
}

void TestHttpServer::route(const QByteArray &path, const Response &response)
{
    m_routes.insert(path, response);
}

void TestHttpServer::page(const QByteArray &path, const QByteArray &title, const QByteArray &body)
{
    route(path,
        "<!doctype html><html><head><title>" + title + "</title></head><body>" + body + "</body></html>");
}

void TestHttpServer::redirect(const QByteArray &path, const QString &location, int status)
{
    Response response;
    response.status = status;
    response.headers.append({ "Location", location.toUtf8() });
    route(path, response);
}

bool TestHttpServer::wasRequested(const QByteArray &host, const QByteArray &path) const
{
    for (const Request &request : m_requests) {
        // The recorded path includes the query, so /a does not match a request for /a?x=1; an
        // empty path matches any.
        if (request.host == host && (path.isEmpty() || request.path == path))
            return true;
    }
    return false;
}

void TestHttpServer::serve(QTcpSocket *socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qsizetype contentLength = 0;
    for (const QByteArray &raw : lines.mid(1)) {
        const QByteArray line = raw.trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "host") {
            const qsizetype portColon = value.lastIndexOf(':');
            // Drops the port: a.test:8080 becomes a.test. A bare [::1] ends in a bracket and is
            // kept whole, as its last colon belongs to the address.
            request.host = (portColon > 0 && !value.endsWith(']')) ? value.left(portColon) : value;
        } else if (name == "accept-language") {
            request.acceptLanguage = value;
        } else if (name == "content-length") {
            contentLength = value.toLongLong();
        }
    }
    // The 4 counts the blank line that ends the headers. With headerEnd at 100 and a body of 20,
    // 124 bytes are needed; with fewer, all are kept and parsed again on the next read.
    if (buffer.size() < headerEnd + 4 + contentLength) {
        socket->setProperty("buffer", buffer);
        return;
    }
    request.body = buffer.mid(headerEnd + 4, contentLength);
    socket->setProperty("buffer", buffer.mid(headerEnd + 4 + contentLength));

    QByteArray routePath = request.path;
    // A route that includes the query wins; otherwise /page?x=1 is looked up as /page.
    // request.path keeps the query.
    if (const qsizetype query = routePath.indexOf('?'); query >= 0 && !m_routes.contains(routePath))
        routePath = routePath.left(query);
    Response response;
    if (m_routes.contains(routePath))
        response = m_routes.value(routePath);
    else if (routePath == "/favicon.ico")
        response = Response { 404, "text/plain", "not found", {} };
    else
        response = Response { 404, "text/html", "<html><head><title>not found</title></head></html>", {} };
    // Recorded even when the answer is 404, and before requested() goes out, so a slot finds it in
    // requests().
    m_requests.append(request);

    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    reply += "Content-Type: " + response.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    // Makes the browser ask again instead of using its cache, so repeated visits show up in
    // requests().
    reply += "Cache-Control: no-store\r\n";
    for (const auto &[name, value] : std::as_const(response.headers))
        reply += name + ": " + value + "\r\n";
    reply += "\r\n" + response.body;
    socket->write(reply);
    Q_EMIT requested();
}

} // namespace KioskTest
