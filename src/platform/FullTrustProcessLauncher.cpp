#include "FullTrustProcessLauncher.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

Q_LOGGING_CATEGORY(lcCompanion, "kiosk.companion")

namespace Platform {

namespace {
QString &companion()
{
    static QString path;
    return path;
}
} // namespace

void FullTrustProcessLauncher::setCompanionExecutable(const QString &path)
{
    companion() = path;
}

QString FullTrustProcessLauncher::companionExecutable()
{
    return companion();
}

bool FullTrustProcessLauncher::isAvailable()
{
    return !companion().isEmpty();
}

QCoro::Task<bool> FullTrustProcessLauncher::launchFullTrustProcessForCurrentAppAsync()
{
    if (!isAvailable())
        co_return false;
    const QFileInfo info(companion());
    if (!info.isFile() || !info.isExecutable()) {
        qCWarning(lcCompanion) << "companion" << companion() << "is not an executable file";
        co_return false;
    }
    const bool started = QProcess::startDetached(info.absoluteFilePath(), {});
    if (!started)
        qCWarning(lcCompanion) << "companion" << companion() << "could not be started";
    co_return started;
}

} // namespace Platform
