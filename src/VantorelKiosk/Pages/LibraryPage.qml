import QtQuick
import QtQuick.Controls
import KioskPlatform
import VantorelKiosk

LibraryPageBase {
    id: page

    LibraryContentTemplateSelector {
        id: menuTemplates
        defaultTemplate: defaultTemplate
        categoryTemplate: categoryTemplate
        kioskContentTemplate: defaultTemplate
        kioskContentImageTemplate: imageTemplate
        kioskContentVideoTemplate: videoTemplate
        kioskContentSiteTemplate: siteTemplate
        kioskContentPdfTemplate: pdfTemplate
        footerItemTemplate: footerTemplate
    }

    // The entries read their record once, when they are made: later changes do not reach the menu.
    Component {
        id: categoryTemplate
        MenuEntry {
            navigationView: parent.navigationView
            depth: parent.depth
            record: parent.entryRecord
            iconName: "category"
            Component.onCompleted: {
                content = record.Name
                menuItemsSource = record.Children
            }
        }
    }
    Component {
        id: imageTemplate
        MenuEntry {
            navigationView: parent.navigationView
            depth: parent.depth
            record: parent.entryRecord
            iconName: "image"
            Component.onCompleted: content = record.FileName
        }
    }
    Component {
        id: videoTemplate
        MenuEntry {
            navigationView: parent.navigationView
            depth: parent.depth
            record: parent.entryRecord
            iconName: "video"
            Component.onCompleted: content = record.FileName
        }
    }
    Component {
        id: pdfTemplate
        MenuEntry {
            navigationView: parent.navigationView
            depth: parent.depth
            record: parent.entryRecord
            iconName: "pdf"
            Component.onCompleted: content = record.FileName
        }
    }
    Component {
        id: siteTemplate
        MenuEntry {
            navigationView: parent.navigationView
            depth: parent.depth
            record: parent.entryRecord
            iconName: "site"
            Component.onCompleted: content = record.Title
        }
    }
    Component {
        id: footerTemplate
        MenuEntry {
            navigationView: parent.navigationView
            record: parent.entryRecord
            iconName: "layout"
            content: String(record)
        }
    }
    Component {
        id: defaultTemplate
        Item { width: parent ? parent.width : 0; height: 0 }
    }

    NavigationView {
        id: mainNav
        objectName: "mainNav"
        anchors.fill: parent
        templateSelector: menuTemplates
        menuItemsSource: page.menuItemsSource
        footerMenuItems: ["Layout"]
        settingsItemContent: page.settingsItemContent
        canGoBack: contentFrame.canGoBack
        headerReserve: page.shellCornerReserved ? KioskStyle.shellCorner : 0
        onItemInvoked: (invokedItem, isSettingsInvoked) => page.mainNav_ItemInvoked(mainNav, isSettingsInvoked, invokedItem)
        onBackRequested: page.mainNav_BackRequested()
        onLoaded: page.mainNav_Loaded()

        header: Image {
            id: headerLogo
            objectName: "headerLogo"
            anchors.fill: parent
            anchors.topMargin: 24
            anchors.bottomMargin: 24
            source: ConverterResources.pictureSource(page.headerLogoSource.toString())
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            asynchronous: true
            onStatusChanged: if (status === Image.Error) page.headerLogo_ImageFailed()
        }

        Rectangle {
            anchors.fill: parent
            color: KioskStyle.pageColor
        }
        NavigationFrame {
            id: contentFrame
            objectName: "contentFrame"
            anchors.fill: parent
        }
        // A kiosk without content says how to give it some, until something is opened.
        Column {
            objectName: "emptyLibrary"
            visible: page.libraryEmpty && !contentFrame.content
            anchors.centerIn: parent
            width: Math.min(parent.width - 96, 720)
            spacing: 16
            Label {
                width: parent.width
                text: "La bibliothèque est vide"
                wrapMode: Text.Wrap
                color: KioskStyle.text
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.titleSize
                font.weight: Font.Black
            }
            Label {
                width: parent.width
                text: "Pour y ajouter des images, des vidéos, des documents PDF et des sites, touchez « Réglages » en bas du menu, puis saisissez le mot de passe d'administration."
                wrapMode: Text.Wrap
                color: KioskStyle.mutedText
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.bodySize
            }
        }
    }
}
