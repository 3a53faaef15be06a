# The visitors' library: library page, category page, viewers, converters.
target_sources(vantorelkiosk PRIVATE
    Pages/LibraryPage.h Pages/LibraryPage.cpp)
qt_target_qml_sources(vantorelkiosk QML_FILES
    Pages/LibraryPage.qml)
