#pragma once

#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"

#include <QString>

// The rules of the category tree editor that need no page: the drag text of a grid record, the tree
// record that a dropped text makes, and the searches that remove or update a record somewhere in the
// tree.
namespace VantorelKiosk::ContentTreeEditing {

// The JSON text that a drag of one record carries.
[[nodiscard]] QString dragText(const DataModel::KioskContent &record);

// A new, independent tree record made from a dropped text: only the fields that a drop carries over
// are taken. Null when the text is no record or its Type is none of "Image", "Video", "Pdf", "Site";
// `error` then says why (empty for an unknown Type, which is not an error).
[[nodiscard]] DataModel::KioskContentPtr recordFromDrop(const QString &text, QString *error = nullptr);

// Each searches the collection's own items first, then the children of its categories in order, and
// changes at most one record. They return whether they found the record.
bool RemoveContent(DataModel::ContentList *collection, const DataModel::KioskContent *record);
bool UpdateText(DataModel::ContentList *collection, const DataModel::KioskContent &record);
bool TogglePdfContent(DataModel::ContentList *collection, const DataModel::PdfContent &record);

} // namespace VantorelKiosk::ContentTreeEditing
