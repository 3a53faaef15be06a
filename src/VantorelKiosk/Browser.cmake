# The whitelisted browser.
target_sources(vantorelkiosk PRIVATE
    Pages/SiteAllowance.h Pages/SiteAllowance.cpp
    Pages/SiteViewPage.h Pages/SiteViewPage.cpp)
qt_target_qml_sources(vantorelkiosk QML_FILES
    Pages/SiteViewPage.qml)
