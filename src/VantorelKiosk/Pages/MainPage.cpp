/*
 * Runs the shell: once its markup is complete it takes the inner frame, reads the stored media
 * lists and opens the first page in that frame. Absent and unreadable settings both come back from
 * readStoredList as null, so broken data influences the choice of page without stopping the start.
 * Content changes of the inner frame go through followShownPages, which tracks the library's own
 * frame, and end in updateConfigButtonShown, where the button's actual state is worked out.
 */
#include "MainPage.h"

#include "Dialogs/AdministrationOpener.h"
#include "LibraryPage.h"
#include "Settings.h"
#include "ViewerPages.h"

#include "DataModel/ContentJson.h"

#include "platform/ApplicationData.h"
#include "platform/FullTrustProcessLauncher.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShell, "kiosk.shell")

namespace VantorelKiosk {

using namespace DataModel;

namespace {
// Both are QPointers and turn null by themselves when the shell or its frame is destroyed, so
// callers of the two static getters have to expect null.
QPointer<MainPage> g_current;
QPointer<Platform::Frame> g_mainPageFrame;

// A stored list as its reader finds it, or none when the key is absent. A stored value that is not a
// list of the documented form is reported and treated as absent, so the kiosk still starts.
ContentListPtr readStoredList(const Platform::ApplicationDataContainer &store, const QString &key,
    ContentKind kind, bool *unreadable = nullptr)
{
    // Cleared first, so the flag ends up true only when the key exists and its value cannot be
    // read; an absent key gives null with the flag false.
    if (unreadable)
        *unreadable = false;
    if (!store.contains(key))
        return nullptr;
    try {
        const QString text = ReadJsonSetting(store, key);
        // Caught by the handler below, so a value that is not a text takes the same path as a
        // parse failure: one warning, the flag set, null returned.
        if (text.isNull())
            throw Platform::FormatException(QStringLiteral("the stored value is not a text"));
        ContentListPtr list = ContentJson::readList(text, kind);
        if (!list)
            throw Platform::FormatException(QStringLiteral("the stored list is null"));
        return list;
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcShell).noquote() << "stored" << key
                                     << "is not a list of the expected form and is ignored:"
                                     << error.message();
        if (unreadable)
            *unreadable = true;
        return nullptr;
    }
}
} // namespace

MainPage::MainPage(QQuickItem *parent)
    : Platform::Page(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
{ }

MainPage::~MainPage() = default;

MainPage *MainPage::Current()
{
    return g_current;
}

Platform::Frame *MainPage::MainPageFrame()
{
    return g_mainPageFrame;
}

void MainPage::setConfigButtonVisible(bool visible)
{
    if (m_configButtonVisible == visible)
        return;
    m_configButtonVisible = visible;
    Q_EMIT configButtonVisibleChanged();
    // The visible property is only one of three conditions for showing the button, so the result
    // has to be computed again.
    updateConfigButtonShown();
}

void MainPage::followShownPages()
{
    // The library's inner frame changes with each library page the shell shows.
    Platform::Frame *libraryFrame = qobject_cast<LibraryPage *>(mainFrame ? mainFrame->content() : nullptr)
        ? LibraryPage::libraryFrame()
        : nullptr;
    // The comparison keeps an unchanged frame from being connected a second time. Leaving the
    // library gives null here, which drops the old connection without making a new one.
    if (libraryFrame != m_followedLibraryFrame) {
        disconnect(m_libraryFrameConnection);
        m_followedLibraryFrame = libraryFrame;
        if (libraryFrame)
            m_libraryFrameConnection = connect(
                libraryFrame, &Platform::Frame::contentChanged, this, &MainPage::updateConfigButtonShown);
    }
    // Needed even when the followed frame is the same, because the page in the outer frame has
    // changed.
    updateConfigButtonShown();
}

void MainPage::updateConfigButtonShown()
{
    const bool libraryShown = mainFrame && qobject_cast<LibraryPage *>(mainFrame->content());
    // The browser page is recognised by its class name, through the meta-object, and not by a
    // cast.
    const bool browserShown = m_followedLibraryFrame && m_followedLibraryFrame->content()
        && m_followedLibraryFrame->content()->inherits(ViewerPages::SiteViewPage);
    const bool shown = m_configButtonVisible && libraryShown && !browserShown;
    if (shown == m_configButtonShown)
        return;
    m_configButtonShown = shown;
    Q_EMIT configButtonShownChanged();
}

void MainPage::componentComplete()
{
    Platform::Page::componentComplete();
    mainFrame = element<Platform::Frame>(QStringLiteral("mainFrame"));
    g_current = this;
    g_mainPageFrame = mainFrame;
    // Connected before the first navigation, so that the opening page already updates the button.
    // InitList has to run before applyFirstPageRule, which uses the three media lists without a
    // null check.
    if (mainFrame)
        connect(mainFrame, &Platform::Frame::contentChanged, this, &MainPage::followShownPages);
    InitList();
    applyFirstPageRule();
}

void MainPage::InitList()
{
    imageList = readStoredList(localSettings, SettingsKeys::ImageList, ContentKind::ImageContent);
    videoList = readStoredList(localSettings, SettingsKeys::VideoList, ContentKind::VideoContent);
    pdfList = readStoredList(localSettings, SettingsKeys::PdfList, ContentKind::PdfContent);
    if (!imageList)
        imageList = std::make_shared<ContentList>();
    if (!videoList)
        videoList = std::make_shared<ContentList>();
    if (!pdfList)
        pdfList = std::make_shared<ContentList>();
}

// The checks run from the library cases to the single-site case. With no media and one stored site
// the browser opens directly; add one video and the same site list leads to the library instead.
void MainPage::applyFirstPageRule()
{
    if (!mainFrame)
        return;
    if (!localSettings.contains(SettingsKeys::SiteList)) {
        mainFrame->navigate<LibraryPage>();
        return;
    }
    if (!videoList->isEmpty() || !imageList->isEmpty() || !pdfList->isEmpty()) {
        mainFrame->navigate<LibraryPage>();
        return;
    }
    bool unreadable = false;
    siteList = readStoredList(localSettings, SettingsKeys::SiteList, ContentKind::Site, &unreadable);
    if (unreadable) {
        // Treated as if no site list were stored.
        mainFrame->navigate<LibraryPage>();
        return;
    }
    // The list cannot be null here: the key exists and the read did not report it as unreadable.
    if (siteList->size() == 1) {
        const auto site = siteList->atAs<Site>(0);
        mainFrame->navigate(
            ViewerPages::SiteViewPage, site ? QVariant::fromValue(site->address()) : QVariant());
        return;
    }
    // Reached without media when the site list is empty or holds two or more entries.
    mainFrame->navigate<LibraryPage>();
    setConfigButtonVisible(false);
}

void MainPage::configButton_Click()
{
    AdministrationOpener::open(this);
}

QCoro::Task<> MainPage::ShowSettings()
{
    co_await AdministrationOpener::open(this);
}

QCoro::Task<> MainPage::ClearData()
{
    co_await Platform::ApplicationData::current().clearAsync();
}

QCoro::Task<> MainPage::kioskButton_Click()
{
    if (Platform::FullTrustProcessLauncher::isAvailable())
        co_await Platform::FullTrustProcessLauncher::launchFullTrustProcessForCurrentAppAsync();
}

} // namespace VantorelKiosk
