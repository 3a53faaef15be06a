# The whitelisted browser.
target_sources(vantorelkiosk PRIVATE
    Pages/SiteAllowance.h Pages/SiteAllowance.cpp
    Rules/SiteNavigation.h Rules/SiteNavigation.cpp
    Pages/SiteViewPage.h Pages/SiteViewPage.cpp
    Pages/SiteListPage.h Pages/SiteListPage.cpp
    Controls/BrowserControl.h Controls/BrowserControl.cpp
    Pages/TestPage.h Pages/TestPage.cpp)
qt_target_qml_sources(vantorelkiosk QML_FILES
    Pages/SiteViewAlert.qml
    Pages/SiteViewPage.qml
    Pages/SiteListPage.qml
    Controls/BrowserControl.qml
    Pages/TestPage.qml)

# The symbol font of the browser's tool bar (chevrons, keyboard, home, back, settings), from Debian's
# fonts-material-design-icons-iconfont at build time.
set(SYMBOL_FONT_DIR /usr/share/fonts/truetype/material-design-icons-iconfont)
qt_add_resources(vantorelkiosk kiosk_symbol_font
    PREFIX /fonts
    BASE ${SYMBOL_FONT_DIR}
    FILES ${SYMBOL_FONT_DIR}/MaterialIcons-Regular.ttf)
