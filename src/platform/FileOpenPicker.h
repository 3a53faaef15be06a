#pragma once

#include "ContentDialog.h"
#include "StorageFolder.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace Platform {

enum class PickerViewMode
{
    List,
    Thumbnail
};
enum class PickerLocationId
{
    DocumentsLibrary,
    ComputerFolder,
    Desktop,
    Downloads,
    PicturesLibrary,
    VideosLibrary
};

// Lets the administrator choose one file. The chooser is a touch page of our own shown as a dialog in
// the kiosk's window: a kiosk must never hand the screen to a desktop file dialog that leaves it.
// It starts in the folder of the suggested location (the pictures library is the user's XDG pictures
// folder), lists only folders and files whose type is in the filter, and offers the local disks and
// mounted removable media as places. Closing it without a choice yields none.
class FileOpenPicker
{
public:
    // Stands in for the person at the screen (tests): given the picker as it was set up, answers the
    // path of the file chosen, or none for a chooser closed without a choice.
    using Script = std::function<std::optional<QString>(const FileOpenPicker &picker)>;

    // `context` is an item of the window (the page); the chooser is built in its QML engine.
    explicit FileOpenPicker(QObject *context);

    PickerViewMode ViewMode = PickerViewMode::List;
    PickerLocationId SuggestedStartLocation = PickerLocationId::DocumentsLibrary;
    // File types with their dot (".jpg"); compared without regard to case. Empty: every file.
    QStringList FileTypeFilter;

    QCoro::Task<std::optional<StorageFile>> PickSingleFileAsync() const;

    // The folder a location starts in.
    [[nodiscard]] static QString folderOf(PickerLocationId location);
    // Whether a file name passes `filter`.
    [[nodiscard]] static bool matchesFilter(const QString &fileName, const QStringList &filter);

    // Replaces the chooser by `script` for every picker until it is cleared (an empty function).
    static void setScript(Script script);
    [[nodiscard]] static bool hasScript();

private:
    QPointer<QObject> m_context;
};

// The chooser's dialog. Its markup (FilePickerDialog.qml) shows `places`, the folders and files of
// `currentFolder` in `entries`, and calls the invokables below.
class FilePickerDialog : public ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FilePickerDialogBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/KioskPlatform/FilePickerDialog.qml")
    Q_PROPERTY(QVariantList places READ places NOTIFY placesChanged)
    Q_PROPERTY(QString currentFolder READ currentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY currentFolderChanged)
    Q_PROPERTY(bool thumbnailView READ thumbnailView NOTIFY viewModeChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY currentFolderChanged)
public:
    explicit FilePickerDialog(QQuickItem *parent = nullptr);

    void setUp(PickerViewMode mode, const QString &startFolder, const QStringList &filter);

    // Each place and each entry is a map with "name" and "path"; entries also carry "isFolder" and
    // "isPicture" (shown as a thumbnail in the thumbnail view).
    [[nodiscard]] QVariantList places() const { return m_places; }
    [[nodiscard]] QString currentFolder() const { return m_currentFolder; }
    [[nodiscard]] QVariantList entries() const { return m_entries; }
    [[nodiscard]] bool thumbnailView() const { return m_mode == PickerViewMode::Thumbnail; }
    [[nodiscard]] bool canGoUp() const;

    Q_INVOKABLE void openFolder(const QString &path);
    Q_INVOKABLE void goUp();
    // Chooses a file of the current listing and closes the chooser.
    Q_INVOKABLE void choose(const QString &path);
    Q_INVOKABLE void refreshPlaces();

    // The file chosen, or none.
    [[nodiscard]] std::optional<QString> chosen() const { return m_chosen; }

    // The local disks and mounted removable media, as places.
    [[nodiscard]] static QVariantList volumePlaces();

Q_SIGNALS:
    void placesChanged();
    void currentFolderChanged();
    void viewModeChanged();

private:
    PickerViewMode m_mode = PickerViewMode::List;
    QStringList m_filter;
    QString m_startFolder;
    QVariantList m_places;
    QString m_currentFolder;
    QVariantList m_entries;
    std::optional<QString> m_chosen;
};

} // namespace Platform
