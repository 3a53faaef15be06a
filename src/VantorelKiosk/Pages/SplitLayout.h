#pragma once

#include "DataModel/Payloads.h"

#include "platform/Page.h"

#include <QPointer>

namespace VantorelKiosk {

class BrowserControl;

// Several browsers on one screen, turned by quarter or half turns so that they face different edges
// of the screen. Each layout has its own canvas, made only when the layout is chosen; its browsers
// are sized and placed from the canvas's size, and turned once, when the canvas has loaded.
class SplitLayout : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SplitLayoutBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/SplitLayout.qml")
    // The names of the canvases realised at the moment; each canvas's loader follows it.
    Q_PROPERTY(QStringList realizedCanvases READ realizedCanvases NOTIFY realizedCanvasesChanged)
public:
    explicit SplitLayout(QQuickItem *parent = nullptr);
    ~SplitLayout() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;
    void onNavigatedFrom(const Platform::NavigationEventArgs &args) override;

    // "default", "horizontal", "vertical" or "quad", case included; any other name applies nothing.
    Q_INVOKABLE void LoadLayout(const QString &name);
    void Defaultlayout();
    void ResizeHorizontal();
    void ResizeVertical();
    void ResizeQuad();

    Q_INVOKABLE void Page_Loaded();
    Q_INVOKABLE void Page_SizeChanged();
    Q_INVOKABLE void defaultSplit_Loaded();
    Q_INVOKABLE void horizontalSplit_Loaded();
    Q_INVOKABLE void verticalSplit_Loaded();
    Q_INVOKABLE void quadSplit_Loaded();
    Q_INVOKABLE void rotate_Click();

    // Set and read by nothing.
    QPointer<BrowserControl> browser1;
    // The layout in force; empty before one is applied.
    QString layout;
    QPointer<QQuickItem> defaultSplit;
    QPointer<QQuickItem> horizontalSplit;
    QPointer<QQuickItem> verticalSplit;
    QPointer<QQuickItem> quadSplit;
    QPointer<BrowserControl> BrowserQ1;
    QPointer<BrowserControl> BrowserQ2;
    QPointer<BrowserControl> BrowserQ3;
    QPointer<BrowserControl> BrowserQ4;
    QPointer<BrowserControl> BrowserV1;
    QPointer<BrowserControl> BrowserV2;
    QPointer<BrowserControl> BrowserH1;
    QPointer<BrowserControl> BrowserH2;
    QPointer<BrowserControl> DBrowser;

    // The browsers of the canvases realised at the moment.
    [[nodiscard]] QList<BrowserControl *> browsers() const;
    [[nodiscard]] QStringList realizedCanvases() const { return m_realizedCanvases; }

Q_SIGNALS:
    void realizedCanvasesChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Realises the canvas of that name (its loader) and returns it once it has loaded.
    QQuickItem *realize(const QString &name);
    QQuickItem *canvasOf(const QString &name) const;
    BrowserControl *browserIn(QQuickItem *canvas, const QString &name) const;

    QStringList m_realizedCanvases;
};

} // namespace VantorelKiosk
