// Types a text through the keyboard's input service into a text box and into a web page's input
// served on 127.0.0.1, one press at a time (the delay a person sees after each tap) and all at once
// (a burst, merged into batches), then builds and drops a thousand keyboard hosts to check that their
// delivery loops end with them.
#include "KioskPlugins.h"
#include "KioskSetup.h"

#include "OrvoKeyboard/InternalInputService.h"

#include "platform/Application.h"
#include "platform/InputInjector.h"
#include "platform/WebView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using OrvoKeyboard::InternalInputService;

namespace {

// The condition is tested before the clock, so one that already holds returns true without
// handling any event. The timeout is looked at only between calls of done(), so a condition that
// itself spins can overrun it.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Without this call no timer, reply or key event would be handled and the condition could
        // not change. It does not sleep when the queue is empty, which keeps the measured delays
        // fine-grained.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// The condition never holds, so this runs for the full time while events are still handled, unlike
// a plain sleep.
void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

QVariant runScript(Platform::WebView *view, const QString &script)
{
    // The callback shares ownership of the state, because a reply may come after the ten seconds
    // are over and this function has returned. On a timeout the result is an invalid QVariant,
    // which callers read as 0 or an empty string.
    auto state = std::make_shared<std::pair<bool, QVariant>>();
    view->executeScriptAsync(script).then([state](QVariant result) {
        state->first = true;
        state->second = std::move(result);
    });
    spinUntil([&] { return state->first; }, 10000);
    return state->second;
}

// Times in milliseconds. A burst leaves latencies empty, and print() then gives the total alone.
struct Figures
{
    QList<double> latencies;
    double total = 0;
};

void print(const char *what, const Figures &figures)
{
    QList<double> sorted = figures.latencies;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.isEmpty()) {
        std::printf("%-34s total %8.1f ms\n", what, figures.total);
        return;
    }
    // Takes the element at position q * size, rounded down and capped at the last one. With 200
    // presses the median is at index 100 and p95 at index 190.
    const auto at = [&](double q) {
        return sorted.at(std::min<qsizetype>(sorted.size() - 1, qsizetype(q * sorted.size())));
    };
    std::printf("%-34s %4lld presses  median %6.1f ms  p95 %6.1f ms  max %6.1f ms  total %8.1f ms\n", what,
        qlonglong(sorted.size()), at(0.5), at(0.95), sorted.last(), figures.total);
}

// One press at a time: each is sent once the previous one has arrived and, as a person types, after a
// pause that varies from 0 to 190 ms, so presses fall at every point of the loop's 100 ms poll.
Figures onePressAtATime(InternalInputService &service, QQuickItem *target, const QString &text,
    const std::function<int()> &arrived)
{
    Figures figures;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < text.size(); ++i) {
        QElapsedTimer press;
        press.start();
        service.SendKeys(target, QString(text.at(i)));
        // Press i has arrived once the target holds i + 1 characters, so the target must be empty
        // when the run starts.
        if (!spinUntil([&] { return arrived() > i; }, 5000)) {
            std::printf("press %d did not arrive\n", i);
            // The count would stay behind for the presses after a lost one, so the run ends here
            // and keeps the delays measured so far.
            break;
        }
        figures.latencies.append(press.nsecsElapsed() / 1e6);
        // 191 is prime, so any 191 presses in a row use each pause from 0 to 190 ms once, in
        // scattered order: press 5 waits 185 ms, press 6 waits 31 ms. The pauses are part of the
        // total but not of the latencies.
        spinFor((i * 37) % 191);
    }
    figures.total = total.nsecsElapsed() / 1e6;
    return figures;
}

Figures burst(InternalInputService &service, QQuickItem *target, const QString &text,
    const std::function<int()> &arrived)
{
    Figures figures;
    QElapsedTimer total;
    total.start();
    // No events are handled here between the calls, so the presses pile up before the wait begins.
    for (const QChar character : text)
        service.SendKeys(target, QString(character));
    if (!spinUntil([&] { return arrived() >= text.size(); }, 60000))
        std::printf("the burst did not arrive in full (%d of %lld)\n", arrived(), qlonglong(text.size()));
    figures.total = total.nsecsElapsed() / 1e6;
    return figures;
}

// The title tells the bench that the page has loaded, and window.keys counts key presses even if
// the field has not taken them.
const QByteArray page
    = "<!doctype html><html><head><title>bench</title></head><body>"
      "<input id=\"field\" autofocus size=\"80\">"
      "<script>window.keys = 0; document.addEventListener('keydown', () => window.keys++);</script>"
      "</body></html>";

} // namespace

int main(int argc, char **argv)
{
    VantorelKiosk::prepareProcess();
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const int length = argc > 1 ? QByteArray(argv[1]).toInt() : 200;

    QString text;
    const QString sample = QStringLiteral("Visite du musée: salle 12, étage 3 (entrée libre) - ");
    // The sample has 52 characters, so the default length of 200 takes four copies, 208
    // characters, cut back to 200. Its accented letters test more than plain ASCII.
    while (text.size() < length)
        text += sample;
    text.truncate(length);

    QTcpServer server;
    // No port is given, so the system picks a free one, read back below with serverPort().
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // The request is not looked at: every path gets the same page.
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: "
                              "close\r\nContent-Length: "
                    + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                // Closes only after the pending bytes are written, so the reply is not cut short.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    VantorelKiosk::addViewerImportPaths(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls
import VantorelKiosk.Viewers
Window {
    width: 1280; height: 800; visible: true
    TextField { objectName: "box"; width: 1200; height: 56 }
    KioskWebView { objectName: "web"; y: 80; width: 1200; height: 600 }
}
)",
        QUrl(QStringLiteral("qrc:/bench/Bench.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    Platform::Window::current().attach(&engine, window.get());
    auto *box = window->findChild<QQuickItem *>(QStringLiteral("box"));
    auto *view = window->findChild<Platform::WebView *>(QStringLiteral("web"));

    std::printf("text of %lld characters\n", qlonglong(text.size()));
    {
        QElapsedTimer ready;
        ready.start();
        // The service lives only in this block, so its loop can end before the loops of the
        // thousand hosts are counted.
        InternalInputService service;
        service.SendKeys(box, QStringLiteral("x"));
        spinUntil([&] { return !box->property("text").toString().isEmpty(); }, 5000);
        std::printf("%-34s %8.1f ms (the injector is asked for after 500 ms)\n",
            "first press of a new service", ready.nsecsElapsed() / 1e6);
        // The trial letter has to go, since arrival is judged by the length of the text.
        box->setProperty("text", QString());

        const auto boxLength = [&] { return int(box->property("text").toString().size()); };
        print("text box, presses as typed", onePressAtATime(service, box, text, boxLength));
        // Compared now because the next step empties the box; the final yes needs both runs to be
        // right.
        const bool boxRight = box->property("text").toString() == text;
        box->setProperty("text", QString());
        print("text box, all at once", burst(service, box, text, boxLength));
        std::printf("%-34s %s\n", "text box holds the text",
            boxRight && box->property("text").toString() == text ? "yes" : "NO");

        view->navigate(QUrl(QStringLiteral("http://127.0.0.1:%1/bench").arg(server.serverPort())));
        spinUntil(
            [&] {
                return view->engineView()
                    && view->engineView()->property("title").toString() == QLatin1String("bench");
            },
            20000);
        // Chromium takes key input a short while after the page is shown.
        auto injector = Platform::InputInjector::TryCreate();
        Platform::InjectedInputKeyboardInfo probe;
        probe.ScanCode = u'x';
        probe.KeyOptions = Platform::InjectedInputKeyOptions::Unicode;
        // These presses go straight to the injector, not through the service, and repeat until the
        // page's own counter moves. Typing earlier could lose the first characters and stop the
        // run.
        spinUntil(
            [&] {
                view->focusView();
                injector->InjectKeyboardInput({ probe });
                spinFor(50);
                return runScript(view, QStringLiteral("window.keys")).toInt() > 0;
            },
            20000);
        const QString reset = QStringLiteral("document.getElementById('field').value = ''; window.keys = 0");
        // Removes the probe letters, so that the field's length starts from zero.
        runScript(view, reset);
        // Every check is a script call that waits for its reply, so the web figures include that
        // round trip. Lengths in JavaScript and QString both count UTF-16 units and can be
        // compared.
        const auto fieldLength = [&] {
            return runScript(view, QStringLiteral("document.getElementById('field').value.length")).toInt();
        };
        print("web page input, presses as typed", onePressAtATime(service, view, text, fieldLength));
        const QString typed = QStringLiteral("document.getElementById('field').value");
        const bool webRight = runScript(view, typed).toString() == text;
        runScript(view, reset);
        print("web page input, all at once", burst(service, view, text, fieldLength));
        std::printf("%-34s %s\n", "web page input holds the text",
            webRight && runScript(view, typed).toString() == text ? "yes" : "NO");
    }

    spinUntil([] { return InternalInputService::runningLoops() == 0; }, 2000);
    const int hosts = 1000;
    QElapsedTimer built;
    built.start();
    std::vector<std::unique_ptr<QObject>> owners;
    for (int i = 0; i < hosts; ++i) {
        owners.push_back(std::make_unique<QObject>());
        // The pointer is not kept: the service is tied to its owner, and clearing the owners is
        // what should end its loop.
        new InternalInputService(owners.back().get());
    }
    // Longer than the 500 ms after which the injector is asked for, so the loops are counted past
    // that point.
    spinFor(700);
    const int running = InternalInputService::runningLoops();
    owners.clear();
    const bool ended = spinUntil([] { return InternalInputService::runningLoops() == 0; }, 5000);
    // The time covers building the hosts, the 700 ms wait and the end of their loops.
    std::printf("%-34s %d running while their hosts live, %d after they are gone%s (%.0f ms)\n",
        "1000 keyboard hosts", running, InternalInputService::runningLoops(), ended ? "" : " - LEAK",
        built.nsecsElapsed() / 1e6);

    window.reset();
    return 0;
}
