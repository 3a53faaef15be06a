#pragma once

#include "Color.h"
#include "ContentList.h"
#include "KioskContent.h"

#include <QJsonObject>
#include <QString>

// The JSON text forms of the records, as stored in the settings store and carried by drags.
// Readers find members by name and ignore type tags; they throw Platform::FormatException for text
// that is not of the expected form.
namespace VantorelKiosk::DataModel::ContentJson {

// One record object: exactly the record's data members, null members included.
QJsonObject toObject(const KioskContent &record, bool typeTags = false);
// A record of `kind` made with its constructor, then given every member present in `object`.
KioskContentPtr fromObject(const QJsonObject &object, ContentKind kind);

// A plain JSON array of record objects.
QString writeList(const ContentList *list);
// "siteList": an object with "$type" and "$values", "$type" first in every object inside it.
QString writeTaggedList(const ContentList *list);
// A list of `kind` from a JSON array or an object holding a "$values" array; JSON null gives none.
ContentListPtr readList(const QString &text, ContentKind kind);

QString writeRecord(const KioskContent &record);
// One record read as the given kind (the drop handler reads a plain KioskContent).
KioskContentPtr readRecord(const QString &text, ContentKind kind = ContentKind::KioskContent);

QString writeColor(const Color &color);
Color readColor(const QString &text);
QString writeNumber(double value);
double readNumber(const QString &text);

// The type-naming texts of the tags; no reader uses them.
QString typeTag(ContentKind kind);
QString listTypeTag(ContentKind kind);
QString colorTypeTag();

} // namespace VantorelKiosk::DataModel::ContentJson
