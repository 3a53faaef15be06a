/*
 * Arranges browser controls on one of four canvases, each built on demand. LoadLayout leads to
 * realize, which adds the canvas name to m_realizedCanvases; the change signal makes that canvas's
 * loader build it, and the matching loaded handler looks up the browsers, sizes them and turns
 * them. The handlers record the choice in `layout`, except for the default one, where
 * Defaultlayout does so and also creates a browser in code. Later size changes arrive through
 * geometryChange, and Page_SizeChanged picks the arithmetic by `layout`.
 */
#include "SplitLayout.h"

#include "Controls/BrowserControl.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcSplitLayout, "kiosk.splitlayout")

namespace VantorelKiosk {

namespace {
// Each name is a layout name plus "Split", which LoadLayout relies on: "quad" becomes "quadSplit".
// The same strings name the loaders that canvasOf looks up.
const QStringList CanvasNames { QStringLiteral("defaultSplit"), QStringLiteral("horizontalSplit"),
    QStringLiteral("verticalSplit"), QStringLiteral("quadSplit") };
} // namespace

SplitLayout::SplitLayout(QQuickItem *parent)
    : Platform::Page(parent)
{ }

SplitLayout::~SplitLayout() = default;

void SplitLayout::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    // A parameter of another type yields a null pointer here, and no layout is applied.
    if (const auto payload = args.parameter.value<DataModel::SplitLayoutPayloadPtr>())
        LoadLayout(payload->LayoutMode);
    Platform::Page::onNavigatedTo(args);
}

void SplitLayout::onNavigatedFrom(const Platform::NavigationEventArgs &args)
{
    // The page goes a moment later; its browsers, their views and keyboards go now.
    if (!m_realizedCanvases.isEmpty()) {
        m_realizedCanvases.clear();
        Q_EMIT realizedCanvasesChanged();
    }
    Platform::Page::onNavigatedFrom(args);
}

QQuickItem *SplitLayout::canvasOf(const QString &name) const
{
    // The named element is the loader; the canvas is its `item`. The result is null if there is no
    // such loader, if it has not loaded, or if its item is not a visual one.
    auto *loader = element<QQuickItem>(name);
    return loader ? qobject_cast<QQuickItem *>(loader->property("item").value<QObject *>()) : nullptr;
}

BrowserControl *SplitLayout::browserIn(QQuickItem *canvas, const QString &name) const
{
    // The canvas only serves as a condition. The search itself goes by name through the page, so
    // browser names must differ between canvases.
    return canvas ? element<BrowserControl>(name) : nullptr;
}

QQuickItem *SplitLayout::realize(const QString &name)
{
    // A name already in the list sends no signal, so asking again just returns the canvas that is
    // there.
    if (!m_realizedCanvases.contains(name)) {
        m_realizedCanvases.append(name);
        // The canvas's loader builds it at once and reports it loaded before this returns.
        Q_EMIT realizedCanvasesChanged();
    }
    return canvasOf(name);
}

void SplitLayout::LoadLayout(const QString &name)
{
    if (name == QLatin1String("default"))
        Defaultlayout();
    else if (name == QLatin1String("horizontal") || name == QLatin1String("vertical")
        || name == QLatin1String("quad"))
        realize(name + QLatin1String("Split"));
}

void SplitLayout::Defaultlayout()
{
    // Set here because defaultSplit_Loaded, unlike the other loaded handlers, leaves `layout`
    // alone.
    layout = QStringLiteral("default");
    // realize fills defaultSplit indirectly, through defaultSplit_Loaded. The second check catches
    // a canvas that failed to load.
    if (!defaultSplit)
        realize(QStringLiteral("defaultSplit"));
    if (!defaultSplit)
        return;
    defaultSplit->setVisible(true);
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/VantorelKiosk/Viewers/Controls/BrowserControl.qml")));
    // Creation is split in two so that the browser already has its parents when completeCreate
    // finishes its bindings and runs componentComplete.
    QObject *object
        = component.beginCreate(qmlContext(defaultSplit) ? qmlContext(defaultSplit) : engine->rootContext());
    auto *browser = qobject_cast<BrowserControl *>(object);
    if (!browser) {
        qCWarning(lcSplitLayout).noquote() << "cannot create a browser:" << component.errorString();
        delete object;
        return;
    }
    // C++ ownership keeps the QML garbage collector away from the browser. Its QObject parent then
    // destroys it along with the canvas, while the parent item is what gets it drawn.
    QQmlEngine::setObjectOwnership(browser, QQmlEngine::CppOwnership);
    browser->setParent(defaultSplit);
    browser->setParentItem(defaultSplit);
    component.completeCreate();
    browser->setRotationAxis(QVector3D(0, 0, 1));
    // The turn is in the plane of the screen, about the middle of the canvas: (960, 540) for one
    // of 1920 by 1080.
    browser->setCenterPoint(
        QVector3D(float(defaultSplit->width()) * 0.5f, float(defaultSplit->height()) * 0.5f, 0));
    browser->setRotation(browser->rotation() + 90);
}

void SplitLayout::ResizeHorizontal()
{
    if (!horizontalSplit || !BrowserH1 || !BrowserH2)
        return;
    const double W = horizontalSplit->width();
    const double H = horizontalSplit->height();
    BrowserH1->setWidth(W);
    BrowserH1->setHeight(H * 0.5);
    BrowserH2->setWidth(W);
    BrowserH2->setHeight(H * 0.5);
    // On a canvas 1080 high, both browsers are 540 high and the second starts at 540. The first
    // one's position is not set here.
    BrowserH2->setY(H * 0.5);
}

void SplitLayout::ResizeVertical()
{
    if (!verticalSplit || !BrowserV1 || !BrowserV2)
        return;
    const double W = verticalSplit->width();
    const double H = verticalSplit->height();
    // Laid out upright with the canvas's height as their width, each centred on the centre of its
    // half: after its quarter turn about its own centre it covers exactly that half.
    BrowserV1->setWidth(H);
    BrowserV1->setHeight(W * 0.5);
    // Read back from the browser, so the sizes must be set first. For a canvas of 1920 by 1080 the
    // browser is 1080 by 960 and d is -60, which puts it at (-60, 60) with its centre at (480,
    // 540), the middle of the left half. The second sits at x = 900, with its centre at 1440.
    const double d = (BrowserV1->height() - BrowserV1->width()) * 0.5;
    BrowserV1->setY(-d);
    BrowserV1->setX(d);
    BrowserV2->setWidth(H);
    BrowserV2->setHeight(W * 0.5);
    BrowserV2->setY(-d);
    BrowserV2->setX(W * 0.5 + d);
}

void SplitLayout::ResizeQuad()
{
    if (!quadSplit || !BrowserQ1 || !BrowserQ2 || !BrowserQ3 || !BrowserQ4)
        return;
    const double W = quadSplit->width();
    const double H = quadSplit->height();
    for (BrowserControl *browser :
        { BrowserQ1.data(), BrowserQ2.data(), BrowserQ3.data(), BrowserQ4.data() }) {
        browser->setWidth(W * 0.5);
        browser->setHeight(H * 0.5);
    }
    // On 1920 by 1080 each browser is 960 by 540, and the fourth starts at (960, 540).
    BrowserQ1->setPosition(QPointF(0, 0));
    BrowserQ2->setPosition(QPointF(W * 0.5, 0));
    BrowserQ3->setPosition(QPointF(0, H * 0.5));
    BrowserQ4->setPosition(QPointF(W * 0.5, H * 0.5));
}

void SplitLayout::Page_Loaded() { }

void SplitLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Platform::Page::geometryChange(newGeometry, oldGeometry);
    // A mere move of the page changes nothing on the canvases. Before a layout is applied `layout`
    // is empty, and Page_SizeChanged matches no branch.
    if (newGeometry.size() != oldGeometry.size())
        Page_SizeChanged();
}

void SplitLayout::Page_SizeChanged()
{
    if (layout == QLatin1String("default")) {
        if (DBrowser && defaultSplit) {
            DBrowser->setHeight(defaultSplit->height());
            DBrowser->setWidth(defaultSplit->width());
        }
    } else if (layout == QLatin1String("horizontal")) {
        ResizeHorizontal();
    } else if (layout == QLatin1String("vertical")) {
        ResizeVertical();
    } else if (layout == QLatin1String("quad")) {
        ResizeQuad();
    }
}

void SplitLayout::defaultSplit_Loaded()
{
    defaultSplit = canvasOf(QStringLiteral("defaultSplit"));
    DBrowser = browserIn(defaultSplit, QStringLiteral("DBrowser"));
    if (DBrowser && defaultSplit) {
        DBrowser->setHeight(defaultSplit->height());
        DBrowser->setWidth(defaultSplit->width());
    }
}

void SplitLayout::horizontalSplit_Loaded()
{
    horizontalSplit = canvasOf(QStringLiteral("horizontalSplit"));
    BrowserH1 = browserIn(horizontalSplit, QStringLiteral("BrowserH1"));
    BrowserH2 = browserIn(horizontalSplit, QStringLiteral("BrowserH2"));
    // Recorded first so that later size changes reach ResizeHorizontal. The turn belongs here
    // rather than there, because that method runs again on each size change.
    layout = QStringLiteral("horizontal");
    ResizeHorizontal();
    if (BrowserH1)
        BrowserH1->Rotate(180);
}

void SplitLayout::verticalSplit_Loaded()
{
    verticalSplit = canvasOf(QStringLiteral("verticalSplit"));
    BrowserV1 = browserIn(verticalSplit, QStringLiteral("BrowserV1"));
    BrowserV2 = browserIn(verticalSplit, QStringLiteral("BrowserV2"));
    layout = QStringLiteral("vertical");
    ResizeVertical();
    // ResizeVertical has swapped width and height in advance, so the browsers cover their halves
    // only once these quarter turns are made.
    if (BrowserV1)
        BrowserV1->Rotate(90);
    if (BrowserV2)
        BrowserV2->Rotate(-90);
}

void SplitLayout::quadSplit_Loaded()
{
    quadSplit = canvasOf(QStringLiteral("quadSplit"));
    BrowserQ1 = browserIn(quadSplit, QStringLiteral("BrowserQ1"));
    BrowserQ2 = browserIn(quadSplit, QStringLiteral("BrowserQ2"));
    BrowserQ3 = browserIn(quadSplit, QStringLiteral("BrowserQ3"));
    BrowserQ4 = browserIn(quadSplit, QStringLiteral("BrowserQ4"));
    layout = QStringLiteral("quad");
    ResizeQuad();
    // The two browsers of the upper row are turned upside down; the lower row stays upright.
    if (BrowserQ1)
        BrowserQ1->Rotate(180);
    if (BrowserQ2)
        BrowserQ2->Rotate(180);
}

void SplitLayout::rotate_Click() { }

QList<BrowserControl *> SplitLayout::browsers() const
{
    QList<BrowserControl *> result;
    for (const QString &name : CanvasNames) {
        // Canvases that are not loaded are skipped. The search goes through all descendants, so it
        // also finds the browser that Defaultlayout parents to its canvas.
        if (QQuickItem *canvas = canvasOf(name))
            result += canvas->findChildren<BrowserControl *>();
    }
    return result;
}

} // namespace VantorelKiosk
