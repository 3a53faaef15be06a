#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {
class InternalInputService;
class OnScreenKeyboard;
} // namespace OrvoKeyboard

namespace VantorelKiosk {

// The on-screen keyboard of a browser (the site view page's, a browser control's): the keyboard in its
// expander below the view, the tool bar button that shows or hides it, and the view model and input
// service the keyboard runs on. The host's markup binds the expander to `expanded` and the button's
// glyphs to `buttonText`.
class BrowserKeyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A browser's keyboard belongs to its browser.")
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY buttonTextChanged)
public:
    // The glyphs of the keyboard button (symbol font): chevron up or down, a space, a keyboard.
    static const QString ShowGlyphs;
    static const QString HideGlyphs;

    explicit BrowserKeyboard(QObject *parent = nullptr);
    ~BrowserKeyboard() override;

    // Shows `kb` and gives it a new view model on a new input service, pointed at `target`. The
    // previous view model and service go, and the service's delivery loop with it: setting the
    // keyboard up again does not add a loop. The keyboard's own close button folds it away, as the
    // tool bar's button does.
    void setUp(OrvoKeyboard::OnScreenKeyboard *kb, QObject *target);
    // The tool bar's button: an open keyboard folds away and the button offers to show it again; a
    // folded one opens and the button offers to hide it.
    void toggle();
    // Folds the keyboard away; the button keeps its glyphs.
    void collapse();
    // Ends the input service, and its delivery loop with it.
    void release();

    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] QString buttonText() const { return m_buttonText; }

Q_SIGNALS:
    void expandedChanged();
    void buttonTextChanged();
    // The keyboard queued keys for its target.
    void keysQueued();

private:
    void setExpanded(bool expanded);
    void setButtonText(const QString &text);

    QPointer<OrvoKeyboard::InternalInputService> m_inputService;
    bool m_expanded = false;
    QString m_buttonText = ShowGlyphs;
};

} // namespace VantorelKiosk
