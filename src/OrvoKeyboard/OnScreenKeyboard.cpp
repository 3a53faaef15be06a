#include "OnScreenKeyboard.h"

#include "KeyboardViewModel.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace OrvoKeyboard {

OnScreenKeyboard::OnScreenKeyboard(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Drags that start on the keyboard stay on it: a surrounding flickable or page must not pan.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void OnScreenKeyboard::componentComplete()
{
    QQuickItem::componentComplete();
    _contentLoaded = true;
}

KeyboardViewModel *OnScreenKeyboard::viewModel() const
{
    return qobject_cast<KeyboardViewModel *>(m_dataContext);
}

KeyboardLayouts OnScreenKeyboard::InitialLayout() const
{
    if (KeyboardViewModel *model = viewModel())
        return model->Layout();
    return m_initialLayout;
}

void OnScreenKeyboard::setInitialLayout(KeyboardLayouts layout)
{
    if (KeyboardViewModel *model = viewModel())
        model->setLayout(layout);
    else
        m_initialLayout = layout;
    Q_EMIT initialLayoutChanged();
}

void OnScreenKeyboard::setIsCloseBtnCollapsed(bool collapsed)
{
    if (m_isCloseBtnCollapsed == collapsed)
        return;
    m_isCloseBtnCollapsed = collapsed;
    Q_EMIT isCloseBtnCollapsedChanged();
}

void OnScreenKeyboard::setHost(const QVariant &host)
{
    m_host = host;
    Q_EMIT hostChanged();
}

void OnScreenKeyboard::setDataContext(QObject *context)
{
    if (m_dataContext == context)
        return;
    if (m_dataContext)
        disconnect(m_dataContext, nullptr, this, nullptr);
    m_dataContext = context;
    if (KeyboardViewModel *model = viewModel())
        connect(model, &KeyboardViewModel::LayoutChanged, this, &OnScreenKeyboard::initialLayoutChanged);
    Q_EMIT dataContextChanged();
    Q_EMIT initialLayoutChanged();
}

bool OnScreenKeyboard::SetTarget(QObject *control)
{
    auto *item = qobject_cast<QQuickItem *>(control);
    KeyboardViewModel *model = viewModel();
    if (!item || !model)
        return false;
    model->setTargetBox(item);
    return true;
}

void OnScreenKeyboard::OnScreenKeyBoard_Loaded()
{
    if (KeyboardViewModel *model = viewModel())
        model->setIsCloseBtnCollapsed(IsCloseBtnCollapsed());
}

void OnScreenKeyboard::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Entering a window is what the keyboard calls being loaded.
    if (change == ItemSceneChange && value.window)
        OnScreenKeyBoard_Loaded();
}

void OnScreenKeyboard::UserControl_ManipulationDelta(QEvent *event)
{
    event->accept();
}

void OnScreenKeyboard::mousePressEvent(QMouseEvent *event)
{
    setKeepMouseGrab(true);
    event->accept();
}

void OnScreenKeyboard::mouseMoveEvent(QMouseEvent *event)
{
    UserControl_ManipulationDelta(event);
}

void OnScreenKeyboard::mouseReleaseEvent(QMouseEvent *event)
{
    setKeepMouseGrab(false);
    event->accept();
}

void OnScreenKeyboard::touchEvent(QTouchEvent *event)
{
    setKeepTouchGrab(!event->isEndEvent());
    UserControl_ManipulationDelta(event);
}

} // namespace OrvoKeyboard
