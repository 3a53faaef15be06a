#pragma once

#include <QCoroTask>
#include <QString>

namespace Platform {

// Starts the package's companion desktop process. The companion is optional: it exists only when an
// executable has been configured (command line `--companion PATH`), and the app only ever starts that
// one program, with no arguments and no shell.
class FullTrustProcessLauncher
{
public:
    static void setCompanionExecutable(const QString &path);
    [[nodiscard]] static QString companionExecutable();
    // Whether the platform offers the launch at all (a companion is configured).
    [[nodiscard]] static bool isAvailable();
    // Completes once the process has been started (or failed to start; failures are logged).
    static QCoro::Task<bool> launchFullTrustProcessForCurrentAppAsync();
};

} // namespace Platform
