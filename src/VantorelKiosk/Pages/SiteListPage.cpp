/*
 * Shows the stored sites as styled tiles and opens the clicked one in the shell's frame.
 * Completion reads the site list, starts loading the two pictures, styles the records and then
 * announces the tiles, in that order. Each setting is read on its own through readSetting, so one
 * bad value leaves its member unchanged and does not affect the others. Pictures arrive
 * asynchronously, and the page may be gone by then.
 */
#include "SiteListPage.h"

#include "MainPage.h"
#include "Settings.h"
#include "SiteViewPage.h"

#include "DataModel/ContentJson.h"
#include "Rules/SiteNavigation.h"

#include "platform/ApplicationData.h"
#include "platform/Exceptions.h"
#include "platform/Frame.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPointer>

#include <functional>

Q_LOGGING_CATEGORY(lcSiteList, "kiosk.sitelist")

namespace VantorelKiosk {

using namespace DataModel;

namespace {

// Reads one setting with `read`; a value of another form costs that value alone, with one console
// line, and `apply` is not called.
void readSetting(
    const Platform::ApplicationDataContainer &store, const QString &key, const std::function<void()> &read)
{
    if (!store.contains(key))
        return;
    try {
        read();
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcSiteList).noquote()
            << "the stored" << key << "is not of its form and is left out:" << error.message();
    }
}

QString storedText(const Platform::ApplicationDataContainer &store, const QString &key)
{
    const QVariant value = store.value(key);
    // Checks the exact stored type, because toString would quietly convert a number or a boolean
    // and hide a wrongly stored value.
    if (value.metaType() != QMetaType::fromType<QString>())
        throw Platform::InvalidCastException(QStringLiteral("the value is not a text"));
    return value.toString();
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
// gives 0 and white gives 1; alpha is ignored, so translucent colours must go through over()
// first.
double relativeLuminance(const QColor &color)
{
    const auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Results run
    // from 1 for equal colours to 21 for black and white: 1.05 / 0.05.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// `top` drawn over the opaque `bottom`.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    // Half-transparent black over white gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel, a middle
    // grey. The result is opaque.
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
        float(top.greenF() * a + bottom.greenF() * (1 - a)),
        float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

} // namespace

SiteListPage::SiteListPage(QQuickItem *parent)
    : Platform::Page(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
    , localFolder(Platform::ApplicationData::current().localFolder())
{
    // Read in the constructor, so the value is already there before componentComplete handles the
    // other settings.
    readSetting(localSettings, SettingsKeys::ColumnMax, [this] {
        m_columnMax = ContentJson::readNumber(storedText(localSettings, SettingsKeys::ColumnMax));
    });
}

SiteListPage::~SiteListPage() = default;

void SiteListPage::componentComplete()
{
    Platform::Page::componentComplete();
    readSetting(localSettings, SettingsKeys::SiteList, [this] {
        ContentListPtr list = readStoredSiteList(localSettings, SettingsKeys::SiteList);
        if (!list)
            throw Platform::FormatException(QStringLiteral("the list is null"));
        // Assigned only after the read and the null check have succeeded; otherwise siteList stays
        // as it was, and the code below has to allow for null.
        siteList = std::move(list);
    });
    // Keeps the task in a member, since the pictures may still be loading when this method
    // returns.
    m_loadImages = LoadImages();
    StyleTiles();
    // The records tell nobody of a new style: the grid makes its tiles once they are styled.
    if (siteList)
        Q_EMIT tilesChanged();
}

void SiteListPage::StyleTiles()
{
    readSetting(localSettings, SettingsKeys::TileBackground, [this] {
        backgroundColor = ContentJson::readColor(storedText(localSettings, SettingsKeys::TileBackground));
    });
    readSetting(localSettings, SettingsKeys::TileForeground, [this] {
        foregroundColor = ContentJson::readColor(storedText(localSettings, SettingsKeys::TileForeground));
    });
    readSetting(localSettings, SettingsKeys::TileFontFamily,
        [this] { fontFamily = storedText(localSettings, SettingsKeys::TileFontFamily); });
    readSetting(localSettings, SettingsKeys::TileRadius,
        [this] { radius = ContentJson::readNumber(storedText(localSettings, SettingsKeys::TileRadius)); });
    // The four style members are filled even without a list; only the tiles are skipped.
    if (!siteList)
        return;
    for (qsizetype i = 0; i < siteList->size(); ++i) {
        const auto site = siteList->atAs<Site>(i);
        // Entries that are not sites keep their place in the list but get no style.
        if (!site)
            continue;
        site->setBackground(backgroundColor);
        site->setForeground(foregroundColor);
        site->setFontFamily(fontFamily.isEmpty() ? SettingsDefaults::TileFontFamily : fontFamily);
        site->setRadius(radius);
    }
}

// Gives the file stored under the key, or nothing when the key is absent or the file cannot be
// opened. Platform errors end here, so a missing logo does not keep LoadImages from trying the
// background.
QCoro::Task<std::optional<Platform::StorageFile>> SiteListPage::openPicture(QString key)
{
    if (!localSettings.contains(key))
        co_return std::nullopt;
    const QPointer<SiteListPage> self = this;
    // Copied before the first suspension, because the page, and its members with it, may be
    // destroyed while the file is being opened.
    const Platform::StorageFolder folder = localFolder;
    try {
        const QString name = storedText(localSettings, key);
        Platform::StorageFile file = co_await folder.getFileAsync(name);
        // Opened once, so that a file that exists but cannot be read is told apart here.
        std::unique_ptr<QFile> stream = co_await file.openReadAsync();
        Q_UNUSED(stream);
        co_return file;
    } catch (const Platform::PlatformException &error) {
        if (self)
            qCWarning(lcSiteList).noquote()
                << "the picture stored under" << key << "cannot be opened:" << error.message();
    }
    co_return std::nullopt;
}

QCoro::Task<> SiteListPage::LoadImages()
{
    const QPointer<SiteListPage> self = this;
    std::optional<Platform::StorageFile> logo = co_await openPicture(SettingsKeys::LogoFile);
    // The page may have been destroyed during the wait; touching a member without this check would
    // use freed memory. The same holds after the second picture.
    if (!self)
        co_return;
    if (logo) {
        logoFile = logo;
        // The image decodes the file at the size it is shown, off the UI thread.
        m_logoSource = QUrl::fromLocalFile(logo->path());
        Q_EMIT logoSourceChanged();
    }
    std::optional<Platform::StorageFile> background = co_await openPicture(SettingsKeys::BackgroundFile);
    if (!self)
        co_return;
    if (background) {
        backgroundFile = background;
        m_backgroundSource = QUrl::fromLocalFile(background->path());
        Q_EMIT backgroundSourceChanged();
    }
}

void SiteListPage::logoImage_ImageFailed()
{
    // Logged before the URL is cleared, since the message takes the path from it. Clearing it and
    // emitting the signal makes the bound image let go of the file.
    qCWarning(lcSiteList).noquote() << "the logo file cannot be decoded:" << m_logoSource.toLocalFile();
    m_logoSource = QUrl();
    Q_EMIT logoSourceChanged();
}

void SiteListPage::backgroundImage_ImageFailed()
{
    qCWarning(lcSiteList).noquote() << "the background file cannot be decoded:"
                                    << m_backgroundSource.toLocalFile();
    m_backgroundSource = QUrl();
    Q_EMIT backgroundSourceChanged();
}

void SiteListPage::tileGrid_ItemClick(QObject *item)
{
    const auto *site = qobject_cast<const Site *>(item);
    // Covers a null item as well as an object of another type.
    if (!site)
        return;
    // Navigates the shell's frame, so the browser replaces this page's place there; without a
    // living shell the click does nothing.
    if (Platform::Frame *frame = MainPage::MainPageFrame())
        frame->navigate<SiteViewPage>(QVariant::fromValue(site->address()));
}

// Keeps the chosen text colour if it reads well enough on the tile, and otherwise picks black or
// white. Both colours may be translucent, so the tile is first blended onto the page and the text
// onto that tile.
QColor SiteListPage::legibleTextColor(const QColor &foreground, const QColor &background, const QColor &page)
{
    const QColor tile = over(background, page);
    const QColor text = over(foreground, tile);
    // 4.5 is the WCAG AA minimum for normal text. The original colour is returned with its own
    // alpha, not the blended one used for measuring.
    if (contrast(text, tile) >= 4.5)
        return foreground;
    // On a tile of 0.5 grey (luminance about 0.21) white reaches only about 4.0, while black
    // reaches about 5.3, so white text there becomes black. A tie also goes to black.
    return contrast(Qt::black, tile) >= contrast(Qt::white, tile) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace VantorelKiosk
