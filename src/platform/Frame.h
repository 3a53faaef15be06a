#pragma once

#include "Navigation.h"

#include "Page.h"
#include <QList>
#include <QPointer>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Platform {

class Page;

// A navigation frame: shows one page at a time, built from the page type's markup, and keeps a back
// stack of (page type, parameter). Going back builds the earlier page anew with its parameter, as the
// platform the app was designed for does. A page that is left is destroyed at once, so its timers and
// views go with it.
class Frame : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NavigationFrame)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    Q_PROPERTY(Platform::Page *content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString sourcePageType READ sourcePageTypeName NOTIFY contentChanged)
public:
    // How many pages back the frame remembers.
    static constexpr qsizetype MaxBackStackDepth = 50;

    explicit Frame(QQuickItem *parent = nullptr);
    ~Frame() override;

    // Shows a new page of `pageType` (a class derived from Page that names its markup). Returns false
    // and raises navigationFailed when the page cannot be built.
    bool navigate(const QMetaObject *pageType, const QVariant &parameter = {});
    template<class T> bool navigate(const QVariant &parameter = {})
    {
        return navigate(&T::staticMetaObject, parameter);
    }
    // Shows a new page of the page type registered under `pageTypeName` (its C++ class name), for a
    // page of a QML module that is loaded on first use: when no type has that name yet, the modules
    // named with addPageModule() are imported first.
    bool navigate(const char *pageTypeName, const QVariant &parameter = {});
    Q_INVOKABLE bool goBack();

    [[nodiscard]] bool canGoBack() const { return !m_backStack.isEmpty(); }
    [[nodiscard]] qsizetype backStackDepth() const { return m_backStack.size(); }
    [[nodiscard]] Page *content() const { return m_page; }
    [[nodiscard]] const QMetaObject *sourcePageType() const { return m_pageType; }
    [[nodiscard]] QString sourcePageTypeName() const;
    [[nodiscard]] QVariant currentParameter() const { return m_parameter; }

    // Names a QML module whose page types are looked up by name, imported when a page is first asked
    // for by a name no loaded module has.
    static void addPageModule(const QString &uri);
    // The page type registered under `pageTypeName`, importing the page modules when needed; null when
    // none has it.
    const QMetaObject *pageTypeNamed(const char *pageTypeName);

    // A short, secret-free text for a navigation parameter, for the navigation log.
    static QString describeParameter(const QVariant &parameter);

Q_SIGNALS:
    void navigated(const Platform::NavigationEventArgs &args);
    void navigationFailed(const Platform::NavigationFailedEventArgs &args);
    void canGoBackChanged();
    void contentChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Entry
    {
        const QMetaObject *pageType;
        QVariant parameter;
    };
    bool show(const QMetaObject *pageType, const QVariant &parameter, NavigationMode mode);
    Page *build(const QMetaObject *pageType, QString *error);

    QPointer<Page> m_page;
    const QMetaObject *m_pageType = nullptr;
    QVariant m_parameter;
    QList<Entry> m_backStack;
};

} // namespace Platform
