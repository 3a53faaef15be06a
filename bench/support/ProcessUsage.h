#pragma once

// What the kiosk process and the engine's helper processes (renderers, the GPU and utility
// processes) hold at a moment, read from /proc; shared by the benchmarks.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

#include <malloc.h>
#include <unistd.h>

namespace Bench {

struct ProcessUsage
{
    qint64 rssKiB = 0;
    int threads = 0;
    int helpers = 0;
    qint64 helpersRssKiB = 0;
};

inline qint64 statusField(const QString &path, const QByteArray &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

inline ProcessUsage processUsage()
{
    // Memory freed by the program but still held by the allocator is not the program's.
    malloc_trim(0);
    ProcessUsage result;
    result.rssKiB = statusField(QStringLiteral("/proc/self/status"), "VmRSS");
    result.threads = int(statusField(QStringLiteral("/proc/self/status"), "Threads"));
    // The engine's helpers are children and grandchildren (renderers are forked by a zygote).
    QHash<qint64, qint64> parents;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() > 0)
            parents.insert(pid.toInt(), statusField(QStringLiteral("/proc/%1/status").arg(pid), "PPid"));
    }
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        qint64 ancestor = it.value();
        while (ancestor > 1 && ancestor != getpid())
            ancestor = parents.value(ancestor, 0);
        if (ancestor != getpid())
            continue;
        ++result.helpers;
        result.helpersRssKiB
            += qMax<qint64>(0, statusField(QStringLiteral("/proc/%1/status").arg(it.key()), "VmRSS"));
    }
    return result;
}

} // namespace Bench
