/*
 * Maps a record's kind to one of the templates set from the markup; the selector holds them by
 * QPointer and does not own them, so an unset or destroyed template comes back as null.
 */
#include "TreeContentTemplateSelector.h"

#include "DataModel/KioskContent.h"

namespace VantorelKiosk {

TreeContentTemplateSelector::TreeContentTemplateSelector(QObject *parent)
    : QObject(parent)
{ }

QQmlComponent *TreeContentTemplateSelector::SelectTemplateCore(QObject *item, QObject *) const
{
    const auto *record = qobject_cast<const DataModel::KioskContent *>(item);
    // The cast also gives null for a null item.
    if (!record)
        return DefaultTemplate;
    switch (record->kind()) {
    case DataModel::ContentKind::KioskCategory:
        return CategoryTemplate;
    case DataModel::ContentKind::ImageContent:
        return KioskContentImageTemplate;
    case DataModel::ContentKind::VideoContent:
        return KioskContentVideoTemplate;
    case DataModel::ContentKind::Site:
        return KioskContentSiteTemplate;
    case DataModel::ContentKind::PdfContent:
        return KioskContentPdfTemplate;
    // A plain record has no template of its own here and shares the default with any unlisted
    // kind.
    case DataModel::ContentKind::KioskContent:
        break;
    }
    return DefaultTemplate;
}

} // namespace VantorelKiosk
