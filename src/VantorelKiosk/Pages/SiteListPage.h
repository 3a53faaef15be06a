#pragma once

#include "DataModel/Color.h"
#include "DataModel/ContentList.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/Page.h"
#include "platform/StorageFolder.h"

#include <QColor>
#include <QCoroTask>
#include <QUrl>

#include <optional>

namespace VantorelKiosk {

// The configured web sites as a grid of tiles over an optional background picture, with an optional
// logo, styled from the tile settings. A tap on a tile opens the whitelisted browser on that site in
// the shell's frame.
class SiteListPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SiteListPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/SiteListPage.qml")
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(double columnMax READ columnMax CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY logoSourceChanged)
    Q_PROPERTY(QUrl backgroundSource READ backgroundSource NOTIFY backgroundSourceChanged)
public:
    explicit SiteListPage(QQuickItem *parent = nullptr);
    ~SiteListPage() override;

    void StyleTiles();
    // Started without being awaited.
    QCoro::Task<> LoadImages();
    // `item` is the clicked tile's record.
    Q_INVOKABLE void tileGrid_ItemClick(QObject *item);
    // An image could not decode its file: it stays empty.
    Q_INVOKABLE void logoImage_ImageFailed();
    Q_INVOKABLE void backgroundImage_ImageFailed();

    // A text colour that reads well on a tile of `background` over `page`: the tile's own colour
    // when it stands out enough, black or white otherwise.
    Q_INVOKABLE static QColor legibleTextColor(
        const QColor &foreground, const QColor &background, const QColor &page);

    Platform::ApplicationDataContainer &localSettings;
    DataModel::ContentListPtr siteList;
    Platform::StorageFolder localFolder;
    std::optional<Platform::StorageFile> logoFile;
    std::optional<Platform::StorageFile> backgroundFile;
    DataModel::Color backgroundColor;
    DataModel::Color foregroundColor;
    QString fontFamily;
    double radius = 0;

    [[nodiscard]] double columnMax() const { return m_columnMax; }
    [[nodiscard]] DataModel::ContentList *tiles() const { return siteList.get(); }
    [[nodiscard]] QUrl logoSource() const { return m_logoSource; }
    [[nodiscard]] QUrl backgroundSource() const { return m_backgroundSource; }
    [[nodiscard]] QCoro::Task<> &loadImagesTask() { return m_loadImages; }

Q_SIGNALS:
    void tilesChanged();
    void logoSourceChanged();
    void backgroundSourceChanged();

protected:
    void componentComplete() override;

private:
    // The file of the local folder named under `key`, when the store names one that can be opened.
    QCoro::Task<std::optional<Platform::StorageFile>> openPicture(QString key);

    double m_columnMax = 6;
    QUrl m_logoSource;
    QUrl m_backgroundSource;
    QCoro::Task<> m_loadImages;
};

} // namespace VantorelKiosk
