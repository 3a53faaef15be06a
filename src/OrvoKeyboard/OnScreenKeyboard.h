#pragma once

#include "KeyboardLayouts.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {

class KeyboardViewModel;

// The touch keyboard. Its markup (OnScreenKeyboard.qml, whose root is this type) binds every key
// button to the key models and commands of its data context, a KeyboardViewModel that the host sets.
//
// A host places an OnScreenKeyboard named "kb" in its markup and, once its own markup is complete,
// shows it, gives it a new KeyboardViewModel with a new InternalInputService hosted by the host, and
// points it at the control that is to receive text with SetTarget.
class OnScreenKeyboard : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnScreenKeyboardBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/OrvoKeyboard/OnScreenKeyboard.qml")
    Q_PROPERTY(OrvoKeyboard::KeyboardLayoutsEnum::KeyboardLayouts initialLayout READ InitialLayout WRITE
            setInitialLayout NOTIFY initialLayoutChanged)
    Q_PROPERTY(bool isCloseBtnCollapsed READ IsCloseBtnCollapsed WRITE setIsCloseBtnCollapsed NOTIFY
            isCloseBtnCollapsedChanged)
    Q_PROPERTY(QVariant host READ Host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QObject *dataContext READ dataContext WRITE setDataContext NOTIFY dataContextChanged)
public:
    explicit OnScreenKeyboard(QQuickItem *parent = nullptr);

    // The layout of the view model in the data context; setting it builds a new key set. Without a
    // view model the value is only kept.
    [[nodiscard]] KeyboardLayouts InitialLayout() const;
    void setInitialLayout(KeyboardLayouts layout);
    [[nodiscard]] bool IsCloseBtnCollapsed() const { return m_isCloseBtnCollapsed; }
    void setIsCloseBtnCollapsed(bool collapsed);
    // Kept for the host's markup; the keyboard does not read it.
    [[nodiscard]] QVariant Host() const { return m_host; }
    void setHost(const QVariant &host);

    [[nodiscard]] QObject *dataContext() const { return m_dataContext; }
    void setDataContext(QObject *context);
    [[nodiscard]] KeyboardViewModel *viewModel() const;

    // Points the keyboard at the control that receives its text. Answers false, and keeps the old
    // target, when `control` is not an item or the data context is not a KeyboardViewModel.
    Q_INVOKABLE bool SetTarget(QObject *control);
    [[nodiscard]] bool IsTarget() const { return true; }

    void OnScreenKeyBoard_Loaded();
    void UserControl_ManipulationDelta(QEvent *event);

Q_SIGNALS:
    void initialLayoutChanged();
    void isCloseBtnCollapsedChanged();
    void hostChanged();
    void dataContextChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    KeyboardLayouts m_initialLayout = KeyboardLayouts::French;
    bool m_isCloseBtnCollapsed = false;
    QVariant m_host;
    QPointer<QObject> m_dataContext;
    bool _contentLoaded = false;
};

} // namespace OrvoKeyboard
