# The visitors' library: library page, category page, viewers, converters.
target_sources(vantorelkiosk PRIVATE
    Converters/ValueConverter.h Converters/ValueConverter.cpp
    Converters/BooleanToVisibilityConverter.h Converters/BooleanToVisibilityConverter.cpp
    Converters/PathToMediaSourceConverter.h Converters/PathToMediaSourceConverter.cpp
    Converters/PercentageConverter.h Converters/PercentageConverter.cpp
    Converters/ThumbnailToImageConverter.h Converters/ThumbnailToImageConverter.cpp
    DoubleToRadiusConverter.h DoubleToRadiusConverter.cpp
    StringToFontConverter.h StringToFontConverter.cpp
    UriToStringConverter.h UriToStringConverter.cpp
    LibraryContentTemplateSelector.h LibraryContentTemplateSelector.cpp
    Controls/PdfPageItem.h Controls/PdfPageItem.cpp
    Pages/LibraryPage.h Pages/LibraryPage.cpp
    Pages/LibraryContentPage.h Pages/LibraryContentPage.cpp
    Pages/FullScreenImage.h Pages/FullScreenImage.cpp
    Pages/FullScreenVideo.h Pages/FullScreenVideo.cpp
    Pages/FullScreenPdf.h Pages/FullScreenPdf.cpp
    Pages/SplitLayout.h Pages/SplitLayout.cpp)
set_source_files_properties(Controls/KioskStyle.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(vantorelkiosk QML_FILES
    Controls/KioskStyle.qml
    Controls/KioskIcon.qml
    Controls/FlipView.qml
    Controls/NavigationView.qml
    Controls/MenuEntry.qml
    Controls/ContentTile.qml
    Controls/PdfDocumentView.qml
    Pages/LibraryPage.qml
    Pages/LibraryContentPage.qml
    Pages/FullScreenImage.qml
    Pages/FullScreenVideo.qml
    Pages/FullScreenPdf.qml
    Pages/SplitLayout.qml)
