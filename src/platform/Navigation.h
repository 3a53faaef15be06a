#pragma once

#include <QMetaType>
#include <QObject>
#include <QVariant>

namespace Platform {

enum class NavigationMode
{
    New,
    Back,
    Refresh
};

// What a page learns about the navigation that shows or leaves it.
class NavigationEventArgs
{
    Q_GADGET
    Q_PROPERTY(QVariant parameter MEMBER parameter)
    Q_PROPERTY(QString sourcePageType READ sourcePageTypeName)
public:
    QVariant parameter;
    NavigationMode mode = NavigationMode::New;
    const QMetaObject *sourcePageType = nullptr;

    [[nodiscard]] QString sourcePageTypeName() const
    {
        return sourcePageType ? QString::fromLatin1(sourcePageType->className()) : QString();
    }
};

class NavigationFailedEventArgs
{
    Q_GADGET
    Q_PROPERTY(QString sourcePageType READ sourcePageTypeName)
    Q_PROPERTY(QString errorText MEMBER errorText)
public:
    const QMetaObject *sourcePageType = nullptr;
    QString errorText;
    bool handled = false;

    [[nodiscard]] QString sourcePageTypeName() const
    {
        return sourcePageType ? QString::fromLatin1(sourcePageType->className()) : QString();
    }
};

} // namespace Platform

Q_DECLARE_METATYPE(Platform::NavigationEventArgs)
Q_DECLARE_METATYPE(Platform::NavigationFailedEventArgs)
