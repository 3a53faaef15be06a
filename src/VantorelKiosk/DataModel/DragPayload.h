#pragma once

#include <QString>

namespace VantorelKiosk {

// Declared for drags but built nowhere: a drag carries the record's JSON text instead.
class DragPayload
{
public:
    QString FileName;
    QString FileType;
};

} // namespace VantorelKiosk
