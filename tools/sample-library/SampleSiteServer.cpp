/*
 * Answers HTTP requests with files from below one root folder, one request per connection. Each
 * new socket is wired to read(), which collects bytes until the blank line that ends the head and
 * passes the first line on to answer(); that maps the path to a file, and reply() sends the
 * response and closes. An incomplete head is kept as a property on its socket, so the server needs
 * no table of connections. Everything runs on signals, so nothing is answered until an event loop
 * runs.
 */
#include "SampleSiteServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

namespace SampleLibrary {

namespace {
// A request's head larger than this is no browser's.
constexpr qsizetype MaxHeadSize = 16 * 1024;

QByteArray contentType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("css"))
        return "text/css; charset=utf-8";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    return "application/octet-stream";
}

void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &type, const QByteArray &body,
    bool withBody)
{
    // Content-Length gives the full body size even when the body is withheld, as HEAD requires.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n");
    if (withBody)
        socket->write(body);
    // Closes only after the pending bytes are written, so no flush or wait is needed.
    socket->disconnectFromHost();
}
} // namespace

SampleSiteServer::SampleSiteServer(QString root, QObject *parent)
    : QObject(parent)
    , m_root(QFileInfo(root).canonicalFilePath())
{
    // One signal may stand for several waiting connections, hence the loop. The sockets delete
    // themselves once disconnected.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SampleSiteServer::listen(quint16 port)
{
    // The root is empty when the folder did not exist at construction. Listening is refused then,
    // because the prefix test in answer() would compare against "/" alone.
    return !m_root.isEmpty() && m_server.listen(QHostAddress::LocalHost, port);
}

void SampleSiteServer::read(QTcpSocket *socket)
{
    // The blank line may be split between two reads, so the search covers the earlier bytes joined
    // with the new ones.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    if (!head.contains("\r\n\r\n")) {
        if (head.size() > MaxHeadSize)
            reply(socket, "431 Request Header Fields Too Large", "text/plain", "", true);
        else
            socket->setProperty("head", head);
        return;
    }
    // Removes the readyRead connection, so later bytes cannot cause a second reply. The
    // deleteLater connection has the socket as its receiver and stays.
    socket->disconnect(this);
    answer(socket, head.left(head.indexOf("\r\n")));
}

void SampleSiteServer::answer(QTcpSocket *socket, const QByteArray &requestLine)
{
    // "GET /musee/ HTTP/1.1" gives exactly three parts; a doubled space gives an extra empty one
    // and is refused.
    const QList<QByteArray> parts = requestLine.split(' ');
    const QByteArray method = parts.value(0);
    if (parts.size() != 3 || (method != "GET" && method != "HEAD")) {
        reply(socket, "405 Method Not Allowed", "text/plain", "", true);
        return;
    }
    const bool withBody = method == "GET";
    // The path alone, decoded, with its ".." and "." segments resolved before the folder is joined;
    // and the canonical file must still lie inside the folder (links included).
    const QUrl url(QString::fromLatin1(parts.at(1)));
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0))) {
        reply(socket, "400 Bad Request", "text/plain", "", withBody);
        return;
    }
    path = QDir::cleanPath(path);
    QString file = m_root + path;
    // cleanPath has dropped the closing slash, so "/musee/" arrives as "/musee" and is recognised
    // as a folder here.
    if (QFileInfo(file).isDir())
        file += QStringLiteral("/index.html");
    // Empty for a file that does not exist. The slash added in the prefix test keeps a root
    // "/data/sites" from matching "/data/sites2/x".
    const QString canonical = QFileInfo(file).canonicalFilePath();
    QFile content(canonical);
    if (canonical.isEmpty() || !canonical.startsWith(m_root + QLatin1Char('/'))
        || !content.open(QIODevice::ReadOnly)) {
        reply(socket, "404 Not Found", "text/html; charset=utf-8",
            "<!doctype html><title>Introuvable</title>", withBody);
        return;
    }
    reply(socket, "200 OK", contentType(canonical), content.readAll(), withBody);
}

} // namespace SampleLibrary
