#include "Page.h"

#include "Frame.h"

#include <QQmlContext>

namespace Platform {

namespace {

// The document whose markup declared `object`; empty for an object that no markup declared.
QUrl declaringDocument(const QObject *object)
{
    const QQmlContext *context = qmlContext(object);
    return context ? context->baseUrl() : QUrl();
}

struct ElementSearch
{
    const QString &name;
    const QMetaObject &type;

    // Searches the children of `parent`, whose own markup is among `documents`. The children of a
    // part's root that its file declares bring that file into the search below them.
    QObject *in(const QObject *parent, const QList<QUrl> &documents, bool partRoot) const
    {
        for (QObject *child : parent->children()) {
            const QUrl document = declaringDocument(child);
            if (!document.isEmpty() && !documents.contains(document) && partRoot) {
                QList<QUrl> withPart = documents;
                withPart.append(document);
                if (QObject *found = visit(child, withPart))
                    return found;
                continue;
            }
            if (QObject *found = visit(child, documents))
                return found;
        }
        return nullptr;
    }

    QObject *visit(QObject *object, const QList<QUrl> &documents) const
    {
        const bool declaredHere = documents.contains(declaringDocument(object));
        if (declaredHere && object->objectName() == name && object->metaObject()->inherits(&type))
            return object;
        // Another page has elements of its own; below it nothing is this page's.
        if (qobject_cast<const Page *>(object))
            return nullptr;
        // Objects of another control's markup are walked through (the page's markup may have placed
        // its own elements in the control), but never match.
        return in(object, documents, declaredHere && qobject_cast<const PagePart *>(object));
    }
};

} // namespace

Page::Page(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

Page::~Page() = default;

Frame *Page::frame() const
{
    return static_cast<Frame *>(m_frame.data());
}

QUrl Page::markupUrl() const
{
    const QMetaObject *type = metaObject();
    const int index = type->indexOfClassInfo("Markup");
    if (index >= 0)
        return QUrl(QString::fromUtf8(type->classInfo(index).value()));
    return declaringDocument(this);
}

QObject *Page::findElement(const QString &name, const QMetaObject &type) const
{
    if (name.isEmpty())
        return nullptr;
    return ElementSearch { name, type }.in(this, { markupUrl() }, false);
}

void Page::onNavigatedTo(const NavigationEventArgs &) { }

void Page::onNavigatedFrom(const NavigationEventArgs &) { }

PagePart::PagePart(QQuickItem *parent)
    : QQuickItem(parent)
{ }

} // namespace Platform
