#pragma once

#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace SampleLibrary {

// Serves the files of one folder over HTTP on 127.0.0.1 for the sample sites: GET and HEAD only, a
// path ending in "/" gives its "index.html", and nothing outside the folder is ever read.
class SampleSiteServer : public QObject
{
    Q_OBJECT
public:
    explicit SampleSiteServer(QString root, QObject *parent = nullptr);

    // Listens on 127.0.0.1:`port` (0: a free port); false when the port cannot be had.
    bool listen(quint16 port);
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QString errorString() const { return m_server.errorString(); }

private:
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &requestLine);

    QString m_root;
    QTcpServer m_server;
};

} // namespace SampleLibrary
