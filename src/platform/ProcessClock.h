#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

namespace Platform {

// Milliseconds since the kernel started this process, for start-up logs. Header-only, so that a program
// that links nothing of the kiosk can report its start-up the same way. -1 when it cannot be read.
inline qint64 millisecondsSinceProcessStart()
{
    // The kernel's start time of this process, in clock ticks since boot, against the boot clock.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 22 of the whole line is the 20th after the command name.
    if (fields.size() <= 19)
        return -1;
    bool ok = false;
    const qint64 ticks = fields.at(19).toLongLong(&ok);
    timespec now {};
    if (!ok || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - ticks * 1000 / sysconf(_SC_CLK_TCK);
}

} // namespace Platform
