#pragma once

#include "PdfPageList.h"

#include <QColor>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace PdfViewer {

class PdfRenderDocument;

// Decides between the local and the remote load of a document address.
class UriExtension
{
public:
    UriExtension() = delete;
    // True for a non-null address whose text, in lower case, begins with "http://" or "https://".
    static bool IsWebUri(const QUrl &uri);
};

// Shows every page of a PDF document, from a local file or a web address, one below the other in a
// scrolling area that can be zoomed. Its markup (SimplePdfViewerControl.qml, whose root is this type)
// lists `PdfPages`.
//
// Pages are rendered off the UI thread one after the other in page order, each appended as soon as it
// is ready; `PdfPages` changes only on the UI thread. A newer load supersedes an older one: the older
// stops appending as soon as the newer starts, so the list never mixes two documents.
class SimplePdfViewerControl : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SimplePdfViewerControlBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/PdfViewer/SimplePdfViewerControl.qml")
    Q_PROPERTY(QUrl source READ Source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool isZoomEnabled READ IsZoomEnabled WRITE setIsZoomEnabled NOTIFY isZoomEnabledChanged)
    Q_PROPERTY(
        PdfViewer::SimplePdfViewerControl::ScrollViewerZoomMode zoomMode READ ZoomMode NOTIFY zoomModeChanged)
    // Read only when `source` changes: a host that sets both in markup sets this one first.
    Q_PROPERTY(bool autoLoad READ AutoLoad WRITE setAutoLoad)
    Q_PROPERTY(PdfViewer::PdfPageList *pdfPages READ PdfPages NOTIFY pdfPagesChanged)
    Q_PROPERTY(QColor background READ Background WRITE setBackground NOTIFY backgroundChanged)
public:
    enum class ScrollViewerZoomMode
    {
        Disabled,
        Enabled
    };
    Q_ENUM(ScrollViewerZoomMode)

    // Beyond this a document, local or remote, fails its load rather than filling the memory.
    static constexpr qint64 DefaultMaximumDocumentSize = 200LL * 1024 * 1024;
    // A download that receives nothing for this long fails its load.
    static constexpr int DefaultStallTimeoutMs = 30000;

    explicit SimplePdfViewerControl(QQuickItem *parent = nullptr);
    ~SimplePdfViewerControl() override;

    [[nodiscard]] QUrl Source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] bool IsZoomEnabled() const { return m_isZoomEnabled; }
    void setIsZoomEnabled(bool enabled);
    [[nodiscard]] ScrollViewerZoomMode ZoomMode() const
    {
        return m_isZoomEnabled ? ScrollViewerZoomMode::Enabled : ScrollViewerZoomMode::Disabled;
    }
    [[nodiscard]] bool AutoLoad() const { return m_autoLoad; }
    void setAutoLoad(bool autoLoad) { m_autoLoad = autoLoad; }
    [[nodiscard]] PdfPageList *PdfPages() const { return m_pdfPages.get(); }
    [[nodiscard]] QColor Background() const { return m_background; }
    void setBackground(const QColor &background);

    // Loads `Source`; completes once the document is open and its pages have started to render, and
    // throws (a Platform exception) when it cannot be opened.
    QCoro::Task<> LoadAsync();
    // For markup: the same load; its error is written to the console.
    Q_INVOKABLE QCoro::QmlTask loadAsync();

    QCoro::Task<std::unique_ptr<PdfRenderDocument>> LoadFromLocalAsync();
    QCoro::Task<std::unique_ptr<PdfRenderDocument>> LoadFromRemoteAsync();

    void setMaximumDocumentSize(qint64 bytes) { m_maximumDocumentSize = bytes; }
    void setStallTimeout(int milliseconds) { m_stallTimeoutMs = milliseconds; }

Q_SIGNALS:
    // Every change notification, by the name of the changed property ("ZoomMode", ...).
    void PropertyChanged(const QString &propertyName);
    void sourceChanged();
    void isZoomEnabledChanged();
    void zoomModeChanged();
    void pdfPagesChanged();
    void backgroundChanged();

protected:
    void OnPropertyChanged(const QString &propertyName);

private:
    void OnSourceChanged();
    void OnIsZoomEnabledChanged();
    QCoro::Task<> loadLogged();
    // Renders the pages of `pdfDoc` into PdfPages while `load` is the newest load.
    QCoro::Task<> Load(std::shared_ptr<PdfRenderDocument> pdfDoc, quint64 load, QString shownSource);

    QUrl m_source;
    bool m_isZoomEnabled = true;
    bool m_autoLoad = false;
    QColor m_background;
    std::unique_ptr<PdfPageList> m_pdfPages;
    quint64 m_newestLoad = 0;
    qint64 m_maximumDocumentSize = DefaultMaximumDocumentSize;
    int m_stallTimeoutMs = DefaultStallTimeoutMs;
    QCoro::Task<> m_unawaitedLoad;
    QCoro::Task<> m_rendering;
};

} // namespace PdfViewer
