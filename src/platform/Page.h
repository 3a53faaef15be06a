#pragma once

#include "Navigation.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Platform {

class Frame;

// Base of every page. A page is a C++ class (state and handlers) that is the root type of its QML
// markup; the class names its markup with Q_CLASSINFO("Markup", "qrc:/...qml") so a frame can build
// it by type. Work that must follow the markup (the rest of the constructor) goes in
// componentComplete(), which runs once every named element exists.
class Page : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KioskPage)
    Q_PROPERTY(Platform::Frame *frame READ frame NOTIFY frameChanged)
public:
    explicit Page(QQuickItem *parent = nullptr);
    ~Page() override;

    [[nodiscard]] Frame *frame() const;

    // The element of the markup whose objectName is `name`, or nullptr.
    template<class T> [[nodiscard]] T *element(const QString &name) const { return findChild<T *>(name); }

    virtual void onNavigatedTo(const NavigationEventArgs &args);
    virtual void onNavigatedFrom(const NavigationEventArgs &args);

Q_SIGNALS:
    void frameChanged();

private:
    friend class Frame;
    QPointer<QQuickItem> m_frame;
};

} // namespace Platform
