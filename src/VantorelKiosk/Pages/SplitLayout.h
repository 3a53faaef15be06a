#pragma once

#include "DataModel/Payloads.h"

#include "platform/Page.h"

namespace VantorelKiosk {

// Several browsers at once; for now it only keeps the layout it was opened with.
class SplitLayout : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SplitLayoutBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/SplitLayout.qml")
public:
    explicit SplitLayout(QQuickItem *parent = nullptr);
    ~SplitLayout() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;

    DataModel::SplitLayoutPayloadPtr payload;
};

} // namespace VantorelKiosk
