#include "LibraryContentTemplateSelector.h"

#include "DataModel/KioskContent.h"
#include "DataModel/Payloads.h"

namespace VantorelKiosk {

using namespace DataModel;

LibraryContentTemplateSelector::LibraryContentTemplateSelector(QObject *parent)
    : QObject(parent)
{ }

QQmlComponent *LibraryContentTemplateSelector::SelectTemplateCore(const QVariant &item) const
{
    const QObject *object = nullptr;
    if (item.metaType() == QMetaType::fromType<KioskContentPtr>())
        object = item.value<KioskContentPtr>().get();
    else if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
        object = item.value<QObject *>();

    // The category comes first: it is a content record too.
    if (qobject_cast<const KioskCategory *>(object))
        return CategoryTemplate;
    if (qobject_cast<const ImageContent *>(object))
        return KioskContentImageTemplate;
    if (qobject_cast<const VideoContent *>(object))
        return KioskContentVideoTemplate;
    if (qobject_cast<const Site *>(object))
        return KioskContentSiteTemplate;
    if (qobject_cast<const PdfContent *>(object))
        return KioskContentPdfTemplate;
    if (item.metaType() == QMetaType::fromType<QString>())
        return FooterItemTemplate;
    return DefaultTemplate;
}

} // namespace VantorelKiosk
