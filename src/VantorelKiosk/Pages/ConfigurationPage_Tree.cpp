// The administration page's category tree editor: drags from the grids, drops on the tree, the
// categories, the selection across the grids and the cards' delete and rename.

#include "ConfigurationPage.h"

#include "Controls/ContentCard.h"
#include "Controls/ContentTreeModel.h"
#include "Rules/ContentTreeEditing.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAdminTree, "kiosk.admin.tree")

namespace VantorelKiosk {

using namespace DataModel;

namespace {

// Null when the variant holds no object or one that is no KioskContent, so callers need a single
// test.
KioskContent *contentOf(const QVariant &value)
{
    return qobject_cast<KioskContent *>(value.value<QObject *>());
}

} // namespace

QString ConfigurationPage::ListView_DragItemsStarting(QObject *sender, const QVariantList &items)
{
    // The class is tested by name, so a grid or another control leaves the last source list in
    // place. This happens before the count is checked, so a drag of several records also updates
    // it.
    if (sender && sender->inherits("QQuickListView"))
        sourceListView = qobject_cast<QQuickItem *>(sender);
    // Only a drag of exactly one record carries text; the tree refuses anything else.
    if (items.size() != 1)
        return {};
    const KioskContent *record = contentOf(items.first());
    return record ? ContentTreeEditing::dragText(*record) : QString();
}

void ConfigurationPage::GridView_PointerPressed(QObject *)
{
    // The grid's own press and hold starts the drag (the markup's drag source); there is nothing to
    // prepare here.
}

bool ConfigurationPage::categoryTree_DragOver(bool hasText)
{
    // True: the tree accepts the drag as a copy.
    return hasText;
}

void ConfigurationPage::categoryTree_Drop(const QString &text, bool hasText)
{
    if (!hasText)
        return;
    QString error;
    // Two outcomes are kept apart: an error text is logged and ends the drop, while a null record
    // without an error is passed over silently below.
    const KioskContentPtr record = ContentTreeEditing::recordFromDrop(text, &error);
    if (!error.isEmpty()) {
        qCWarning(lcAdminTree).noquote() << "dropped text is no record and is ignored:" << error;
        return;
    }
    // Dropped records always go to the root; the tree's own reordering moves them on.
    if (record && kioskContent)
        kioskContent->append(record);
}

void ConfigurationPage::addcategoryButton_Click()
{
    // The text is read from the control at the moment of the click; a missing box counts as an
    // empty name and adds nothing.
    const QString name = categoryBox ? categoryBox->property("text").toString() : QString();
    if (name.isEmpty() || !kioskContent)
        return;
    auto category = std::make_shared<KioskCategory>();
    category->setName(name);
    kioskContent->append(category);
}

void ConfigurationPage::deleteSelectedTreeviewItem_Click()
{
    if (!categoryTree)
        return;
    // The tree control owns the selection, so it is asked at each click; null means that nothing
    // usable is selected.
    const auto *record = contentOf(categoryTree->property("selectedRecord"));
    if (record)
        RemoveContent(kioskContent.get(), record);
}

bool ConfigurationPage::RemoveContent(ContentList *collection, const KioskContent *record)
{
    // The tree rules are in ContentTreeEditing for this and the two methods below. The handlers
    // here pass the root list, kioskContent.
    return ContentTreeEditing::RemoveContent(collection, record);
}

bool ConfigurationPage::UpdateText(ContentList *collection, const KioskContent &record)
{
    return ContentTreeEditing::UpdateText(collection, record);
}

bool ConfigurationPage::TogglePdfContent(ContentList *collection, const PdfContent &record)
{
    return ContentTreeEditing::TogglePdfContent(collection, record);
}

// Keeps at most one record selected across the four grids. The grid that raised the event names
// the current record, and every other record in all four lists is deselected; the current one is
// left untouched, not selected here.
void ConfigurationPage::GridView_SelectionChanged(QObject *sender)
{
    if (!sender)
        return;
    // The sender serves only for its object name; the grid itself comes from the page's fields,
    // and an unknown name or a null field ends the call.
    const QString name = sender->objectName();
    QQuickItem *grid = nullptr;
    if (name == QLatin1String("pdfGridView"))
        grid = pdfGridView;
    else if (name == QLatin1String("imagesGridView"))
        grid = imagesGridView;
    else if (name == QLatin1String("videosGridView"))
        grid = videosGridView;
    else if (name == QLatin1String("sitesGridView"))
        grid = sitesGridView;
    if (!grid)
        return;
    auto *list = qobject_cast<ContentList *>(grid->property("model").value<QObject *>());
    const int index = grid->property("currentIndex").toInt();
    // A grid without a current item reports -1, and an index may outlast a shortened list: with 3
    // records only 0 to 2 pass.
    if (!list || index < 0 || index >= list->size())
        return;
    const KioskContent *selected = list->at(index).get();
    for (const ContentListPtr &each : { pdfList, imageList, videoList, siteList }) {
        if (!each)
            continue;
        for (const KioskContentPtr &record : *each) {
            // Records are compared by address, so two records with equal contents still count as
            // different.
            if (record && record.get() != selected)
                record->setSelected(false);
        }
    }
}

void ConfigurationPage::ContentCard_DeleteClick(QObject *sender)
{
    auto *card = qobject_cast<Controls::ContentCard *>(sender);
    const auto *record = card ? qobject_cast<KioskContent *>(card->dataContext()) : nullptr;
    if (!record)
        return;
    const QString type = record->type();
    // The type decides which list gives up the record. A site card matches no branch and removes
    // nothing, and the category tree is not touched here.
    if (type == QLatin1String("Image") && imageList)
        imageList->remove(record);
    else if (type == QLatin1String("Video") && videoList)
        videoList->remove(record);
    else if (type == QLatin1String("Pdf") && pdfList)
        pdfList->remove(record);
}

void ConfigurationPage::ContentCard_EditClick(QObject *sender)
{
    auto *card = qobject_cast<Controls::ContentCard *>(sender);
    auto *record = card ? qobject_cast<KioskContent *>(card->dataContext()) : nullptr;
    if (!record)
        return;
    // The new name must be on the record first, because UpdateText gets nothing but the record to
    // take it from.
    record->setDisplayName(card->EditedText());
    UpdateText(kioskContent.get(), *record);
}

void ConfigurationPage::ToggleSwitch_Toggled(QObject *sender)
{
    // A switch whose data context is no PDF record, or is missing, changes nothing. The switch's
    // own state is not passed on, only the record.
    const auto *pdf
        = sender ? qobject_cast<PdfContent *>(sender->property("dataContext").value<QObject *>()) : nullptr;
    if (pdf)
        TogglePdfContent(kioskContent.get(), *pdf);
}

} // namespace VantorelKiosk
