// The administration page's media import: the three add buttons, the thumbnails, and the delete
// handlers that no element is wired to.

#include "ConfigurationPage.h"
#include "MediaImport.h"

#include "platform/Exceptions.h"
#include "platform/FileOpenPicker.h"

#include <QLoggingCategory>
#include <QScopeGuard>

// Runs each media import as one coroutine shared by the three add buttons, with the content kind
// choosing the file filter, the destination folder and the list that receives the record. An
// import waits for the folders, lets the administrator pick a file, has MediaImport produce the
// record, then appends it to the working list. The page can be destroyed during any of these
// waits, so a guarded pointer is tested before its members are used again. The delete handlers
// change the same working lists, and one of them also deletes the image file.
Q_LOGGING_CATEGORY(lcAdminMedia, "kiosk.admin.media")

namespace VantorelKiosk {

using namespace DataModel;

void ConfigurationPage::addImageButton_Click()
{
    importMedia(ContentKind::ImageContent);
}

void ConfigurationPage::addVideoButton_Click()
{
    importMedia(ContentKind::VideoContent);
}

void ConfigurationPage::addPdfButton_Click()
{
    importMedia(ContentKind::PdfContent);
}

QCoro::Task<QString> ConfigurationPage::GenerateThumbnail(Platform::StorageFile file)
{
    return MediaImport::GenerateThumbnail(std::move(file), thumbFolder);
}

QCoro::Task<> ConfigurationPage::importMedia(ContentKind kind)
{
    QPointer<ConfigurationPage> self = this;
    // Counted before the first wait, so an import still waiting for the folders or for the picker
    // is included: two started together take the count from 0 to 2.
    ++m_importsRunning;
    Q_EMIT importsRunningChanged();
    // Ends the import's count however it ends, also when the page has gone meanwhile.
    const auto finished = qScopeGuard([self] {
        if (self) {
            --self->m_importsRunning;
            Q_EMIT self->importsRunningChanged();
        }
    });
    co_await whenFilesReady();
    if (!self)
        co_return;

    Platform::FileOpenPicker picker(this);
    picker.ViewMode = Platform::PickerViewMode::Thumbnail;
    picker.SuggestedStartLocation = Platform::PickerLocationId::PicturesLibrary;
    picker.FileTypeFilter = MediaImport::fileTypes(kind);
    // An empty result ends the import without a message; the scope guard still lowers the count.
    const std::optional<Platform::StorageFile> picked = co_await picker.PickSingleFileAsync();
    if (!self || !picked)
        co_return;

    const Platform::StorageFolder destination = kind == ContentKind::ImageContent ? imageFolder
        : kind == ContentKind::VideoContent                                       ? videoFolder
                                                                                  : pdfFolder;
    KioskContentPtr record;
    QString failure;
    try {
        if (!destination.isValid() || !thumbFolder.isValid())
            throw Platform::IOException(QStringLiteral("les dossiers de contenu ne sont pas prêts"));
        record = co_await MediaImport::importFile(*picked, kind, destination, thumbFolder);
    } catch (const Platform::PlatformException &error) {
        // Only the text is kept here; it is shown after the check that the page still exists.
        failure = error.message();
    }
    if (!self)
        co_return;
    // A null record is the sign of failure, so an import that returns null without throwing is
    // reported too, with an empty reason.
    if (!record) {
        qCWarning(lcAdminMedia).noquote() << "import of" << picked->name() << "failed:" << failure;
        setErrorText(QStringLiteral("L'import de %1 a échoué : %2").arg(picked->name(), failure));
        co_return;
    }
    // The list of the moment: each import appends when its own thumbnail is done.
    const ContentListPtr list = kind == ContentKind::ImageContent ? imageList
        : kind == ContentKind::VideoContent                       ? videoList
                                                                  : pdfList;
    if (list)
        list->append(record);
}

namespace {

// Accepts either the record itself or an object whose dataContext property holds it. A null
// sender, a missing property or another type gives null.
KioskContent *recordOf(QObject *sender)
{
    if (auto *record = qobject_cast<KioskContent *>(sender))
        return record;
    return sender ? qobject_cast<KioskContent *>(sender->property("dataContext").value<QObject *>())
                  : nullptr;
}

} // namespace

void ConfigurationPage::imagesGridViewDelete_Click(QObject *sender)
{
    if (imageList)
        imageList->remove(recordOf(sender));
}

void ConfigurationPage::videosGridViewDelete_Click(QObject *sender)
{
    if (videoList)
        videoList->remove(recordOf(sender));
}

void ConfigurationPage::pdfGridViewDelete_Click(QObject *sender)
{
    if (pdfList)
        pdfList->remove(recordOf(sender));
}

void ConfigurationPage::imageListViewDelete_Click(QObject *sender)
{
    m_pendingDelete = deleteImageWithFile(sender);
}

QCoro::Task<> ConfigurationPage::deleteImageWithFile(QObject *sender)
{
    QPointer<ConfigurationPage> self = this;
    KioskContent *record = recordOf(sender);
    if (!record || !imageList)
        co_return;
    // The list's own pointer is taken before the waits, and the raw record is not used after them.
    const KioskContentPtr keep
        = imageList->contains(record) ? imageList->at(imageList->indexOf(record)) : nullptr;
    try {
        // The file goes first: if its deletion throws, the record stays in the list.
        const Platform::StorageFile file
            = co_await Platform::StorageFile::getFileFromPathAsync(record->path());
        co_await file.deleteAsync();
    } catch (const Platform::PlatformException &error) {
        if (self)
            setErrorText(QStringLiteral("Le fichier ne peut pas être supprimé : ") + error.message());
        co_return;
    }
    // The list is read again because setImageList may have replaced it during the waits.
    if (self && self->imageList)
        self->imageList->remove(keep.get());
}

void ConfigurationPage::videoListViewDelete_Click(QObject *sender)
{
    videosGridViewDelete_Click(sender);
}

void ConfigurationPage::pdfListViewDelete_Click(QObject *sender)
{
    pdfGridViewDelete_Click(sender);
}

} // namespace VantorelKiosk
