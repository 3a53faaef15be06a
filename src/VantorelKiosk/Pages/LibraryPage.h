#pragma once

#include "DataModel/ContentList.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/ContentDialog.h"
#include "platform/Frame.h"
#include "platform/Page.h"
#include "platform/StorageFolder.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

namespace VantorelKiosk {

// What the menu tells about the entry a visitor chose.
struct NavigationViewItemInvokedEventArgs
{
    bool IsSettingsInvoked = false;
    // The chosen record (as an object) or the text of a text entry.
    QVariant InvokedItem;
};

// The visitors' library: the whole category tree as a menu, the logo in the header, and the inner
// frame in which everything opened from the library is shown.
class LibraryPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/LibraryPage.qml")
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *menuItemsSource READ menuItemsSource NOTIFY
            menuItemsSourceChanged)
    Q_PROPERTY(QUrl headerLogoSource READ headerLogoSource NOTIFY headerLogoSourceChanged)
    Q_PROPERTY(QString settingsItemContent READ settingsItemContent NOTIFY settingsItemContentChanged)
    // The tree has been read and holds nothing to show.
    Q_PROPERTY(bool libraryEmpty READ libraryEmpty NOTIFY menuItemsSourceChanged)
    // The shell's configuration button may sit over the menu's header: the header keeps that corner free.
    Q_PROPERTY(bool shellCornerReserved READ shellCornerReserved NOTIFY shellCornerReservedChanged)
public:
    explicit LibraryPage(QQuickItem *parent = nullptr);
    ~LibraryPage() override;

    // The inner frame of the library page built last.
    static Platform::Frame *libraryFrame();

    [[nodiscard]] DataModel::ContentList *menuItemsSource() const { return m_menuItemsSource.get(); }
    [[nodiscard]] QUrl headerLogoSource() const { return m_headerLogoSource; }
    [[nodiscard]] QString settingsItemContent() const { return m_settingsItemContent; }
    [[nodiscard]] bool libraryEmpty() const { return m_libraryEmpty; }
    [[nodiscard]] bool shellCornerReserved() const;

    Q_INVOKABLE void mainNav_Loaded();
    Q_INVOKABLE void mainNav_BackRequested();
    // From the markup: the menu's invocation, taken apart.
    Q_INVOKABLE void mainNav_ItemInvoked(
        QObject *sender, bool isSettingsInvoked, const QVariant &invokedItem);
    QCoro::Task<> mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs args);
    void GetCategoryContent(const DataModel::KioskContentPtr &record);
    Q_INVOKABLE void nextButton_Click() { }
    Q_INVOKABLE void previousButton_Click() { }
    // The header's image could not decode the logo file.
    Q_INVOKABLE void headerLogo_ImageFailed();

    // What the menu shows (the tree load ends by handing its list over).
    void setMenuItemsSource(DataModel::ContentListPtr list);

    QCoro::Task<> InitFiles();
    QCoro::Task<> InitLogo();

    // Loads of the constructor, for callers that wait for them.
    [[nodiscard]] QCoro::Task<> &initFilesTask() { return m_initFiles; }
    [[nodiscard]] QCoro::Task<> &initLogoTask() { return m_initLogo; }

    Platform::ApplicationDataContainer &localSettings;
    Platform::StorageFolder localFolder;
    // The tree's root list; none when the tree file could not be read.
    DataModel::ContentListPtr kioskContent;
    QPointer<QQuickItem> mainNav;
    QPointer<QQuickItem> headerLogo;
    QPointer<Platform::Frame> contentFrame;

    Platform::StorageFolder imageFolder;
    Platform::StorageFolder videoFolder;
    Platform::StorageFolder pdfFolder;

Q_SIGNALS:
    void menuItemsSourceChanged();
    void headerLogoSourceChanged();
    void settingsItemContentChanged();
    void shellCornerReservedChanged();

protected:
    void componentComplete() override;

private:
    // The shared record behind an object that the menu shows.
    [[nodiscard]] DataModel::KioskContentPtr recordFor(const QObject *object) const;

    DataModel::ContentListPtr m_menuItemsSource;
    QUrl m_headerLogoSource;
    QString m_settingsItemContent;
    bool m_libraryEmpty = false;
    QCoro::Task<> m_initFiles;
    QCoro::Task<> m_initLogo;
};

} // namespace VantorelKiosk
