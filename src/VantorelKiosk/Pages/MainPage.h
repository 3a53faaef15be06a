#pragma once

#include "DataModel/ContentList.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/ContentDialog.h"
#include "platform/Frame.h"
#include "platform/Page.h"

#include <QCoroTask>
#include <QPointer>

namespace VantorelKiosk {

// The shell: the only page of the root frame. It holds the inner frame in which every other top-level
// page is shown and the configuration button, and chooses the first page from the stored settings.
class MainPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/MainPage.qml")
    Q_PROPERTY(bool configButtonVisible READ configButtonVisible WRITE setConfigButtonVisible NOTIFY
            configButtonVisibleChanged)
    // Whether the button is on screen: only over the library's reserved corner, and never while a
    // page with a configuration button of its own (the browser) is shown.
    Q_PROPERTY(bool configButtonShown READ configButtonShown NOTIFY configButtonShownChanged)
public:
    explicit MainPage(QQuickItem *parent = nullptr);
    ~MainPage() override;

    // The shell built last, and its inner frame.
    static MainPage *Current();
    static Platform::Frame *MainPageFrame();

    [[nodiscard]] bool configButtonVisible() const { return m_configButtonVisible; }
    void setConfigButtonVisible(bool visible);
    [[nodiscard]] bool configButtonShown() const { return m_configButtonShown; }

    Q_INVOKABLE void configButton_Click();

    // Reached by nothing in the kiosk.
    QCoro::Task<> ShowSettings();
    QCoro::Task<> ClearData();
    QCoro::Task<> kioskButton_Click();

    Platform::ApplicationDataContainer &localSettings;
    DataModel::ContentListPtr siteList;
    DataModel::ContentListPtr imageList;
    DataModel::ContentListPtr pdfList;
    DataModel::ContentListPtr videoList;

Q_SIGNALS:
    void configButtonVisibleChanged();
    void configButtonShownChanged();

protected:
    void componentComplete() override;

private:
    void InitList();
    void applyFirstPageRule();
    void followShownPages();
    void updateConfigButtonShown();

    QPointer<Platform::Frame> mainFrame;
    bool m_configButtonVisible = true;
    bool m_configButtonShown = false;
    QPointer<Platform::Frame> m_followedLibraryFrame;
    QMetaObject::Connection m_libraryFrameConnection;
};

} // namespace VantorelKiosk
