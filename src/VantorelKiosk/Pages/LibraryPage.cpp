/*
 * Loads the category tree, shows it as the menu and turns menu choices into navigation in the
 * content frame. componentComplete looks up the markup's elements, publishes the frame for other
 * pages through a static pointer and then starts two coroutines, one for the tree and one for the
 * logo. A chosen item is looked up in the tree to get its shared record; the record's type picks a
 * viewer, and a category opens LibraryContentPage. The coroutines check a guarded pointer after
 * their waits, since the page may be gone by then.
 */
#include "LibraryPage.h"

#include "Dialogs/AdministrationOpener.h"
#include "FullScreenImage.h"
#include "LibraryContentPage.h"
#include "MainPage.h"
#include "Settings.h"
#include "ViewerPages.h"

#include "DataModel/FileLimits.h"
#include "DataModel/KioskContent.h"
#include "DataModel/Payloads.h"
#include "DataModel/TreeFile.h"

#include "platform/ApplicationData.h"
#include "platform/Exceptions.h"
#include "platform/StorageFolder.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSet>

// The single definition of this category; other pages, such as the PDF viewer, only declare it and
// log under the same name.
Q_LOGGING_CATEGORY(lcLibrary, "kiosk.library")

namespace VantorelKiosk {

using namespace DataModel;

namespace {
// One pointer for the whole process, set by the page completed last; it turns null by itself when
// the frame is destroyed.
QPointer<Platform::Frame> g_libraryFrame;
const QString TreeFileName = QStringLiteral("treeData.xml");

// Searches depth first and compares by address, to return the shared pointer that belongs to a raw
// object. One set of visited lists serves the whole search, so a list reached twice is walked once
// and a category that contains itself cannot cause endless recursion.
KioskContentPtr findRecord(const ContentList *list, const QObject *object, QSet<const ContentList *> &seen)
{
    if (!list || seen.contains(list))
        return nullptr;
    // Marked before its records are walked, so that a loop back to this list is already
    // recognised.
    seen.insert(list);
    for (const KioskContentPtr &record : *list) {
        if (record.get() == object)
            return record;
        if (auto *category = qobject_cast<KioskCategory *>(record.get())) {
            if (KioskContentPtr found = findRecord(category->Children.get(), object, seen))
                return found;
        }
    }
    return nullptr;
}

// A payload for one record alone, as the menu opens a single item.
QVariant singlePayload(ContentListPtr FlipViewPayload::*member, const KioskContentPtr &record)
{
    auto payload = std::make_shared<FlipViewPayload>();
    auto list = std::make_shared<ContentList>();
    list->append(record);
    (*payload).*member = list;
    // The record is alone in its list, so 0 is the only valid index.
    payload->index = 0;
    return QVariant::fromValue(payload);
}
} // namespace

LibraryPage::LibraryPage(QQuickItem *parent)
    : Platform::Page(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
    , localFolder(Platform::ApplicationData::current().localFolder())
{ }

LibraryPage::~LibraryPage() = default;

// Null until a library page has been completed, and again once its frame is gone, so callers must
// test it.
Platform::Frame *LibraryPage::libraryFrame()
{
    return g_libraryFrame;
}

void LibraryPage::componentComplete()
{
    Platform::Page::componentComplete();
    mainNav = element<QQuickItem>(QStringLiteral("mainNav"));
    headerLogo = element<QQuickItem>(QStringLiteral("headerLogo"));
    contentFrame = element<Platform::Frame>(QStringLiteral("contentFrame"));
    // Published before anything navigates, because the content pages find the frame through
    // libraryFrame.
    g_libraryFrame = contentFrame;
    // Relays the shell's signal as this page's own, so bindings to shellCornerReserved follow the
    // button. Qt drops the connection when either object is destroyed.
    if (MainPage *shell = MainPage::Current())
        connect(shell, &MainPage::configButtonVisibleChanged, this, &LibraryPage::shellCornerReservedChanged);
    m_initFiles = InitFiles();
    m_initLogo = InitLogo();
}

bool LibraryPage::shellCornerReserved() const
{
    const MainPage *shell = MainPage::Current();
    return shell && shell->configButtonVisible();
}

void LibraryPage::setMenuItemsSource(ContentListPtr list)
{
    // A null list counts as empty. This is worked out before the list is moved from below.
    const bool empty = !list || list->isEmpty();
    // Both values are compared: the same list set again still signals if it went from empty to
    // filled, but not if it grew from 2 records to 3.
    if (m_menuItemsSource == list && m_libraryEmpty == empty)
        return;
    m_menuItemsSource = std::move(list);
    m_libraryEmpty = empty;
    Q_EMIT menuItemsSourceChanged();
}

QCoro::Task<> LibraryPage::InitFiles()
{
    QPointer<LibraryPage> self = this;
    // A local copy, so the later steps do not reach through the page for the folder.
    const Platform::StorageFolder folder = localFolder;
    try {
        bool exists = co_await folder.fileExistsAsync(TreeFileName);
        if (!self)
            co_return;
        if (exists) {
            Platform::StorageFile file = co_await folder.getFileAsync(TreeFileName);
            if (!self)
                co_return;
            std::unique_ptr<QFile> stream = co_await file.openReadAsync(DataModel::FileLimits::TreeFile);
            if (!self)
                co_return;
            try {
                // The inner try keeps a reading failure away from the outer handler, so the stream
                // is still closed and kioskContent keeps its former value.
                kioskContent = ReadTreeFile(*stream);
            } catch (const std::exception &) {
                // A tree that cannot be read leaves the menu empty; the first start's empty file
                // lands here too.
            }
            stream->close();
        } else {
            // The first start leaves an empty file on disk and an empty list in memory.
            co_await folder.createFileAsync(TreeFileName, Platform::CreationCollisionOption::ReplaceExisting);
            if (!self)
                co_return;
            kioskContent = std::make_shared<ContentList>();
        }
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcLibrary).noquote() << "the tree file cannot be opened or created:" << error.message();
    }
    // Reached after failures too, so the page learns that the library is empty even when no list
    // was ever made.
    if (self)
        setMenuItemsSource(kioskContent);
}

QCoro::Task<> LibraryPage::InitLogo()
{
    // Without a stored logo nothing is logged and the header's source stays empty.
    if (!localSettings.contains(SettingsKeys::LogoFile))
        co_return;
    QPointer<LibraryPage> self = this;
    const QVariant stored = localSettings.value(SettingsKeys::LogoFile);
    // A stored value of another type is not converted; it counts as an empty name.
    const QString name = stored.metaType() == QMetaType::fromType<QString>() ? stored.toString() : QString();
    try {
        Platform::StorageFile file = co_await localFolder.getFileAsync(name);
        if (!self)
            co_return;
        // The header's image decodes the file at the size it is shown, off the UI thread; a named
        // pipe or a device would hold that thread for ever.
        if (const QString refusal = Platform::refusedFileReason(file.path(), DataModel::FileLimits::Picture);
            !refusal.isEmpty()) {
            qCWarning(lcLibrary).noquote() << "the logo cannot be loaded:" << file.path() << refusal;
            co_return;
        }
        // Set only after the file has passed the check above, since the image starts loading as
        // soon as the signal reaches it. A picture that cannot be decoded comes back through
        // headerLogo_ImageFailed.
        m_headerLogoSource = QUrl::fromLocalFile(file.path());
        Q_EMIT headerLogoSourceChanged();
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcLibrary).noquote() << "the logo cannot be loaded:" << error.message();
    }
}

void LibraryPage::headerLogo_ImageFailed()
{
    // Logged before the source is cleared, because the path is taken from it.
    qCWarning(lcLibrary).noquote() << "the logo file cannot be decoded:" << m_headerLogoSource.toLocalFile();
    m_headerLogoSource = QUrl();
    Q_EMIT headerLogoSourceChanged();
}

void LibraryPage::mainNav_Loaded()
{
    m_settingsItemContent = QStringLiteral("Réglages");
    Q_EMIT settingsItemContentChanged();
}

void LibraryPage::mainNav_BackRequested()
{
    if (contentFrame && contentFrame->canGoBack())
        contentFrame->goBack();
}

void LibraryPage::mainNav_ItemInvoked(QObject *, bool isSettingsInvoked, const QVariant &invokedItem)
{
    // The markup's entry point: it packs the loose arguments for the coroutine below and does not
    // wait for it.
    mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs { isSettingsInvoked, invokedItem });
}

// Turns the raw pointer that the menu hands over into a shared one, which keeps the record alive
// during navigation. An object that is not in the tree gives null.
KioskContentPtr LibraryPage::recordFor(const QObject *object) const
{
    if (!object)
        return nullptr;
    QSet<const ContentList *> seen;
    return findRecord(kioskContent.get(), object, seen);
}

// The arguments are taken by value so that they live in the coroutine's frame, whatever happens to
// the caller's copy.
QCoro::Task<> LibraryPage::mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs args)
{
    if (args.IsSettingsInvoked) {
        co_await AdministrationOpener::open(this);
        co_return;
    }
    // The type is tested first because toString would also convert values that are not text.
    if (args.InvokedItem.metaType() == QMetaType::fromType<QString>()
        && args.InvokedItem.toString() == QLatin1String("Layout")) {
        auto payload = std::make_shared<SplitLayoutPayload>();
        payload->LayoutMode = QStringLiteral("vertical");
        payload->homeUri = defaultStartAddress();
        if (Platform::Frame *frame = libraryFrame())
            frame->navigate(ViewerPages::SplitLayout, QVariant::fromValue(payload));
        co_return;
    }

    // The record comes from the menu's selected item, not from the invoked item in the arguments.
    const QVariant selected = mainNav ? mainNav->property("selectedItem") : QVariant();
    // Only a variant that holds an object pointer is unpacked; a text entry, for example, gives
    // null and ends below without navigating.
    const QObject *object = selected.metaType().flags().testFlag(QMetaType::PointerToQObject)
        ? selected.value<QObject *>()
        : nullptr;
    const KioskContentPtr record = recordFor(object);
    if (!record)
        co_return;
    Platform::Frame *frame = libraryFrame();
    const QString type = record->type();
    if (frame) {
        if (type == QLatin1String("Video")) {
            frame->navigate(ViewerPages::FullScreenVideo, singlePayload(&FlipViewPayload::videos, record));
        } else if (type == QLatin1String("Pdf")) {
            frame->navigate(ViewerPages::FullScreenPdf, singlePayload(&FlipViewPayload::pdfs, record));
        } else if (type == QLatin1String("Image")) {
            frame->navigate<FullScreenImage>(singlePayload(&FlipViewPayload::images, record));
        } else if (type == QLatin1String("Site")) {
            // The type text and the class are both tested; a record that calls itself a site
            // without being one opens nothing.
            if (auto *site = qobject_cast<Site *>(record.get()))
                frame->navigate(ViewerPages::SiteViewPage, QVariant::fromValue(site->address()));
        }
    }
    // Called for every record, because the branches above have none for categories. For a video,
    // say, the test in GetCategoryContent fails and nothing more happens.
    GetCategoryContent(record);
}

void LibraryPage::GetCategoryContent(const KioskContentPtr &record)
{
    // Uses this page's own frame rather than the static one. The shared record travels as the
    // parameter, in the exact type that LibraryContentPage tests for.
    if (record && record->isCategory() && contentFrame)
        contentFrame->navigate<LibraryContentPage>(QVariant::fromValue(record));
}

} // namespace VantorelKiosk
