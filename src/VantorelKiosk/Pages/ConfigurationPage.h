#pragma once

#include "Controls/VisualTree.h"
#include "DataModel/ContentList.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/ContentDialog.h"
#include "platform/Page.h"
#include "platform/StorageFolder.h"

#include <QColor>
#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace OrvoKeyboard {
class InternalInputService;
class OnScreenKeyboard;
} // namespace OrvoKeyboard

namespace VantorelKiosk {

namespace Controls {
class ContentCard;
}

// The administration page. When it is built it reads the settings store, the tree file and the logo
// into working copies; the administrator edits those copies, and only validation writes them back
// (the kiosk switch writes its key at once, an import copies its file at once).
//
// Its markup is one file for the frame (Pages/ConfigurationPage.qml) and one per tab
// (Pages/Configuration/*.qml). This file and ConfigurationPage.cpp hold construction, loading, the
// keyboard, the header rule, saving and leaving; the handlers of the tabs live in files of their own
// (ConfigurationPage_*.cpp) and are declared below with them.
//
// The editable values that the page reads or writes are properties the markup's controls are bound
// to both ways, so the page always holds what the controls show.
class ConfigurationPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfigurationPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/ConfigurationPage.qml")

    // The working copies; none of the media lists is set until the folder set-up has finished.
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *siteList READ siteListModel NOTIFY siteListChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *whiteList READ whiteListModel NOTIFY whiteListChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *imageList READ imageListModel NOTIFY imageListChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *videoList READ videoListModel NOTIFY videoListChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *pdfList READ pdfListModel NOTIFY pdfListChanged)
    Q_PROPERTY(
        VantorelKiosk::DataModel::ContentList *kioskContent READ kioskContentModel NOTIFY kioskContentChanged)
    // True once the media lists are set: saving, cancelling and importing wait for it.
    Q_PROPERTY(bool filesReady READ filesReady NOTIFY filesReadyChanged)

    Q_PROPERTY(double currentWidth READ currentWidth WRITE setCurrentWidth NOTIFY currentWidthChanged)
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    Q_PROPERTY(bool keyboardPanelVisible READ keyboardPanelVisible NOTIFY keyboardPanelVisibleChanged)

    // The controls' values.
    Q_PROPERTY(QString timeoutText READ timeoutText WRITE setTimeoutText NOTIFY timeoutTextChanged)
    Q_PROPERTY(double barSize READ barSize WRITE setBarSize NOTIFY barSizeChanged)
    Q_PROPERTY(QStringList fontNames READ fontNames WRITE setFontNames NOTIFY fontNamesChanged)
    Q_PROPERTY(int fontIndex READ fontIndex WRITE setFontIndex NOTIFY fontIndexChanged)
    Q_PROPERTY(QColor tileBackground READ tileBackground WRITE setTileBackground NOTIFY tileBackgroundChanged)
    Q_PROPERTY(QColor tileForeground READ tileForeground WRITE setTileForeground NOTIFY tileForegroundChanged)
    Q_PROPERTY(double tileRadius READ tileRadius WRITE setTileRadius NOTIFY tileRadiusChanged)
    Q_PROPERTY(double columnMax READ columnMax WRITE setColumnMax NOTIFY columnMaxChanged)
    Q_PROPERTY(QString oldPassword READ oldPassword WRITE setOldPassword NOTIFY passwordsChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY passwordsChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY passwordsChanged)
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY logoChanged)
    Q_PROPERTY(QString logoPathText READ logoPathText WRITE setLogoPathText NOTIFY logoChanged)

    // What the page tells the administrator.
    Q_PROPERTY(bool passErrorVisible READ passErrorVisible NOTIFY passErrorChanged)
    Q_PROPERTY(QString passErrorText READ passErrorText NOTIFY passErrorChanged)
    Q_PROPERTY(QString treeWarning READ treeWarning NOTIFY treeWarningChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // Imports under way.
    Q_PROPERTY(int importsRunning READ importsRunning NOTIFY importsRunningChanged)
    Q_PROPERTY(bool addressErrorVisible READ addressErrorVisible NOTIFY addressErrorChanged)
    Q_PROPERTY(bool waddressErrorVisible READ waddressErrorVisible NOTIFY waddressErrorChanged)
    // The texts of the boxes that add a site (titleBox, addressBox) or a whitelist entry
    // (WaddressBox); each box shows its text and writes what is typed back.
    Q_PROPERTY(QString titleBoxText READ titleBoxText WRITE setTitleBoxText NOTIFY titleBoxTextChanged)
    Q_PROPERTY(
        QString addressBoxText READ addressBoxText WRITE setAddressBoxText NOTIFY addressBoxTextChanged)
    Q_PROPERTY(
        QString waddressBoxText READ waddressBoxText WRITE setWaddressBoxText NOTIFY waddressBoxTextChanged)

public:
    explicit ConfigurationPage(QQuickItem *parent = nullptr);
    ~ConfigurationPage() override;

    static constexpr const char *TreeFileName = "treeData.xml";

    // --- Working state -------------------------------------------------------------------------
    Platform::ApplicationDataContainer &localSettings;
    DataModel::ContentListPtr siteList;
    DataModel::ContentListPtr whiteList;
    DataModel::ContentListPtr imageList;
    DataModel::ContentListPtr pdfList;
    DataModel::ContentListPtr videoList;
    DataModel::ContentListPtr kioskCategories;
    DataModel::ContentListPtr kioskContent;

    Platform::StorageFolder localFolder;
    Platform::StorageFolder imageFolder;
    Platform::StorageFolder videoFolder;
    Platform::StorageFolder pdfFolder;
    Platform::StorageFolder thumbFolder;
    Platform::StorageFile logoFile;
    // Nothing sets it; the save copies it like the logo.
    Platform::StorageFile backgroundFile;

    // Replace a working list and tell the markup (assigning the fields directly tells no one).
    void setSiteList(DataModel::ContentListPtr list);
    void setWhiteList(DataModel::ContentListPtr list);
    void setImageList(DataModel::ContentListPtr list);
    void setVideoList(DataModel::ContentListPtr list);
    void setPdfList(DataModel::ContentListPtr list);
    void setKioskContent(DataModel::ContentListPtr list);

    // --- Loading -------------------------------------------------------------------------------
    void GetAppVersion();
    QCoro::Task<> InitTree();
    QCoro::Task<> InitFiles();
    // "Version 1.2.3.4".
    [[nodiscard]] static QString formatVersion(int major, int minor, int build, int revision);

    // The loaders started when the page was built, and the save last started, for those who wait.
    [[nodiscard]] QCoro::Task<> &initTreeTask() { return m_initTree; }
    [[nodiscard]] QCoro::Task<> &initFilesTask() { return m_initFiles; }
    [[nodiscard]] QCoro::Task<> &loadImagesTask() { return m_loadImages; }
    [[nodiscard]] QCoro::Task<> &saveTask() { return m_save; }
    // Completes once the media lists are set.
    QCoro::Task<> whenFilesReady();

    // --- Keyboard and layout -------------------------------------------------------------------
    Q_INVOKABLE void textBox_GotFocus(QObject *sender);
    Q_INVOKABLE void Pass_GotFocus(QObject *sender);
    Q_INVOKABLE void columnNumber_GotFocus(QObject *sender);
    Q_INVOKABLE void closeKeyboardButton_Click();
    void ConfigPage_SizeChanged();
    // Makes the header items of `pivot` share the width of its header panel.
    static void applyPivotHeaderRule(QQuickItem *pivot);
    // Scrolls the flickables around `item` until it lies in their visible part.
    static void scrollIntoView(QQuickItem *item);

    // --- Saving and leaving --------------------------------------------------------------------
    Q_INVOKABLE void validerBtn_Click();
    Q_INVOKABLE void annulerBtn_Click();
    Q_INVOKABLE void quitterBtn_Click();
    Q_INVOKABLE void logoPickerBtn_Click();
    Q_INVOKABLE void kioskToggle_Toggled(bool isOn);
    void ConfirmDialog_PrimaryButtonClick_Valider(
        Platform::ContentDialog *sender, Platform::ContentDialogButtonClickEventArgs *args);
    void ConfirmDialog_PrimaryButtonClick(
        Platform::ContentDialog *sender, Platform::ContentDialogButtonClickEventArgs *args);
    void ConfirmDialog_SecondaryButtonClick(
        Platform::ContentDialog *sender, Platform::ContentDialogButtonClickEventArgs *args);
    QCoro::Task<> Save();
    // Which page the shell shows next; navigates exactly once.
    void LeavingRule();
    QCoro::Task<> pickLogo();
    // Wired to nothing.
    void testNavigation_Click();
    QCoro::Task<> switchKioskMode(bool isOn);
    [[nodiscard]] Platform::ContentDialog *currentConfirmDialog() const { return confirmDialog; }

    // --- Handlers of the tabs (their own files) ------------------------------------------------

    // Media import (ConfigurationPage_Media.cpp). Each add handler starts an import that nobody
    // awaits; several may run at once, and each appends its record when its thumbnail is done.
    Q_INVOKABLE void addImageButton_Click();
    Q_INVOKABLE void addVideoButton_Click();
    Q_INVOKABLE void addPdfButton_Click();
    QCoro::Task<> importMedia(DataModel::ContentKind kind);
    // Makes the thumbnail file of a file of the app's folders in thumbFolder; its full path.
    QCoro::Task<QString> GenerateThumbnail(Platform::StorageFile file);
    // Wired to nothing; each takes the record from the sender's data context.
    Q_INVOKABLE void imagesGridViewDelete_Click(QObject *sender);
    Q_INVOKABLE void videosGridViewDelete_Click(QObject *sender);
    Q_INVOKABLE void pdfGridViewDelete_Click(QObject *sender);
    Q_INVOKABLE void imageListViewDelete_Click(QObject *sender);
    Q_INVOKABLE void videoListViewDelete_Click(QObject *sender);
    Q_INVOKABLE void pdfListViewDelete_Click(QObject *sender);
    [[nodiscard]] int importsRunning() const { return m_importsRunning; }

    // Category tree editor (ConfigurationPage_Tree.cpp).
    // The text a drag of `items` carries: a record's JSON text for exactly one item, else none.
    Q_INVOKABLE QString ListView_DragItemsStarting(QObject *sender, const QVariantList &items);
    Q_INVOKABLE void GridView_PointerPressed(QObject *sender);
    // Whether the tree accepts a drag (as a copy).
    Q_INVOKABLE bool categoryTree_DragOver(bool hasText);
    Q_INVOKABLE void categoryTree_Drop(const QString &text, bool hasText);
    Q_INVOKABLE void addcategoryButton_Click();
    Q_INVOKABLE void deleteSelectedTreeviewItem_Click();
    Q_INVOKABLE void GridView_SelectionChanged(QObject *sender);
    Q_INVOKABLE void ContentCard_DeleteClick(QObject *sender);
    Q_INVOKABLE void ContentCard_EditClick(QObject *sender);
    // Wired to nothing.
    Q_INVOKABLE void ToggleSwitch_Toggled(QObject *sender);
    bool RemoveContent(DataModel::ContentList *collection, const DataModel::KioskContent *record);
    bool UpdateText(DataModel::ContentList *collection, const DataModel::KioskContent &record);
    bool TogglePdfContent(DataModel::ContentList *collection, const DataModel::PdfContent &record);

    // Sites, whitelist and tile style (ConfigurationPage_Sites.cpp).
    Q_INVOKABLE void addSiteBtn_Click();
    Q_INVOKABLE void WaddSiteBtn_Click();
    Q_INVOKABLE void deleteButton_Click(QObject *sender);
    Q_INVOKABLE void WdeleteButton_Click(QObject *sender);
    Q_INVOKABLE void clearSite_Click();
    Q_INVOKABLE void WclearSite_Click();
    Q_INVOKABLE void sitesView_ItemClick(QObject *clickedItem);
    Q_INVOKABLE void whiteListView_ItemClick(QObject *clickedItem);
    // Wired to nothing.
    Q_INVOKABLE void fontList_SelectionChanged();
    // The text beside slider1: the value in the current locale's shortest general form.
    Q_INVOKABLE QString sliderValueText(double value) const;
    // "Arial", the faces the kiosk ships, then the system's.
    Q_INVOKABLE static QStringList availableFontNames();
    [[nodiscard]] bool addressErrorVisible() const { return m_addressErrorVisible; }
    [[nodiscard]] bool waddressErrorVisible() const { return m_waddressErrorVisible; }
    [[nodiscard]] QString titleBoxText() const { return m_titleBoxText; }
    void setTitleBoxText(const QString &text);
    [[nodiscard]] QString addressBoxText() const { return m_addressBoxText; }
    void setAddressBoxText(const QString &text);
    [[nodiscard]] QString waddressBoxText() const { return m_waddressBoxText; }
    void setWaddressBoxText(const QString &text);

    // --- Properties ----------------------------------------------------------------------------
    [[nodiscard]] DataModel::ContentList *siteListModel() const { return siteList.get(); }
    [[nodiscard]] DataModel::ContentList *whiteListModel() const { return whiteList.get(); }
    [[nodiscard]] DataModel::ContentList *imageListModel() const { return imageList.get(); }
    [[nodiscard]] DataModel::ContentList *videoListModel() const { return videoList.get(); }
    [[nodiscard]] DataModel::ContentList *pdfListModel() const { return pdfList.get(); }
    [[nodiscard]] DataModel::ContentList *kioskContentModel() const { return kioskContent.get(); }
    [[nodiscard]] bool filesReady() const { return m_filesReady; }
    [[nodiscard]] double currentWidth() const { return m_currentWidth; }
    void setCurrentWidth(double width);
    [[nodiscard]] QString versionText() const { return m_versionText; }
    [[nodiscard]] bool keyboardPanelVisible() const { return m_keyboardPanelVisible; }
    [[nodiscard]] QString timeoutText() const { return m_timeoutText; }
    void setTimeoutText(const QString &text);
    [[nodiscard]] double barSize() const { return m_barSize; }
    void setBarSize(double value);
    [[nodiscard]] QStringList fontNames() const { return m_fontNames; }
    void setFontNames(const QStringList &names);
    [[nodiscard]] int fontIndex() const { return m_fontIndex; }
    void setFontIndex(int index);
    // The selected font item's text.
    [[nodiscard]] QString selectedFontName() const { return m_fontNames.value(m_fontIndex); }
    [[nodiscard]] QColor tileBackground() const { return m_tileBackground; }
    void setTileBackground(const QColor &color);
    [[nodiscard]] QColor tileForeground() const { return m_tileForeground; }
    void setTileForeground(const QColor &color);
    [[nodiscard]] double tileRadius() const { return m_tileRadius; }
    void setTileRadius(double value);
    [[nodiscard]] double columnMax() const { return m_columnMax; }
    void setColumnMax(double value);
    [[nodiscard]] QString oldPassword() const { return m_oldPassword; }
    void setOldPassword(const QString &text);
    [[nodiscard]] QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &text);
    [[nodiscard]] QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &text);
    [[nodiscard]] QUrl logoSource() const { return m_logoSource; }
    [[nodiscard]] QString logoPathText() const { return m_logoPathText; }
    void setLogoPathText(const QString &text);
    [[nodiscard]] bool passErrorVisible() const { return m_passErrorVisible; }
    [[nodiscard]] QString passErrorText() const { return m_passErrorText; }
    [[nodiscard]] QString treeWarning() const { return m_treeWarning; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] OrvoKeyboard::OnScreenKeyboard *keyboard() const;

Q_SIGNALS:
    void PropertyChanged(QObject *sender, const QString &propertyName);
    void siteListChanged();
    void whiteListChanged();
    void imageListChanged();
    void videoListChanged();
    void pdfListChanged();
    void kioskContentChanged();
    void filesReadyChanged();
    void currentWidthChanged();
    void versionTextChanged();
    void keyboardPanelVisibleChanged();
    void timeoutTextChanged();
    void barSizeChanged();
    void fontNamesChanged();
    void fontIndexChanged();
    void tileBackgroundChanged();
    void tileForegroundChanged();
    void tileRadiusChanged();
    void columnMaxChanged();
    void passwordsChanged();
    void logoChanged();
    void passErrorChanged();
    void treeWarningChanged();
    void errorTextChanged();
    void savingChanged();
    void importsRunningChanged();
    void addressErrorChanged();
    void waddressErrorChanged();
    void titleBoxTextChanged();
    void addressBoxTextChanged();
    void waddressBoxTextChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Finds the named elements of the markup.
    void Connect();
    QCoro::Task<> LoadImages();
    void InitKeyboard();
    void readTileStyle();
    void NotifyPropertyChanged(const QString &propertyName);
    template<class T> static Controls::VisualChildren<T> FindVisualChildren(QQuickItem *root)
    {
        return Controls::VisualChildren<T>(root);
    }
    void showKeyboardFor(QQuickItem *target);
    void setKeyboardPanelVisible(bool visible);
    void setFilesReady();
    void setPassError(bool visible, const QString &text);
    void setErrorText(const QString &text);
    void setSaving(bool saving);
    void setLogo(const Platform::StorageFile &file, const QUrl &source);
    QCoro::Task<> confirmThen(QString text, bool validation);
    // Moves an unreadable tree file aside so the next save cannot overwrite it; the kept name.
    QString keepUnreadableTree(const QString &reason);

    QString password;
    QPointer<Platform::ContentDialog> confirmDialog;
    QPointer<QQuickItem> sourceListView;

    // Named elements of the markup, in the order of the layout.
    QPointer<QQuickItem> ConfigPage;
    QPointer<QQuickItem> mainGrid;
    QPointer<QQuickItem> versionTextElement;
    QPointer<QQuickItem> kbPanel;
    QPointer<OrvoKeyboard::OnScreenKeyboard> kb;
    QPointer<QQuickItem> closeKeyboardButton;
    QPointer<QQuickItem> validerBtn;
    QPointer<QQuickItem> annulerBtn;
    QPointer<QQuickItem> quitterBtn;
    QPointer<QQuickItem> mainPivot;
    QPointer<QQuickItem> passChange;
    QPointer<QQuickItem> inactivity;
    QPointer<QQuickItem> columnNumber;
    QPointer<QQuickItem> exampleButton;
    QPointer<QQuickItem> radiusSlider;
    QPointer<QQuickItem> buttonColorPicker;
    QPointer<QQuickItem> exampleText;
    QPointer<QQuickItem> fontList;
    QPointer<QQuickItem> textColorPicker;
    QPointer<QQuickItem> slider1;
    QPointer<QQuickItem> logoImage;
    QPointer<QQuickItem> logoPathBox;
    QPointer<QQuickItem> logoPickerBtn;
    QPointer<QQuickItem> oldPass;
    QPointer<QQuickItem> newPass;
    QPointer<QQuickItem> confirmPass;
    QPointer<QQuickItem> passError;
    QPointer<QQuickItem> categoryTree;
    QPointer<QQuickItem> deleteSelectedTreeviewItem;
    QPointer<QQuickItem> categoryBox;
    QPointer<QQuickItem> addcategoryButton;
    QPointer<QQuickItem> pdfGridView;
    QPointer<QQuickItem> addPdfButton;
    QPointer<QQuickItem> imagesGridView;
    QPointer<QQuickItem> addImageButton;
    QPointer<QQuickItem> videosGridView;
    QPointer<QQuickItem> addVideoButton;
    QPointer<QQuickItem> sitesGridView;
    QPointer<QQuickItem> mainStack1;
    QPointer<QQuickItem> whiteListView;
    QPointer<QQuickItem> WaddressBox;
    QPointer<QQuickItem> WaddressError;
    QPointer<QQuickItem> WaddSiteBtn;
    QPointer<QQuickItem> WclearSite;
    QPointer<QQuickItem> sitesView;
    QPointer<QQuickItem> titleBox;
    QPointer<QQuickItem> addressBox;
    QPointer<QQuickItem> addressError;
    QPointer<QQuickItem> addSiteBtn;
    QPointer<QQuickItem> clearSite;
    QPointer<QQuickItem> kioskToggle;
    bool _contentLoaded = false;

    // The keyboard's service: its delivery loop runs as long as the page lives.
    QPointer<OrvoKeyboard::InternalInputService> m_inputService;

    bool m_filesReady = false;
    double m_currentWidth = 0;
    QString m_versionText;
    bool m_keyboardPanelVisible = false;
    QString m_timeoutText;
    double m_barSize = 100.0;
    QStringList m_fontNames;
    int m_fontIndex = -1;
    QColor m_tileBackground;
    QColor m_tileForeground;
    double m_tileRadius = 0;
    double m_columnMax = 0;
    QString m_oldPassword;
    QString m_newPassword;
    QString m_confirmPassword;
    QUrl m_logoSource;
    QString m_logoPathText;
    bool m_passErrorVisible = false;
    QString m_passErrorText;
    QString m_treeWarning;
    QString m_errorText;
    bool m_saving = false;

    QCoro::Task<> m_initTree;
    QCoro::Task<> m_initFiles;
    QCoro::Task<> m_loadImages;
    QCoro::Task<> m_save;
    QCoro::Task<> m_pendingHandler;

    // The tabs' state (their own files).
    QCoro::Task<> deleteImageWithFile(QObject *sender);
    void setAddressErrorVisible(bool visible);
    void setWaddressErrorVisible(bool visible);
    int m_importsRunning = 0;
    QCoro::Task<> m_pendingDelete;
    bool m_addressErrorVisible = false;
    bool m_waddressErrorVisible = false;
    QString m_titleBoxText;
    QString m_addressBoxText;
    QString m_waddressBoxText;
};

} // namespace VantorelKiosk
