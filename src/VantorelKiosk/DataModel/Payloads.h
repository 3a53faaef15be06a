#pragma once

#include "ContentList.h"

#include "platform/Uri.h"

#include <QMetaType>
#include <QString>

#include <memory>

namespace VantorelKiosk::DataModel {

// The navigation parameter of the three viewers: the lists of the category and where to start.
class FlipViewPayload
{
public:
    ContentListPtr images;
    ContentListPtr videos;
    ContentListPtr pdfs;
    qint32 index = 0;
};

// The navigation parameter of the split layout.
class SplitLayoutPayload
{
public:
    QString LayoutMode;
    Platform::Uri homeUri;
};

using FlipViewPayloadPtr = std::shared_ptr<FlipViewPayload>;
using SplitLayoutPayloadPtr = std::shared_ptr<SplitLayoutPayload>;

} // namespace VantorelKiosk::DataModel

Q_DECLARE_METATYPE(VantorelKiosk::DataModel::KioskContentPtr)
Q_DECLARE_METATYPE(VantorelKiosk::DataModel::FlipViewPayloadPtr)
Q_DECLARE_METATYPE(VantorelKiosk::DataModel::SplitLayoutPayloadPtr)
