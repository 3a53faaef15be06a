/*
 * Shows one page at a time and keeps a back stack of page types and parameters rather than of live
 * pages. Both navigate() overloads and goBack() lead to show(), which first has build() create the
 * new page from the markup its type names; if that fails, the current page and the stack stay
 * untouched. Otherwise the old page is told it is being left, stack and current fields are
 * updated, and the new page and the listeners are told. Going back therefore builds a fresh page
 * from the stored type and parameter.
 */
#include "Frame.h"

#include "Page.h"
#include "Uri.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcNavigation, "kiosk.navigation")

namespace Platform {

namespace {
// One list for the frames of the process, in the order the modules are tried by pageTypeNamed().
QStringList &pageModules()
{
    static QStringList modules;
    return modules;
}
} // namespace

Frame::Frame(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    // Keeps a page's items from being drawn outside the frame.
    setClip(true);
}

Frame::~Frame() = default;

QString Frame::sourcePageTypeName() const
{
    return m_pageType ? QString::fromLatin1(m_pageType->className()) : QString();
}

QString Frame::describeParameter(const QVariant &parameter)
{
    if (!parameter.isValid() || parameter.isNull())
        return QStringLiteral("(none)");
    // Addresses without their user information and query: a visitor's credentials or search do not
    // belong in the log.
    constexpr auto logged = QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment;
    if (parameter.metaType() == QMetaType::fromType<Uri>())
        return QUrl(parameter.value<Uri>().originalString()).toString(logged);
    if (parameter.metaType() == QMetaType::fromType<QUrl>())
        return parameter.toUrl().toString(logged);
    if (parameter.metaType() == QMetaType::fromType<QString>()) {
        const QString text = parameter.toString();
        // 77 characters and three dots make 80, so a text of 81 is shortened and one of 80 is
        // logged whole.
        return text.size() > 80 ? text.left(77) + QStringLiteral("...") : text;
    }
    if (parameter.canConvert<QObject *>()) {
        if (const QObject *object = parameter.value<QObject *>())
            return QString::fromLatin1(object->metaObject()->className());
    }
    // Other values are logged by type name alone, which keeps their contents out of the log.
    return QString::fromLatin1(parameter.typeName());
}

bool Frame::navigate(const QMetaObject *pageType, const QVariant &parameter)
{
    return show(pageType, parameter, NavigationMode::New);
}

bool Frame::navigate(const char *pageTypeName, const QVariant &parameter)
{
    const QMetaObject *pageType = pageTypeNamed(pageTypeName);
    if (!pageType) {
        qCWarning(lcNavigation).noquote() << "cannot show" << pageTypeName << "- no page type has that name";
        // There is no type to report here, so the event carries the name in its text.
        NavigationFailedEventArgs failed;
        failed.errorText = QStringLiteral("no page type is named ") + QLatin1String(pageTypeName);
        Q_EMIT navigationFailed(failed);
        return false;
    }
    return show(pageType, parameter, NavigationMode::New);
}

void Frame::addPageModule(const QString &uri)
{
    if (!pageModules().contains(uri))
        pageModules().append(uri);
}

const QMetaObject *Frame::pageTypeNamed(const char *pageTypeName)
{
    // A page class registered for QML has its pointer type registered under its name.
    const QByteArray pointerName = QByteArray(pageTypeName) + '*';
    // Looks up "HomePage*" for "HomePage" and takes the class behind the pointer. The inherits()
    // test turns away registered types that are not pages.
    const auto lookUp = [&pointerName]() -> const QMetaObject * {
        const QMetaType type = QMetaType::fromName(pointerName);
        const QMetaObject *pageType = type.isValid() ? type.metaObject() : nullptr;
        return pageType && pageType->inherits(&Page::staticMetaObject) ? pageType : nullptr;
    };
    // Tried before importing, so a type that is already registered costs no module load.
    if (const QMetaObject *pageType = lookUp())
        return pageType;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    // Importing a module loads its plugin, which registers its types.
    for (const QString &uri : std::as_const(pageModules())) {
        // Compiling the small document is enough to carry out the import; no object is created
        // from it. A failed import is logged and the search goes on with the next module.
        QQmlComponent importer(engine);
        importer.setData(QStringLiteral("import QtQml\nimport %1\nQtObject {}\n").arg(uri).toUtf8(), QUrl());
        if (importer.isError())
            qCWarning(lcNavigation).noquote() << "cannot import" << uri << "-" << importer.errorString();
        if (const QMetaObject *pageType = lookUp())
            return pageType;
    }
    return nullptr;
}

bool Frame::goBack()
{
    if (m_backStack.isEmpty())
        return false;
    // A copy is needed: show() takes the parameter by reference and removes this stack entry
    // before storing the parameter. The entry is removed there, after the build has succeeded, so
    // a failed step back can be tried again.
    const Entry entry = m_backStack.last();
    return show(entry.pageType, entry.parameter, NavigationMode::Back);
}

// Returns a page owned by this frame, or null with `error` filled in. Creation is split in two so
// that the page has its frame, parent and size before its markup is completed.
Page *Frame::build(const QMetaObject *pageType, QString *error)
{
    // The search includes base classes, so a page type may inherit its markup entry.
    const int markupIndex = pageType ? pageType->indexOfClassInfo("Markup") : -1;
    if (markupIndex < 0) {
        *error = QStringLiteral("the page type names no markup");
        return nullptr;
    }
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        *error = QStringLiteral("the frame has no QML engine");
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(QString::fromUtf8(pageType->classInfo(markupIndex).value())));
    if (component.isError()) {
        *error = component.errorString();
        return nullptr;
    }
    QObject *object = component.beginCreate(qmlContext(this) ? qmlContext(this) : engine->rootContext());
    auto *page = qobject_cast<Page *>(object);
    // The markup's root must be of the requested type or derived from it; being some other page is
    // not enough.
    if (!page || !object->metaObject()->inherits(pageType)) {
        // A creation that was begun has to be completed, even for an object that is deleted next.
        if (object)
            component.completeCreate();
        delete object;
        *error = component.isError() ? component.errorString()
                                     : QStringLiteral("the markup's root is not of the page type");
        return nullptr;
    }
    // Without this the QML engine could take ownership and let its garbage collector delete the
    // page while it is shown.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    page->m_frame = this;
    page->setParentItem(this);
    page->setSize(size());
    component.completeCreate();
    if (component.isError()) {
        delete page;
        *error = component.errorString();
        return nullptr;
    }
    return page;
}

bool Frame::show(const QMetaObject *pageType, const QVariant &parameter, NavigationMode mode)
{
    QString error;
    Page *page = build(pageType, &error);
    if (!page) {
        qCWarning(lcNavigation).noquote()
            << "cannot show" << (pageType ? pageType->className() : "(no type)") << "-" << error;
        NavigationFailedEventArgs failed;
        failed.sourcePageType = pageType;
        failed.errorText = error;
        Q_EMIT navigationFailed(failed);
        return false;
    }

    // Read before the stack changes, so that canGoBackChanged is emitted just when the answer
    // differs afterwards.
    const bool couldGoBack = canGoBack();
    if (Page *previous = m_page) {
        // Carries the type and parameter of the page being shown next, not those of the page being
        // left.
        NavigationEventArgs leaving { parameter, mode, pageType };
        previous->onNavigatedFrom(leaving);
        if (mode == NavigationMode::New) {
            // The current fields still describe the old page here, so this must run before they
            // are overwritten below. Going back does not push the page being left, so there is no
            // way forward to it.
            m_backStack.append(Entry { m_pageType, m_parameter });
            // A kiosk navigates for weeks without anyone going back far: the oldest entries (and the
            // records their parameters hold) are let go.
            if (m_backStack.size() > MaxBackStackDepth)
                m_backStack.removeFirst();
        }
        // The old page may be the one whose handler navigates: let it finish before it goes.
        previous->setVisible(false);
        // Takes the old page out of the scene at once, while the object lives on until the event
        // loop deletes it.
        previous->setParentItem(nullptr);
        previous->deleteLater();
    }
    if (mode == NavigationMode::Back)
        m_backStack.removeLast();

    m_page = page;
    m_pageType = pageType;
    m_parameter = parameter;
    page->forceActiveFocus();

    qCInfo(lcNavigation).noquote() << objectName() << "->" << pageType->className()
                                   << describeParameter(parameter);

    // Sent after the fields and the stack are updated, so onNavigatedTo() and the listeners find
    // the new page as the current one.
    NavigationEventArgs arriving { parameter, mode, pageType };
    Q_EMIT contentChanged();
    if (couldGoBack != canGoBack())
        Q_EMIT canGoBackChanged();
    page->onNavigatedTo(arriving);
    Q_EMIT navigated(arriving);
    return true;
}

// Pages are not anchored to the frame: build() gives the first size and this passes on later ones.
// Before the first navigation there is no page to resize.
void Frame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_page)
        m_page->setSize(newGeometry.size());
}

} // namespace Platform
