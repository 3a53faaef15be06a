#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk {

// Chooses the template of each entry of the library's menu from the entry's kind.
class LibraryContentTemplateSelector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The markup sets the templates under lower-case names (an upper-case name would be read as an
    // attached property there).
    Q_PROPERTY(QQmlComponent *defaultTemplate MEMBER DefaultTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent *categoryTemplate MEMBER CategoryTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent *kioskContentTemplate MEMBER KioskContentTemplate NOTIFY templatesChanged)
    Q_PROPERTY(
        QQmlComponent *kioskContentImageTemplate MEMBER KioskContentImageTemplate NOTIFY templatesChanged)
    Q_PROPERTY(
        QQmlComponent *kioskContentVideoTemplate MEMBER KioskContentVideoTemplate NOTIFY templatesChanged)
    Q_PROPERTY(
        QQmlComponent *kioskContentSiteTemplate MEMBER KioskContentSiteTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent *kioskContentPdfTemplate MEMBER KioskContentPdfTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent *footerItemTemplate MEMBER FooterItemTemplate NOTIFY templatesChanged)
public:
    explicit LibraryContentTemplateSelector(QObject *parent = nullptr);

    // `item` is a record (as an object or a shared record), a text, or none.
    Q_INVOKABLE QQmlComponent *SelectTemplateCore(const QVariant &item) const;

    QPointer<QQmlComponent> DefaultTemplate;
    QPointer<QQmlComponent> CategoryTemplate;
    QPointer<QQmlComponent> KioskContentTemplate;
    QPointer<QQmlComponent> KioskContentImageTemplate;
    QPointer<QQmlComponent> KioskContentVideoTemplate;
    QPointer<QQmlComponent> KioskContentSiteTemplate;
    QPointer<QQmlComponent> KioskContentPdfTemplate;
    QPointer<QQmlComponent> FooterItemTemplate;

Q_SIGNALS:
    void templatesChanged();
};

} // namespace VantorelKiosk
