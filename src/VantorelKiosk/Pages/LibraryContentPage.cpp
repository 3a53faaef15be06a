/*
 * Sorts the direct children of one category into four groups and opens the viewer that suits a
 * tapped tile. onNavigatedTo takes the category from the navigation parameter, then
 * GenerateLibrary fills the groups, decides which panels show and raises one signal for the whole
 * page. A tap navigates the library page's frame, with the complete group as payload, so the
 * viewer can move on to the neighbouring items.
 */
#include "LibraryContentPage.h"

#include "FullScreenImage.h"
#include "LibraryPage.h"
#include "ViewerPages.h"

#include "DataModel/KioskContent.h"
#include "DataModel/Payloads.h"

namespace VantorelKiosk {

using namespace DataModel;

// Every list exists from the start, so GenerateLibrary can walk filesList even when no category
// arrives.
LibraryContentPage::LibraryContentPage(QQuickItem *parent)
    : Platform::Page(parent)
    , filesList(std::make_shared<ContentList>())
    , imageList(std::make_shared<ContentList>())
    , videoList(std::make_shared<ContentList>())
    , pdfList(std::make_shared<ContentList>())
    , siteList(std::make_shared<ContentList>())
{ }

LibraryContentPage::~LibraryContentPage() = default;

void LibraryContentPage::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    // Anything but a category leaves the page empty.
    if (args.parameter.metaType() == QMetaType::fromType<KioskContentPtr>()) {
        const KioskContentPtr record = args.parameter.value<KioskContentPtr>();
        if (auto *category = qobject_cast<KioskCategory *>(record.get())) {
            // The category's own list is shared, not copied; a category without one leaves the
            // empty list in place.
            if (category->Children)
                filesList = category->Children;
            m_categoryName = category->name();
        }
    }
    GenerateLibrary();
    Platform::Page::onNavigatedTo(args);
}

// Expects a fresh page: the groups are added to without being cleared, and the panel flags only
// ever go from true to false.
void LibraryContentPage::GenerateLibrary()
{
    bool subCategories = false;
    for (const KioskContentPtr &record : *filesList) {
        const QObject *object = record.get();
        // Remembers whether a subcategory was met; these get no tile and only affect the text for
        // an empty page.
        subCategories = subCategories || qobject_cast<const KioskCategory *>(object);
        if (qobject_cast<const ImageContent *>(object))
            imageList->append(record);
        if (qobject_cast<const VideoContent *>(object))
            videoList->append(record);
        if (qobject_cast<const PdfContent *>(object))
            pdfList->append(record);
        if (qobject_cast<const Site *>(object))
            siteList->append(record);
    }
    m_imagesSource = imageList;
    m_videosSource = videoList;
    m_pdfsSource = pdfList;
    m_sitesSource = siteList;
    if (imageList->size() < 1)
        m_imagePanelVisible = false;
    if (videoList->size() < 1)
        m_videoPanelVisible = false;
    if (pdfList->size() < 1)
        m_pdfPanelVisible = false;
    if (siteList->size() < 1)
        m_sitePanelVisible = false;
    // A visitor who opened a category with nothing to show learns why, and where to go instead.
    if (imageList->isEmpty() && videoList->isEmpty() && pdfList->isEmpty() && siteList->isEmpty())
        m_emptyText = subCategories
            ? QStringLiteral(
                "Cette catégorie ne contient que des sous-catégories : choisissez-en une dans le menu.")
            : QStringLiteral("Cette catégorie est vide.");
    else
        m_emptyText.clear();
    // Comes last because the bindings read all the values at this signal.
    Q_EMIT groupsChanged();
}

void LibraryContentPage::Container_ItemClick(QObject *, QObject *clickedItem)
{
    auto *item = qobject_cast<KioskContent *>(clickedItem);
    Platform::Frame *frame = LibraryPage::libraryFrame();
    if (!item || !frame)
        return;
    // The member pointer names the payload list to fill, which lets one lambda serve pictures,
    // videos and documents.
    const auto open
        = [&](const ContentListPtr &group, ContentListPtr FlipViewPayload::*member, const char *pageType) {
              auto payload = std::make_shared<FlipViewPayload>();
              (*payload).*member = group;
              // The position counts within the group, not the category: with the children video,
              // picture A, picture B, a tap on B gives 1, not 2.
              payload->index = qint32(group->indexOf(item));
              frame->navigate(pageType, QVariant::fromValue(payload));
          };
    const QString type = item->type();
    if (type == QLatin1String("Image"))
        open(imageList, &FlipViewPayload::images, FullScreenImage::staticMetaObject.className());
    else if (type == QLatin1String("Video"))
        open(videoList, &FlipViewPayload::videos, ViewerPages::FullScreenVideo);
    else if (type == QLatin1String("Pdf"))
        open(pdfList, &FlipViewPayload::pdfs, ViewerPages::FullScreenPdf);
    else if (type == QLatin1String("Site")) {
        // A site needs no neighbours, so its address alone is the parameter.
        if (auto *site = qobject_cast<Site *>(item))
            frame->navigate(ViewerPages::SiteViewPage, QVariant::fromValue(site->address()));
    }
}

} // namespace VantorelKiosk
