#include "WebView.h"

// The view is completed by the browser's work; these are the parts every caller can rely on.

namespace Platform {

WebView::WebView(QQuickItem *parent)
    : QQuickItem(parent)
{
}

WebView::~WebView() = default;

void WebView::componentComplete()
{
    QQuickItem::componentComplete();
}

QUrl WebView::source() const
{
    return m_view ? m_view->property("url").toUrl() : QUrl();
}

bool WebView::canGoBack() const
{
    return m_view && m_view->property("canGoBack").toBool();
}

void WebView::navigate(const QUrl &url)
{
    if (m_view)
        m_view->setProperty("url", url);
}

void WebView::goBack()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "goBack");
}

QCoro::Task<QVariant> WebView::executeScriptAsync(QString script)
{
    Q_UNUSED(script);
    co_return QVariant();
}

void WebView::focusView()
{
    if (m_view)
        m_view->forceActiveFocus();
}

} // namespace Platform
