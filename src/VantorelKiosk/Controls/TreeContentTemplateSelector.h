#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk {

// Chooses the template of each item of the administration page's category tree from its kind.
class TreeContentTemplateSelector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Lower-case names in the markup: an upper-case name would be read as an attached property there.
    Q_PROPERTY(QQmlComponent *defaultTemplate MEMBER DefaultTemplate)
    Q_PROPERTY(QQmlComponent *categoryTemplate MEMBER CategoryTemplate)
    Q_PROPERTY(QQmlComponent *kioskContentTemplate MEMBER KioskContentTemplate)
    Q_PROPERTY(QQmlComponent *kioskContentImageTemplate MEMBER KioskContentImageTemplate)
    Q_PROPERTY(QQmlComponent *kioskContentVideoTemplate MEMBER KioskContentVideoTemplate)
    Q_PROPERTY(QQmlComponent *kioskContentSiteTemplate MEMBER KioskContentSiteTemplate)
    Q_PROPERTY(QQmlComponent *kioskContentPdfTemplate MEMBER KioskContentPdfTemplate)
public:
    explicit TreeContentTemplateSelector(QObject *parent = nullptr);

    // `item` is a record as an object, or anything else (which gets the default template).
    Q_INVOKABLE QQmlComponent *SelectTemplateCore(QObject *item, QObject *container = nullptr) const;

    QPointer<QQmlComponent> DefaultTemplate;
    QPointer<QQmlComponent> CategoryTemplate;
    // Set by the markup and never chosen.
    QPointer<QQmlComponent> KioskContentTemplate;
    QPointer<QQmlComponent> KioskContentImageTemplate;
    QPointer<QQmlComponent> KioskContentVideoTemplate;
    QPointer<QQmlComponent> KioskContentSiteTemplate;
    QPointer<QQmlComponent> KioskContentPdfTemplate;
};

} // namespace VantorelKiosk
