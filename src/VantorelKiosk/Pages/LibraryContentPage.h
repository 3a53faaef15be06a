/*
 * Keeps the state behind a category page and offers it to the markup as read-only properties. The
 * public lists are working storage that GenerateLibrary fills; the private sources are what the
 * grids see, and they stay null until the groups are complete. The bound properties share one
 * change signal, so the grids, panels and texts are read again together.
 */
#pragma once

#include "DataModel/ContentList.h"

#include "platform/Page.h"

namespace VantorelKiosk {

// One category of the library: its direct children as four groups of tiles (pictures, videos, PDF
// documents, sites).
class LibraryContentPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryContentPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/LibraryContentPage.qml")
    // What the grids show and whether their panels stand in the layout.
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *imagesSource READ imagesSource NOTIFY groupsChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *videosSource READ videosSource NOTIFY groupsChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *pdfsSource READ pdfsSource NOTIFY groupsChanged)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *sitesSource READ sitesSource NOTIFY groupsChanged)
    Q_PROPERTY(bool imagePanelVisible READ imagePanelVisible NOTIFY groupsChanged)
    Q_PROPERTY(bool videoPanelVisible READ videoPanelVisible NOTIFY groupsChanged)
    Q_PROPERTY(bool pdfPanelVisible READ pdfPanelVisible NOTIFY groupsChanged)
    Q_PROPERTY(bool sitePanelVisible READ sitePanelVisible NOTIFY groupsChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY groupsChanged)
    // What the page says when it shows no group: none while it shows one.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY groupsChanged)
public:
    explicit LibraryContentPage(QQuickItem *parent = nullptr);
    ~LibraryContentPage() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;
    // Needs a filesList that is not null, which the constructor provides and onNavigatedTo keeps.
    void GenerateLibrary();
    // The tapped tile's record (as the grids hand it over).
    Q_INVOKABLE void Container_ItemClick(QObject *sender, QObject *clickedItem);
    // Taps arriving through this handler and the next open nothing; navigation happens in
    // Container_ItemClick.
    Q_INVOKABLE void videoContainer_ItemClick() { }
    Q_INVOKABLE void pdfContainer_ItemClick() { }

    // The four sources are lent as raw pointers: the page's shared pointers keep the lists alive,
    // and the result is null before GenerateLibrary has run.
    [[nodiscard]] DataModel::ContentList *imagesSource() const { return m_imagesSource.get(); }
    [[nodiscard]] DataModel::ContentList *videosSource() const { return m_videosSource.get(); }
    [[nodiscard]] DataModel::ContentList *pdfsSource() const { return m_pdfsSource.get(); }
    [[nodiscard]] DataModel::ContentList *sitesSource() const { return m_sitesSource.get(); }
    [[nodiscard]] bool imagePanelVisible() const { return m_imagePanelVisible; }
    [[nodiscard]] bool videoPanelVisible() const { return m_videoPanelVisible; }
    [[nodiscard]] bool pdfPanelVisible() const { return m_pdfPanelVisible; }
    [[nodiscard]] bool sitePanelVisible() const { return m_sitePanelVisible; }
    // Tells an empty category from one that holds only subcategories.
    [[nodiscard]] QString emptyText() const { return m_emptyText; }
    [[nodiscard]] QString categoryName() const { return m_categoryName; }

    // After navigation this can be the category's own child list, so a change made through it also
    // changes the library tree.
    DataModel::ContentListPtr filesList;
    // The four groups hold the same shared records as filesList, in the same order.
    DataModel::ContentListPtr imageList;
    DataModel::ContentListPtr videoList;
    DataModel::ContentListPtr pdfList;
    DataModel::ContentListPtr siteList;

Q_SIGNALS:
    // Raised once, at the end of GenerateLibrary, when every bound value is set.
    void groupsChanged();

private:
    // After GenerateLibrary these point to the same lists as the public groups, not to copies.
    DataModel::ContentListPtr m_imagesSource;
    DataModel::ContentListPtr m_videosSource;
    DataModel::ContentListPtr m_pdfsSource;
    DataModel::ContentListPtr m_sitesSource;
    // Panels begin visible and are taken away only when their group turns out empty.
    bool m_imagePanelVisible = true;
    bool m_videoPanelVisible = true;
    bool m_pdfPanelVisible = true;
    bool m_sitePanelVisible = true;
    QString m_emptyText;
    // Stays empty when the navigation parameter is no category.
    QString m_categoryName;
};

} // namespace VantorelKiosk
