#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

class QQuickItem;

namespace Platform {

// What typing into a view of a web document takes: the keyboard focus on the view, the item inside
// that receives the key events, and scripts run in its page. The web view implements it; code that
// types into it (the on-screen keyboard) reaches it through qobject_cast, without linking the web
// engine.
class ScriptedView
{
public:
    virtual ~ScriptedView() = default;

    // Gives the keyboard focus to the view (key events then reach its page).
    virtual void focusView() = 0;
    // The item inside that receives key events; null while the view shows nothing.
    [[nodiscard]] virtual QQuickItem *engineView() const = 0;
    // Runs a script in the top-level page and completes with its result.
    virtual QCoro::Task<QVariant> executeScriptAsync(QString script) = 0;
};

} // namespace Platform

Q_DECLARE_INTERFACE(Platform::ScriptedView, "org.vantorel.kiosk.ScriptedView")
