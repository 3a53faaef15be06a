#include "ConfigurationPage.h"

#include "LibraryPage.h"
#include "MainPage.h"
#include "Settings.h"
#include "SiteViewPage.h"

#include "Controls/ContentCard.h"
#include "Controls/Pivot.h"
#include "DataModel/ContentJson.h"
#include "DataModel/FileLimits.h"
#include "DataModel/TreeFile.h"
#include "Dialogs/ConfirmDialog.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/Application.h"
#include "platform/ApplicationData.h"
#include "platform/Exceptions.h"
#include "platform/FileOpenPicker.h"
#include "platform/Frame.h"
#include "platform/FullTrustProcessLauncher.h"
#include "platform/PackageVersion.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcAdmin, "kiosk.admin")
// Stored values of the wrong form are reported where the store's own reports go.
Q_LOGGING_CATEGORY(lcAdminSettings, "kiosk.settings")

namespace VantorelKiosk {

using namespace DataModel;

namespace {

const QString TreeFile = QString::fromLatin1(ConfigurationPage::TreeFileName);

// The guarded readers: a stored value of the wrong form costs that value alone. The control keeps its
// default, one console line says so, and the next save writes a sound value.
void reportWrongForm(const QString &key, const QString &reason)
{
    qCWarning(lcAdminSettings).noquote()
        << "stored" << key << "is not of the expected form and is ignored:" << reason;
}

QString readText(
    const Platform::ApplicationDataContainer &store, const QString &key, const QString &defaultValue)
{
    try {
        return ReadSettings(store, key, defaultValue);
    } catch (const Platform::PlatformException &error) {
        reportWrongForm(key, error.message());
        return defaultValue;
    }
}

double readDouble(const Platform::ApplicationDataContainer &store, const QString &key, double defaultValue)
{
    try {
        return ReadSettings(store, key, defaultValue);
    } catch (const Platform::PlatformException &error) {
        reportWrongForm(key, error.message());
        return defaultValue;
    }
}

// The JSON text under a present key; throws when the value is not a text.
QString jsonText(const Platform::ApplicationDataContainer &store, const QString &key)
{
    const QString text = ReadJsonSetting(store, key);
    if (text.isNull())
        throw Platform::FormatException(QStringLiteral("the stored value is not a text"));
    return text;
}

ContentListPtr readList(const Platform::ApplicationDataContainer &store, const QString &key, ContentKind kind)
{
    if (!store.contains(key))
        return std::make_shared<ContentList>();
    try {
        if (ContentListPtr list = ContentJson::readList(jsonText(store, key), kind))
            return list;
        throw Platform::FormatException(QStringLiteral("the stored list is null"));
    } catch (const Platform::PlatformException &error) {
        reportWrongForm(key, error.message());
        return std::make_shared<ContentList>();
    }
}

std::optional<QColor> readColor(const Platform::ApplicationDataContainer &store, const QString &key)
{
    if (!store.contains(key))
        return std::nullopt;
    try {
        return ContentJson::readColor(jsonText(store, key)).toQColor();
    } catch (const Platform::PlatformException &error) {
        reportWrongForm(key, error.message());
        return std::nullopt;
    }
}

std::optional<double> readNumber(const Platform::ApplicationDataContainer &store, const QString &key)
{
    if (!store.contains(key))
        return std::nullopt;
    try {
        const double value = ContentJson::readNumber(jsonText(store, key));
        if (!std::isfinite(value))
            throw Platform::FormatException(QStringLiteral("not a finite number"));
        return value;
    } catch (const Platform::PlatformException &error) {
        reportWrongForm(key, error.message());
        return std::nullopt;
    }
}

bool isTextInput(const QObject *object)
{
    return object && object->inherits("QQuickTextInput");
}

bool isPasswordBox(const QObject *object)
{
    if (!isTextInput(object))
        return false;
    const int echoMode = object->property("echoMode").toInt();
    return echoMode == 2 || echoMode == 3; // Password, PasswordEchoOnEdit
}

bool isTextBox(const QObject *object)
{
    return (isTextInput(object) && !isPasswordBox(object)) || (object && object->inherits("QQuickTextEdit"));
}

bool isNumberBox(const QObject *object)
{
    return object && object->inherits("QQuickSpinBox");
}

QString errorMessage(const std::exception &error)
{
    if (const auto *platform = dynamic_cast<const Platform::PlatformException *>(&error))
        return platform->message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

ConfigurationPage::ConfigurationPage(QQuickItem *parent)
    : Platform::Page(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
    , kioskCategories(std::make_shared<ContentList>())
    , kioskContent(std::make_shared<ContentList>())
    , localFolder(Platform::ApplicationData::current().localFolder())
{ }

ConfigurationPage::~ConfigurationPage() = default;

// --- Construction -------------------------------------------------------------------------------

void ConfigurationPage::componentComplete()
{
    Platform::Page::componentComplete();
    Connect();
    GetAppVersion();
    setCurrentWidth(width());
    setTimeoutText(
        readText(localSettings, SettingsKeys::Timeout, SettingsDefaults::ConfigurationPageTimeout));
    password = readText(localSettings, SettingsKeys::Password, defaultAdminPassword());
    setBarSize(readDouble(localSettings, SettingsKeys::BarSize, SettingsDefaults::BarSize));

    // The first font item whose text is the stored name. A name the list does not hold (or a value
    // that is no name) selects "Arial".
    const QString font
        = readText(localSettings, SettingsKeys::TileFontFamily, SettingsDefaults::TileFontFamily);
    int index = int(m_fontNames.indexOf(font));
    if (index < 0) {
        qCWarning(lcAdminSettings).noquote()
            << "stored tileFontFamily" << font << "is not in the font list; Arial is selected";
        index = int(m_fontNames.indexOf(SettingsDefaults::TileFontFamily));
    }
    setFontIndex(index);
    readTileStyle();

    m_loadImages = LoadImages();

    setSiteList(readList(localSettings, SettingsKeys::SiteList, ContentKind::Site));
    setWhiteList(readList(localSettings, SettingsKeys::WhiteList, ContentKind::Site));

    m_initTree = InitTree();
    m_initFiles = InitFiles();
    InitKeyboard();
    // The page has its size already: its first layout counts as its first size change.
    ConfigPage_SizeChanged();
}

void ConfigurationPage::Connect()
{
    const auto find = [this](const char *name) { return element<QQuickItem>(QString::fromLatin1(name)); };
    ConfigPage = this;
    mainGrid = find("mainGrid");
    versionTextElement = find("versionText");
    kbPanel = find("kbPanel");
    kb = element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    closeKeyboardButton = find("closeKeyboardButton");
    validerBtn = find("validerBtn");
    annulerBtn = find("annulerBtn");
    quitterBtn = find("quitterBtn");
    mainPivot = find("mainPivot");
    passChange = find("passChange");
    inactivity = find("inactivity");
    columnNumber = find("columnNumber");
    exampleButton = find("exampleButton");
    radiusSlider = find("radiusSlider");
    buttonColorPicker = find("buttonColorPicker");
    exampleText = find("exampleText");
    fontList = find("fontList");
    textColorPicker = find("textColorPicker");
    slider1 = find("slider1");
    logoImage = find("logoImage");
    logoPathBox = find("logoPathBox");
    logoPickerBtn = find("logoPickerBtn");
    oldPass = find("oldPass");
    newPass = find("newPass");
    confirmPass = find("confirmPass");
    passError = find("passError");
    categoryTree = find("categoryTree");
    deleteSelectedTreeviewItem = find("deleteSelectedTreeviewItem");
    categoryBox = find("categoryBox");
    addcategoryButton = find("addcategoryButton");
    pdfGridView = find("pdfGridView");
    addPdfButton = find("addPdfButton");
    imagesGridView = find("imagesGridView");
    addImageButton = find("addImageButton");
    videosGridView = find("videosGridView");
    addVideoButton = find("addVideoButton");
    sitesGridView = find("sitesGridView");
    mainStack1 = find("mainStack1");
    whiteListView = find("whiteListView");
    WaddressBox = find("WaddressBox");
    WaddressError = find("WaddressError");
    WaddSiteBtn = find("WaddSiteBtn");
    WclearSite = find("WclearSite");
    sitesView = find("sitesView");
    titleBox = find("titleBox");
    addressBox = find("addressBox");
    addressError = find("addressError");
    addSiteBtn = find("addSiteBtn");
    clearSite = find("clearSite");
    kioskToggle = find("kioskToggle");
    _contentLoaded = true;
}

QString ConfigurationPage::formatVersion(int major, int minor, int build, int revision)
{
    return QStringLiteral("Version %1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

void ConfigurationPage::GetAppVersion()
{
    using V = Platform::PackageVersion;
    m_versionText = formatVersion(V::Major, V::Minor, V::Build, V::Revision);
    Q_EMIT versionTextChanged();
}

void ConfigurationPage::readTileStyle()
{
    // Absent keys leave the controls at the values their markup gives them.
    if (const auto color = readColor(localSettings, SettingsKeys::TileBackground))
        setTileBackground(*color);
    if (const auto color = readColor(localSettings, SettingsKeys::TileForeground))
        setTileForeground(*color);
    if (const auto radius = readNumber(localSettings, SettingsKeys::TileRadius))
        setTileRadius(*radius);
    if (const auto columns = readNumber(localSettings, SettingsKeys::ColumnMax))
        setColumnMax(*columns);
}

void ConfigurationPage::InitKeyboard()
{
    if (!kb)
        return;
    kb->setVisible(true);
    m_inputService = new OrvoKeyboard::InternalInputService(this);
    kb->setDataContext(new OrvoKeyboard::KeyboardViewModel(kb, m_inputService));
}

// --- Loaders ------------------------------------------------------------------------------------

QCoro::Task<> ConfigurationPage::LoadImages()
{
    if (!localSettings.contains(SettingsKeys::LogoFile))
        co_return;
    QPointer<ConfigurationPage> self = this;
    const QVariant stored = localSettings.value(SettingsKeys::LogoFile);
    const Platform::StorageFolder folder = localFolder;
    try {
        if (stored.typeId() != QMetaType::QString)
            throw Platform::FormatException(QStringLiteral("the stored value is not a text"));
        // The folder refuses a name that is not a single path component.
        Platform::StorageFile file = co_await folder.getFileAsync(stored.toString());
        if (!self)
            co_return;
        logoFile = file;
        if (const QString refused = Platform::refusedFileReason(file.path(), FileLimits::Picture);
            !refused.isEmpty())
            throw Platform::IOException(refused);
        if (!QImageReader(file.path()).canRead()) {
            qCWarning(lcAdmin).noquote() << "the logo file cannot be decoded:" << file.path();
            co_return;
        }
        setLogo(file, QUrl::fromLocalFile(file.path()));
    } catch (const Platform::PlatformException &error) {
        if (self)
            qCWarning(lcAdminSettings).noquote()
                << "stored logoFile is ignored, no logo is shown:" << error.message();
    }
}

QCoro::Task<> ConfigurationPage::InitTree()
{
    QPointer<ConfigurationPage> self = this;
    const Platform::StorageFolder folder = localFolder;
    ContentListPtr loaded;
    try {
        const bool exists = co_await folder.fileExistsAsync(TreeFile);
        if (!self)
            co_return;
        if (exists) {
            Platform::StorageFile file = co_await folder.getFileAsync(TreeFile);
            if (!self)
                co_return;
            std::unique_ptr<QFile> stream = co_await file.openReadAsync(FileLimits::TreeFile);
            if (!self)
                co_return;
            // The library page creates an empty file on a first start: that is an empty tree, not an
            // unreadable one.
            const bool blank = stream->size() == 0 || stream->peek(4096).trimmed().isEmpty();
            if (!blank) {
                try {
                    loaded = ReadTreeFile(*stream);
                    if (!loaded)
                        loaded = std::make_shared<ContentList>();
                } catch (const std::exception &error) {
                    // The tree starts empty; the file stays as it is until a save, which keeps it
                    // aside before replacing it.
                    qCWarning(lcAdmin).noquote() << "the tree file cannot be read:" << errorMessage(error);
                    m_treeWarning = QStringLiteral(
                        "L'arborescence enregistrée n'a pas pu être lue : elle commence vide. "
                        "L'ancien fichier sera conservé sous un autre nom à l'enregistrement.");
                    Q_EMIT treeWarningChanged();
                }
            }
            stream->close();
        }
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcAdmin).noquote() << "the tree file cannot be opened:" << error.message();
        if (self) {
            m_treeWarning
                = QStringLiteral("L'arborescence enregistrée n'a pas pu être ouverte : elle commence vide.");
            Q_EMIT treeWarningChanged();
        }
    }
    if (!self)
        co_return;
    setKioskContent(loaded ? loaded : std::make_shared<ContentList>());
}

QCoro::Task<> ConfigurationPage::InitFiles()
{
    QPointer<ConfigurationPage> self = this;
    const Platform::StorageFolder folder = localFolder;
    try {
        const auto option = Platform::CreationCollisionOption::OpenIfExists;
        Platform::StorageFolder images
            = co_await folder.createFolderAsync(QStringLiteral("imageFolder"), option);
        if (!self)
            co_return;
        imageFolder = images;
        Platform::StorageFolder videos
            = co_await folder.createFolderAsync(QStringLiteral("videoFolder"), option);
        if (!self)
            co_return;
        videoFolder = videos;
        Platform::StorageFolder pdfs = co_await folder.createFolderAsync(QStringLiteral("pdfFolder"), option);
        if (!self)
            co_return;
        pdfFolder = pdfs;
        Platform::StorageFolder thumbs = co_await folder.createFolderAsync(QStringLiteral("thumbs"), option);
        if (!self)
            co_return;
        thumbFolder = thumbs;
    } catch (const Platform::PlatformException &error) {
        // The lists are still loaded, so the page can be saved and left; imports will report their
        // own failure.
        qCWarning(lcAdmin).noquote() << "the content folders cannot be set up:" << error.message();
        if (self)
            setErrorText(
                QStringLiteral("Les dossiers de contenu ne peuvent pas être préparés : ") + error.message());
    }
    if (!self)
        co_return;
    setImageList(readList(localSettings, SettingsKeys::ImageList, ContentKind::ImageContent));
    setVideoList(readList(localSettings, SettingsKeys::VideoList, ContentKind::VideoContent));
    setPdfList(readList(localSettings, SettingsKeys::PdfList, ContentKind::PdfContent));
    setFilesReady();
}

QCoro::Task<> ConfigurationPage::whenFilesReady()
{
    if (m_filesReady)
        co_return;
    co_await qCoro(this, &ConfigurationPage::filesReadyChanged);
}

void ConfigurationPage::setFilesReady()
{
    if (m_filesReady)
        return;
    m_filesReady = true;
    Q_EMIT filesReadyChanged();
}

// --- Keyboard -----------------------------------------------------------------------------------

void ConfigurationPage::textBox_GotFocus(QObject *sender)
{
    if (auto *card = qobject_cast<Controls::ContentCard *>(sender)) {
        if (card->renameBox)
            showKeyboardFor(card->renameBox);
        return;
    }
    if (isTextBox(sender))
        showKeyboardFor(static_cast<QQuickItem *>(sender));
}

void ConfigurationPage::Pass_GotFocus(QObject *sender)
{
    if (isPasswordBox(sender))
        showKeyboardFor(static_cast<QQuickItem *>(sender));
}

void ConfigurationPage::columnNumber_GotFocus(QObject *sender)
{
    // The keyboard delivers nothing to a number box; it is pointed at it all the same.
    if (isNumberBox(sender))
        showKeyboardFor(static_cast<QQuickItem *>(sender));
}

OrvoKeyboard::OnScreenKeyboard *ConfigurationPage::keyboard() const
{
    return kb;
}

void ConfigurationPage::closeKeyboardButton_Click()
{
    setKeyboardPanelVisible(false);
}

void ConfigurationPage::showKeyboardFor(QQuickItem *target)
{
    if (kb)
        kb->SetTarget(target);
    setKeyboardPanelVisible(true);
    // The panel takes the bottom of the page: bring the box into the space left above it once the
    // layout has followed.
    QPointer<QQuickItem> box = target;
    QTimer::singleShot(0, this, [box] {
        if (box)
            scrollIntoView(box);
    });
}

void ConfigurationPage::setKeyboardPanelVisible(bool visible)
{
    if (m_keyboardPanelVisible == visible)
        return;
    m_keyboardPanelVisible = visible;
    Q_EMIT keyboardPanelVisibleChanged();
}

void ConfigurationPage::scrollIntoView(QQuickItem *item)
{
    constexpr qreal margin = 16;
    for (QQuickItem *ancestor = item ? item->parentItem() : nullptr; ancestor;
         ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        auto *content = ancestor->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal viewHeight = ancestor->height();
        const qreal top = ancestor->property("contentY").toReal();
        qreal target = top;
        if (box.bottom() + margin > top + viewHeight)
            target = box.bottom() + margin - viewHeight;
        if (box.top() - margin < target)
            target = box.top() - margin;
        const qreal origin = ancestor->property("originY").toReal();
        const qreal contentHeight = ancestor->property("contentHeight").toReal();
        target = std::max(origin, std::min(target, origin + std::max<qreal>(0, contentHeight - viewHeight)));
        if (!qFuzzyCompare(target + 1, top + 1))
            ancestor->setProperty("contentY", target);
    }
}

// --- Layout -------------------------------------------------------------------------------------

void ConfigurationPage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    Platform::Page::geometryChange(newGeometry, oldGeometry);
    if (_contentLoaded && newGeometry.size() != oldGeometry.size())
        ConfigPage_SizeChanged();
}

void ConfigurationPage::ConfigPage_SizeChanged()
{
    applyPivotHeaderRule(mainPivot);
}

void ConfigurationPage::applyPivotHeaderRule(QQuickItem *pivot)
{
    // A pivot without a header panel has nothing to share.
    Controls::PivotHeaderPanel *panel = nullptr;
    for (Controls::PivotHeaderPanel *found : FindVisualChildren<Controls::PivotHeaderPanel>(pivot)) {
        panel = found;
        break;
    }
    if (!panel)
        return;
    const qreal w = panel->width();
    int n = 0;
    for ([[maybe_unused]] Controls::PivotHeaderItem *item :
        FindVisualChildren<Controls::PivotHeaderItem>(pivot))
        ++n;
    if (n <= 0)
        return;
    const qreal share = w / n;
    for (Controls::PivotHeaderItem *item : FindVisualChildren<Controls::PivotHeaderItem>(pivot))
        item->setWidth(share);
}

void ConfigurationPage::NotifyPropertyChanged(const QString &propertyName)
{
    Q_EMIT PropertyChanged(this, propertyName);
}

// --- Properties ---------------------------------------------------------------------------------

#define KIOSK_SET_LIST(setter, member, signal)                                                               \
    void ConfigurationPage::setter(ContentListPtr list)                                                      \
    {                                                                                                        \
        if (member == list)                                                                                  \
            return;                                                                                          \
        member = std::move(list);                                                                            \
        Q_EMIT signal();                                                                                     \
    }
KIOSK_SET_LIST(setSiteList, siteList, siteListChanged)
KIOSK_SET_LIST(setWhiteList, whiteList, whiteListChanged)
KIOSK_SET_LIST(setImageList, imageList, imageListChanged)
KIOSK_SET_LIST(setVideoList, videoList, videoListChanged)
KIOSK_SET_LIST(setPdfList, pdfList, pdfListChanged)
KIOSK_SET_LIST(setKioskContent, kioskContent, kioskContentChanged)
#undef KIOSK_SET_LIST

void ConfigurationPage::setCurrentWidth(double width)
{
    // Notifies on every assignment, as the markup's bindings expect of it.
    m_currentWidth = width;
    Q_EMIT currentWidthChanged();
    NotifyPropertyChanged(QStringLiteral("currentWidth"));
}

template<class T> static bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

void ConfigurationPage::setTimeoutText(const QString &text)
{
    if (assign(m_timeoutText, text))
        Q_EMIT timeoutTextChanged();
}

void ConfigurationPage::setBarSize(double value)
{
    if (assign(m_barSize, value))
        Q_EMIT barSizeChanged();
}

void ConfigurationPage::setFontNames(const QStringList &names)
{
    if (assign(m_fontNames, names))
        Q_EMIT fontNamesChanged();
}

void ConfigurationPage::setFontIndex(int index)
{
    if (assign(m_fontIndex, index))
        Q_EMIT fontIndexChanged();
}

void ConfigurationPage::setTileBackground(const QColor &color)
{
    if (assign(m_tileBackground, color))
        Q_EMIT tileBackgroundChanged();
}

void ConfigurationPage::setTileForeground(const QColor &color)
{
    if (assign(m_tileForeground, color))
        Q_EMIT tileForegroundChanged();
}

void ConfigurationPage::setTileRadius(double value)
{
    if (assign(m_tileRadius, value))
        Q_EMIT tileRadiusChanged();
}

void ConfigurationPage::setColumnMax(double value)
{
    if (assign(m_columnMax, value))
        Q_EMIT columnMaxChanged();
}

void ConfigurationPage::setOldPassword(const QString &text)
{
    if (assign(m_oldPassword, text))
        Q_EMIT passwordsChanged();
}

void ConfigurationPage::setNewPassword(const QString &text)
{
    if (assign(m_newPassword, text))
        Q_EMIT passwordsChanged();
}

void ConfigurationPage::setConfirmPassword(const QString &text)
{
    if (assign(m_confirmPassword, text))
        Q_EMIT passwordsChanged();
}

void ConfigurationPage::setLogoPathText(const QString &text)
{
    if (assign(m_logoPathText, text))
        Q_EMIT logoChanged();
}

void ConfigurationPage::setLogo(const Platform::StorageFile &file, const QUrl &source)
{
    logoFile = file;
    m_logoSource = source;
    m_logoPathText = file.name();
    Q_EMIT logoChanged();
}

void ConfigurationPage::setPassError(bool visible, const QString &text)
{
    if (m_passErrorVisible == visible && m_passErrorText == text)
        return;
    m_passErrorVisible = visible;
    m_passErrorText = text;
    Q_EMIT passErrorChanged();
}

void ConfigurationPage::setErrorText(const QString &text)
{
    if (assign(m_errorText, text))
        Q_EMIT errorTextChanged();
}

void ConfigurationPage::setSaving(bool saving)
{
    if (assign(m_saving, saving))
        Q_EMIT savingChanged();
}

// --- Saving and leaving -------------------------------------------------------------------------

void ConfigurationPage::validerBtn_Click()
{
    m_pendingHandler = confirmThen(QStringLiteral("Les modifications en cours seront appliquées."), true);
}

void ConfigurationPage::annulerBtn_Click()
{
    m_pendingHandler = confirmThen(QStringLiteral("Voulez vous vraiment quitter cette page?")
            + QLatin1Char('\n') + QStringLiteral("Les modifications en cours ne seront pas appliquées."),
        false);
}

QCoro::Task<> ConfigurationPage::confirmThen(QString text, bool validation)
{
    QPointer<ConfigurationPage> self = this;
    // Saving and leaving read the media lists: wait until they are set.
    co_await whenFilesReady();
    if (!self || m_saving)
        co_return;
    QPointer<Platform::ContentDialog> dialog = ConfirmDialog::create(this, text);
    if (!dialog)
        co_return;
    if (confirmDialog && confirmDialog != dialog)
        confirmDialog->deleteLater();
    confirmDialog = dialog;
    if (validation)
        connect(dialog, &Platform::ContentDialog::primaryButtonClick, this,
            &ConfigurationPage::ConfirmDialog_PrimaryButtonClick_Valider);
    else
        connect(dialog, &Platform::ContentDialog::primaryButtonClick, this,
            &ConfigurationPage::ConfirmDialog_PrimaryButtonClick);
    connect(dialog, &Platform::ContentDialog::secondaryButtonClick, this,
        &ConfigurationPage::ConfirmDialog_SecondaryButtonClick);
    auto shown = dialog->showAsync();
    co_await std::move(shown);
}

void ConfigurationPage::ConfirmDialog_SecondaryButtonClick(
    Platform::ContentDialog *, Platform::ContentDialogButtonClickEventArgs *)
{
    if (confirmDialog)
        confirmDialog->hide();
}

void ConfigurationPage::ConfirmDialog_PrimaryButtonClick_Valider(
    Platform::ContentDialog *, Platform::ContentDialogButtonClickEventArgs *)
{
    m_save = Save();
}

void ConfigurationPage::ConfirmDialog_PrimaryButtonClick(
    Platform::ContentDialog *, Platform::ContentDialogButtonClickEventArgs *)
{
    LeavingRule();
}

QCoro::Task<> ConfigurationPage::Save()
{
    QPointer<ConfigurationPage> self = this;
    co_await whenFilesReady();
    if (!self || m_saving)
        co_return;
    setSaving(true);
    setErrorText({});
    // An import appends its record only once its copy and thumbnail are done: wait for it, so the
    // save does not leave a copied file out of the lists.
    while (m_importsRunning > 0) {
        co_await qCoro(this, &ConfigurationPage::importsRunningChanged);
        if (!self)
            co_return;
    }

    // 1. The flag, and the password error hidden.
    bool success = true;
    setPassError(false, {});

    // 2. Password change. An empty new password is refused like a mismatch: the kiosk must never
    // be left with an empty administration password.
    QList<std::pair<QString, QVariant>> batch;
    QString newHash;
    if (!m_oldPassword.isEmpty() || !m_newPassword.isEmpty()) {
        QString problem;
        if (!IsAdminPassword(m_oldPassword, password))
            problem = QStringLiteral("L'ancien mot de passe est incorrect.");
        else if (m_newPassword.isEmpty())
            problem = QStringLiteral("Le nouveau mot de passe ne peut pas être vide.");
        else if (m_newPassword != m_confirmPassword)
            problem = QStringLiteral("Le nouveau mot de passe et sa confirmation diffèrent.");
        if (problem.isEmpty()) {
            try {
                newHash = HashAdminPassword(m_newPassword);
                batch.append({ SettingsKeys::Password, newHash });
            } catch (const Platform::PlatformException &error) {
                problem = QStringLiteral("Le mot de passe n'a pas pu être enregistré.");
                qCWarning(lcAdmin).noquote() << "the new password cannot be hashed:" << error.message();
            }
        }
        if (!problem.isEmpty()) {
            setPassError(true, problem);
            success = false;
        }
    }

    // 3 to 12: every other key. They reach the store in one replacement of its file, before the
    // tree file is written, so a power cut leaves the old settings or the new ones.
    batch.append({ SettingsKeys::Timeout, m_timeoutText });
    batch.append({ SettingsKeys::BarSize, m_barSize });
    batch.append({ SettingsKeys::SiteList, ContentJson::writeTaggedList(siteList.get()) });
    batch.append({ SettingsKeys::WhiteList, ContentJson::writeList(whiteList.get()) });
    batch.append(
        { SettingsKeys::TileForeground, ContentJson::writeColor(Color::fromQColor(m_tileForeground)) });
    batch.append(
        { SettingsKeys::TileBackground, ContentJson::writeColor(Color::fromQColor(m_tileBackground)) });
    const QString font = selectedFontName();
    batch.append({ SettingsKeys::TileFontFamily, font.isEmpty() ? SettingsDefaults::TileFontFamily : font });
    batch.append({ SettingsKeys::TileRadius, ContentJson::writeNumber(m_tileRadius) });
    batch.append({ SettingsKeys::ColumnMax, ContentJson::writeNumber(m_columnMax) });
    batch.append({ SettingsKeys::ImageList, ContentJson::writeList(imageList.get()) });
    batch.append({ SettingsKeys::VideoList, ContentJson::writeList(videoList.get()) });
    batch.append({ SettingsKeys::PdfList, ContentJson::writeList(pdfList.get()) });

    QString step;
    try {
        step = QStringLiteral("les réglages n'ont pas pu être enregistrés");
        localSettings.insertAll(batch);
        if (!newHash.isEmpty())
            password = newHash;

        // 13. The tree file, replaced atomically. A file that could not be read when the page was
        // built is kept aside first, so the administrator's old tree is never lost.
        step = QStringLiteral("l'arborescence n'a pas pu être enregistrée");
        const QString treePath = localFolder.childPath(TreeFile);
        if (!m_treeWarning.isEmpty() && QFileInfo::exists(treePath)) {
            const QString kept = treePath + QStringLiteral(".unreadable-")
                + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
            if (!QFile::copy(treePath, kept))
                throw Platform::IOException(QStringLiteral("l'ancien fichier ne peut pas être mis de côté"));
            qCWarning(lcAdmin).noquote() << "the unreadable tree file is kept as" << kept;
        }
        QSaveFile treeFile(treePath);
        if (!treeFile.open(QIODevice::WriteOnly))
            throw Platform::IOException(treeFile.errorString());
        WriteTreeFile(kioskContent.get(), treeFile);
        if (!treeFile.commit())
            throw Platform::IOException(treeFile.errorString());
        if (!m_treeWarning.isEmpty()) {
            m_treeWarning.clear();
            Q_EMIT treeWarningChanged();
        }

        // 14 and 15. The logo and the background picture, copied when their name is not the stored one.
        step = QStringLiteral("le logo n'a pas pu être copié");
        const std::pair<Platform::StorageFile *, QString> pictures[] = {
            { &logoFile, SettingsKeys::LogoFile },
            { &backgroundFile, SettingsKeys::BackgroundFile },
        };
        for (const auto &[file, key] : pictures) {
            if (!file->isValid())
                continue;
            const QVariant stored = localSettings.value(key);
            if (localSettings.contains(key) && stored.typeId() == QMetaType::QString
                && stored.toString() == file->name())
                continue;
            const Platform::StorageFile source = *file;
            Platform::StorageFile copy = co_await source.copyAsync(
                localFolder, source.name(), Platform::NameCollisionOption::GenerateUniqueName);
            if (!self)
                co_return;
            localSettings.insert(key, copy.name());
            // From now on the copy is the file in use: a second validation does not copy it again.
            *file = copy;
            step = QStringLiteral("l'image de fond n'a pas pu être copiée");
        }
    } catch (const std::exception &error) {
        const QString reason = step + QStringLiteral(" : ") + errorMessage(error);
        qCWarning(lcAdmin).noquote() << "save failed:" << reason;
        if (self) {
            setErrorText(reason);
            setSaving(false);
        }
        co_return;
    }
    if (!self)
        co_return;
    setSaving(false);

    // 16. Leave, unless the password step failed.
    if (success)
        LeavingRule();
}

void ConfigurationPage::LeavingRule()
{
    Platform::Frame *frame = MainPage::MainPageFrame();
    MainPage *shell = MainPage::Current();
    if (!frame)
        return;
    if (!localSettings.contains(SettingsKeys::SiteList)) {
        frame->navigate<LibraryPage>();
        return;
    }
    const auto empty = [](const ContentListPtr &list) { return !list || list->isEmpty(); };
    if (siteList && siteList->size() == 1 && empty(pdfList) && empty(imageList) && empty(videoList)) {
        const auto site = siteList->atAs<Site>(0);
        if (shell)
            shell->setConfigButtonVisible(true);
        frame->navigate<SiteViewPage>(site ? QVariant::fromValue(site->address()) : QVariant());
        return;
    }
    if (shell)
        shell->setConfigButtonVisible(false);
    frame->navigate<LibraryPage>();
}

void ConfigurationPage::testNavigation_Click()
{
    if (Platform::Frame *frame = MainPage::MainPageFrame())
        frame->navigate<LibraryPage>();
}

void ConfigurationPage::quitterBtn_Click()
{
    if (Platform::Application *app = Platform::Application::current())
        app->exit();
    else
        QCoreApplication::exit(0);
}

void ConfigurationPage::logoPickerBtn_Click()
{
    m_pendingHandler = pickLogo();
}

QCoro::Task<> ConfigurationPage::pickLogo()
{
    QPointer<ConfigurationPage> self = this;
    Platform::FileOpenPicker picker(this);
    picker.ViewMode = Platform::PickerViewMode::Thumbnail;
    picker.SuggestedStartLocation = Platform::PickerLocationId::PicturesLibrary;
    picker.FileTypeFilter = { QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png") };
    const std::optional<Platform::StorageFile> file = co_await picker.PickSingleFileAsync();
    if (!self || !file)
        co_return;
    if (!Platform::refusedFileReason(file->path(), FileLimits::Picture).isEmpty()
        || !QImageReader(file->path()).canRead()) {
        setErrorText(QStringLiteral("le fichier choisi n'est pas une image lisible : ") + file->name());
        co_return;
    }
    setErrorText({});
    setLogo(*file, QUrl::fromLocalFile(file->path()));
}

void ConfigurationPage::kioskToggle_Toggled(bool isOn)
{
    m_pendingHandler = switchKioskMode(isOn);
}

QCoro::Task<> ConfigurationPage::switchKioskMode(bool isOn)
{
    QPointer<ConfigurationPage> self = this;
    try {
        localSettings.insert(SettingsKeys::Mode, isOn ? QStringLiteral("kill") : QStringLiteral("restore"));
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcAdmin).noquote() << "the kiosk mode cannot be written:" << error.message();
        setErrorText(QStringLiteral("le mode kiosque n'a pas pu être enregistré : ") + error.message());
        co_return;
    }
    if (Platform::FullTrustProcessLauncher::isAvailable())
        co_await Platform::FullTrustProcessLauncher::launchFullTrustProcessForCurrentAppAsync();
    Q_UNUSED(self);
}

} // namespace VantorelKiosk
