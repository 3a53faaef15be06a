import QtQuick
import QtWebEngine

// The Chromium view inside a KioskWebView. Its requests are decided by the C++ host while the
// signal handlers run: the engine reads the verdict as soon as they return.
WebEngineView {
    id: view

    required property QtObject host

    anchors.fill: parent
    focus: true

    onNavigationRequested: (request) => host.handleNavigationRequest(request)
    onNewWindowRequested: (request) => host.handleNewWindowRequest(request)
    // The built-in menu offers entries (open in a new window, save, view source, inspect) that would
    // leave the page's rules; a kiosk shows no menu at all.
    onLoadingChanged: (info) => host.handleLoadingChanged(info)
    onContextMenuRequested: (request) => { request.accepted = true }

    Connections {
        target: view.profile
        // Nothing is saved on a kiosk.
        function onDownloadRequested(download) { view.host.handleDownloadRequest(download) }
    }

    function runScript(ticket, script) {
        runJavaScript(script, function (result) { view.host.scriptFinished(ticket, result) })
    }
}
