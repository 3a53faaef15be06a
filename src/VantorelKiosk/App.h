#pragma once

#include "platform/Application.h"
#include "platform/Navigation.h"

namespace VantorelKiosk {

// The application object: asks for full-screen launch, handles the launch and navigation failures.
class App : public Platform::Application
{
    Q_OBJECT
public:
    App();

    void onLaunched(const Platform::LaunchActivatedEventArgs &args) override;
    // Raises "Failed to load Page " followed by the page type's full name; nothing catches it.
    static void OnNavigationFailed(QObject *sender, const Platform::NavigationFailedEventArgs &args);
    void OnSuspending(QObject *sender, Platform::SuspendingOperation &operation);

    // Milliseconds since the process started, for the start-up log.
    static qint64 millisecondsSinceProcessStart();

private:
    void logFirstFrame();
};

} // namespace VantorelKiosk
