#pragma once

#include "Navigation.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Platform {

class Frame;

// Base of every page. A page is a C++ class (state and handlers) that is the root type of its QML
// markup; the class names its markup with Q_CLASSINFO("Markup", "qrc:/...qml") so a frame can build
// it by type. Work that must follow the markup (the rest of the constructor) goes in
// componentComplete(), which runs once every named element exists.
//
// The page's named elements are those declared in its own markup and in the parts of it kept in
// files of their own (see PagePart). Elements inside another control's markup (a keyboard's keys, a
// browser control's tool bar) are that control's, whatever names they bear, and so are the elements
// of another page built inside this one (in a frame, or a control that is itself a page).
class Page : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KioskPage)
    Q_PROPERTY(Platform::Frame *frame READ frame NOTIFY frameChanged)
public:
    explicit Page(QQuickItem *parent = nullptr);
    ~Page() override;

    [[nodiscard]] Frame *frame() const;

    // The named element `name` of the page that is a T, or nullptr.
    template<class T> [[nodiscard]] T *element(const QString &name) const
    {
        return static_cast<T *>(findElement(name, T::staticMetaObject));
    }
    [[nodiscard]] QObject *findElement(const QString &name, const QMetaObject &type) const;

    // The document of the page's own markup: the one its class names, else the one it was built
    // from.
    [[nodiscard]] QUrl markupUrl() const;

    virtual void onNavigatedTo(const NavigationEventArgs &args);
    virtual void onNavigatedFrom(const NavigationEventArgs &args);

Q_SIGNALS:
    void frameChanged();

private:
    friend class Frame;
    QPointer<QQuickItem> m_frame;
};

// The root of a piece of a page's markup kept in a file of its own, such as one tab of a page: the
// elements declared in that file are the page's named elements, as if the page's markup held them.
// The file of any other root type is a control's own markup, whose elements the page does not see.
class PagePart : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KioskPagePart)
public:
    explicit PagePart(QQuickItem *parent = nullptr);
};

} // namespace Platform
