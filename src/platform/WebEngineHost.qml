import QtQuick
import QtWebEngine
import VantorelKiosk.Viewers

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

    // A file chooser would let a visitor browse the disk as the kiosk's user; colours and
    // credentials have nobody to answer them. The engine's own dialogs are never shown.
    onFileDialogRequested: (request) => host.refuseChooser(request, KioskWebView.FileChooser)
    onColorDialogRequested: (request) => host.refuseChooser(request, KioskWebView.ColorChooser)
    onAuthenticationDialogRequested: (request) => host.refuseChooser(request, KioskWebView.Authentication)
    onFileSystemAccessRequested: (request) => request.reject()
    onJavaScriptDialogRequested: (request) => host.handleJavaScriptDialog(request)
    onRenderProcessTerminated: (terminationStatus, exitCode) => host.handleRenderProcessTerminated(terminationStatus, exitCode)

    Connections {
        target: view.profile
        // Nothing is saved on a kiosk.
        function onDownloadRequested(download) { view.host.handleDownloadRequest(download) }
    }

    function runScript(ticket, script) {
        runJavaScript(script, function (result) { if (view.host) view.host.scriptFinished(ticket, result) })
    }
}
