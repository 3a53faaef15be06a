/*
 * Turns a record into drag text and back into a fresh record, and finds one record in a tree of
 * lists to remove or change it. The three editing functions share one recursive search and differ
 * only in the callback they pass. The callback tests an entry and, on a match, changes it and
 * returns true, which ends the whole search, so one call changes at most one record.
 */
#include "ContentTreeEditing.h"

#include "DataModel/ContentJson.h"

#include "platform/Exceptions.h"

#include <functional>

namespace VantorelKiosk::ContentTreeEditing {

using namespace DataModel;

namespace {

// The search order of the editor: own items first, then each non-empty category's children.
bool searchTree(ContentList *collection, const std::function<bool(ContentList *, qsizetype)> &matchAndApply)
{
    if (!collection)
        return false;
    // Null entries are skipped here, so the callbacks may dereference the entry at their index
    // without a test of their own.
    for (qsizetype i = 0; i < collection->size(); ++i) {
        if (collection->at(i) && matchAndApply(collection, i))
            return true;
    }
    // Categories are entered only after the whole list has been tested, so an item of this list
    // wins over an equal one deeper down. Each category is then searched to its full depth before
    // the next one.
    for (qsizetype i = 0; i < collection->size(); ++i) {
        const auto category = collection->atAs<KioskCategory>(i);
        if (category && category->Children && !category->Children->isEmpty()
            && searchTree(category->Children.get(), matchAndApply))
            return true;
    }
    return false;
}

} // namespace

QString dragText(const KioskContent &record)
{
    return ContentJson::writeRecord(record);
}

KioskContentPtr recordFromDrop(const QString &text, QString *error)
{
    if (error)
        error->clear();
    // The first reading takes only the common fields and the type name; PDF and site records are
    // read a second time below, as their own kind, to reach the fields that only they have.
    try {
        const KioskContentPtr dropped = ContentJson::readRecord(text, ContentKind::KioskContent);
        if (!dropped) {
            if (error)
                *error = QStringLiteral("the dropped text is no record");
            return nullptr;
        }
        const QString type = dropped->type();
        if (type == QLatin1String("Image"))
            return std::make_shared<ImageContent>(
                dropped->path(), dropped->fileName(), dropped->thumbnailPath());
        if (type == QLatin1String("Video"))
            return std::make_shared<VideoContent>(
                dropped->path(), dropped->fileName(), dropped->thumbnailPath());
        if (type == QLatin1String("Pdf")) {
            const auto pdf = std::dynamic_pointer_cast<PdfContent>(
                ContentJson::readRecord(text, ContentKind::PdfContent));
            return std::make_shared<PdfContent>(
                pdf->path(), pdf->fileName(), pdf->thumbnailPath(), pdf->authorizePrint());
        }
        if (type == QLatin1String("Site")) {
            const auto site
                = std::dynamic_pointer_cast<Site>(ContentJson::readRecord(text, ContentKind::Site));
            return std::make_shared<Site>(site->address(), site->title());
        }
        // An unknown type gives null with the error text still empty from the start of the
        // function, which is how a caller tells it from a text that could not be read.
        return nullptr;
    } catch (const Platform::PlatformException &e) {
        if (error)
            *error = e.message();
        return nullptr;
    }
}

bool RemoveContent(ContentList *collection, const KioskContent *record)
{
    return searchTree(collection, [record](ContentList *list, qsizetype i) {
        // Records are compared by pointer, so another record with equal contents stays in the
        // tree.
        if (list->at(i).get() != record)
            return false;
        // Removing an entry shifts the later ones, which is harmless only because returning true
        // stops the loop over this list at once.
        list->removeAt(i);
        return true;
    });
}

bool UpdateText(ContentList *collection, const KioskContent &record)
{
    // Both texts are copied before the search, so the values applied do not depend on the record
    // passed in, which may itself be in the tree.
    const QString fileName = record.fileName();
    const QString displayName = record.displayName();
    return searchTree(collection, [&](ContentList *list, qsizetype i) {
        if (list->at(i)->fileName() != fileName)
            return false;
        list->at(i)->setDisplayName(displayName);
        return true;
    });
}

bool TogglePdfContent(ContentList *collection, const PdfContent &record)
{
    const QString fileName = record.fileName();
    const bool authorize = record.authorizePrint();
    return searchTree(collection, [&](ContentList *list, qsizetype i) {
        if (list->at(i)->fileName() != fileName)
            return false;
        // Only a PDF record has the flag; another kind with the same file name is left as it is.
        if (const auto pdf = std::dynamic_pointer_cast<PdfContent>(list->at(i)))
            pdf->setAuthorizePrint(authorize);
        // The match ends the search even when nothing was set, so a PDF with the same file name
        // further on is not reached.
        return true;
    });
}

} // namespace VantorelKiosk::ContentTreeEditing
