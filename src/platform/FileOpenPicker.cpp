/*
 * Lets a caller await the choice of one file, taken from an installed script or from a folder
 * browser shown as a dialog. PickSingleFileAsync() builds the dialog, passes it view mode, start
 * folder and filter through setUp(), and waits until it closes; choose() stores a path and hides
 * the dialog, which ends the wait. Places and entries are variant maps for the markup, rebuilt
 * whole on a change and announced by a signal. From either source, the path must name an existing
 * file to be returned.
 */
#include "FileOpenPicker.h"

#include "Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

Q_LOGGING_CATEGORY(lcPicker, "kiosk.picker")

namespace Platform {

namespace {

// A function-local static is built on first use and shared by the pickers of the process, so a
// script stays in force until it is replaced.
FileOpenPicker::Script &script()
{
    static FileOpenPicker::Script current;
    return current;
}

QVariantMap place(const QString &name, const QString &path)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("path"), path } };
}

// The added slash makes whole path components count: /media/usb is under /media, /mediastore is
// not. `folder` must come without a trailing slash.
bool isUnder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

FileOpenPicker::FileOpenPicker(QObject *context)
    : m_context(context)
{ }

void FileOpenPicker::setScript(Script newScript)
{
    script() = std::move(newScript);
}

bool FileOpenPicker::hasScript()
{
    return bool(script());
}

QString FileOpenPicker::folderOf(PickerLocationId location)
{
    QStandardPaths::StandardLocation standard = QStandardPaths::DocumentsLocation;
    switch (location) {
    case PickerLocationId::PicturesLibrary:
        standard = QStandardPaths::PicturesLocation;
        break;
    case PickerLocationId::VideosLibrary:
        standard = QStandardPaths::MoviesLocation;
        break;
    case PickerLocationId::Downloads:
        standard = QStandardPaths::DownloadLocation;
        break;
    case PickerLocationId::Desktop:
        standard = QStandardPaths::DesktopLocation;
        break;
    case PickerLocationId::ComputerFolder:
        return QDir::rootPath();
    // Keeps the documents location set before the switch.
    case PickerLocationId::DocumentsLibrary:
        break;
    }
    // The location can be empty or name a folder that was not created; isDir() is false for both.
    const QString folder = QStandardPaths::writableLocation(standard);
    // A user without that folder starts at home.
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Types are compared as literal endings, so "*" works as an entry of its own but "*.jpg" is no
// pattern.
bool FileOpenPicker::matchesFilter(const QString &fileName, const QStringList &filter)
{
    if (filter.isEmpty() || filter.contains(QStringLiteral("*")))
        return true;
    for (const QString &type : filter) {
        // The size test wants something before the type: with ".jpg", "a.JPG" passes and a file
        // named just ".jpg" does not.
        if (fileName.endsWith(type, Qt::CaseInsensitive) && fileName.size() > type.size())
            return true;
    }
    return false;
}

QCoro::Task<std::optional<StorageFile>> FileOpenPicker::PickSingleFileAsync() const
{
    std::optional<QString> path;
    if (script()) {
        path = script()(*this);
    } else {
        // The context is held weakly and may be gone by now; then there is no engine to build in
        // and the result is none.
        QObject *context = m_context;
        auto *dialog = context ? ContentDialog::create<FilePickerDialog>(context) : nullptr;
        if (!dialog) {
            qCWarning(lcPicker) << "the file chooser cannot be shown";
            co_return std::nullopt;
        }
        // The dialog belongs to the context, which can be destroyed during the wait. The guard is
        // then null and must be tested before the dialog is touched. After the wait the coroutine
        // uses its locals, not the picker's members.
        QPointer<FilePickerDialog> guard = dialog;
        dialog->setUp(ViewMode, folderOf(SuggestedStartLocation), FileTypeFilter);
        co_await dialog->showAsync();
        if (!guard)
            co_return std::nullopt;
        path = guard->chosen();
        // Deletion is deferred because the coroutine may be resumed from a call the dialog is
        // still making.
        guard->deleteLater();
    }
    if (!path || path->isEmpty())
        co_return std::nullopt;
    // Catches a file removed since it was listed, and a script that answers a folder or a missing
    // path.
    const QFileInfo info(*path);
    if (!info.isFile()) {
        qCWarning(lcPicker).noquote() << "the chosen file is gone:" << *path;
        co_return std::nullopt;
    }
    co_return StorageFile(info.absoluteFilePath());
}

FilePickerDialog::FilePickerDialog(QQuickItem *parent)
    : ContentDialog(parent)
{ }

// The order matters: refreshPlaces() reads the start folder and openFolder() lists through the
// filter, so both fields are set first. A start folder that does not exist leaves the listing as
// it was.
void FilePickerDialog::setUp(PickerViewMode mode, const QString &startFolder, const QStringList &filter)
{
    m_mode = mode;
    m_filter = filter;
    m_startFolder = startFolder;
    Q_EMIT viewModeChanged();
    refreshPlaces();
    openFolder(startFolder);
}

QVariantList FilePickerDialog::volumePlaces()
{
    QVariantList result;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        if (root == QDir::rootPath())
            continue; // listed first, as "Disque local"
        // Tested apart from the system areas because /run/media lies under /run: a stick at
        // /run/media/u/STICK is kept, while a mount at /run/lock is dropped.
        const bool removable = isUnder(root, QStringLiteral("/media"))
            || isUnder(root, QStringLiteral("/run/media")) || isUnder(root, QStringLiteral("/mnt"));
        const bool systemArea = isUnder(root, QStringLiteral("/proc"))
            || isUnder(root, QStringLiteral("/sys")) || isUnder(root, QStringLiteral("/dev"))
            || isUnder(root, QStringLiteral("/run")) || isUnder(root, QStringLiteral("/boot"))
            || isUnder(root, QStringLiteral("/etc")) || isUnder(root, QStringLiteral("/var"))
            || isUnder(root, QStringLiteral("/tmp"));
        const bool disk = volume.device().startsWith("/dev/");
        // Outside the removable folders a volume needs a device under /dev/ and a place outside
        // the system areas. So /home on /dev/sda2 is listed, /boot on /dev/sda1 is not, and
        // neither is a network share mounted at /srv/data.
        if (!removable && (systemArea || !disk))
            continue;
        // displayName() gives the root path for a volume without a label; the last folder of the
        // mount point is shown instead.
        QString name = volume.displayName();
        if (name.isEmpty() || name == root)
            name = QFileInfo(root).fileName();
        result.append(place(name.isEmpty() ? root : name, root));
    }
    return result;
}

void FilePickerDialog::refreshPlaces()
{
    QVariantList places;
    const QString pictures = FileOpenPicker::folderOf(PickerLocationId::PicturesLibrary);
    places.append(place(QStringLiteral("Images"), pictures));
    // Avoids a second entry for the pictures folder when the chooser starts there.
    if (m_startFolder != pictures && !m_startFolder.isEmpty())
        places.append(place(QFileInfo(m_startFolder).fileName(), m_startFolder));
    places.append(place(QStringLiteral("Dossier personnel"), QDir::homePath()));
    places.append(place(QStringLiteral("Disque local"), QDir::rootPath()));
    places.append(volumePlaces());
    m_places = places;
    Q_EMIT placesChanged();
}

bool FilePickerDialog::canGoUp() const
{
    return !m_currentFolder.isEmpty() && !QDir(m_currentFolder).isRoot();
}

// Lists a folder into a local list and then replaces folder and entries together, since one signal
// announces both. A path that is no folder changes nothing. Folders come first and skip the
// filter, so that they can be browsed; hidden items are left out because QDir::Hidden is not asked
// for.
void FilePickerDialog::openFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return;
    QDir dir(info.absoluteFilePath());
    QVariantList entries;
    const auto folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &folder : folders) {
        QVariantMap entry = place(folder.fileName(), folder.absoluteFilePath());
        entry.insert(QStringLiteral("isFolder"), true);
        entry.insert(QStringLiteral("isPicture"), false);
        entries.append(entry);
    }
    const auto files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QList<QByteArray> pictureFormats = QImageReader::supportedImageFormats();
    for (const QFileInfo &file : files) {
        if (!FileOpenPicker::matchesFilter(file.fileName(), m_filter))
            continue;
        QVariantMap entry = place(file.fileName(), file.absoluteFilePath());
        entry.insert(QStringLiteral("isFolder"), false);
        // The supported formats are lower-case names without a dot, so "Photo.JPG" is looked up as
        // "jpg".
        entry.insert(
            QStringLiteral("isPicture"), pictureFormats.contains(file.suffix().toLower().toLatin1()));
        // A file URL escapes characters such as "#", which would cut a plain path short when the
        // markup loads the picture.
        entry.insert(QStringLiteral("url"), QUrl::fromLocalFile(file.absoluteFilePath()));
        entries.append(entry);
    }
    m_currentFolder = dir.absolutePath();
    m_entries = entries;
    Q_EMIT currentFolderChanged();
}

void FilePickerDialog::goUp()
{
    if (!canGoUp())
        return;
    QDir dir(m_currentFolder);
    dir.cdUp();
    openFolder(dir.absolutePath());
}

void FilePickerDialog::choose(const QString &path)
{
    // Only what the chooser lists can be chosen.
    for (const QVariant &entry : std::as_const(m_entries)) {
        // The path must equal a listed one exactly, and folders are passed over.
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("path")).toString() == path
            && !map.value(QStringLiteral("isFolder")).toBool()) {
            // Stored before hide(), which ends the wait in PickSingleFileAsync(). A dialog closed
            // through hide() reports None, so chosen() is what tells a choice from a cancelled
            // chooser.
            m_chosen = path;
            hide();
            return;
        }
    }
}

} // namespace Platform
