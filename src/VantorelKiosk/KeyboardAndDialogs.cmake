# The password and confirmation dialogs (the keyboard itself is the OrvoKeyboard module).
target_sources(vantorelkiosk PRIVATE
    Dialogs/ConfirmDialog.h Dialogs/ConfirmDialog.cpp
    Dialogs/PasswordDialog.h Dialogs/PasswordDialog.cpp)
qt_target_qml_sources(vantorelkiosk QML_FILES
    Dialogs/ConfirmDialog.qml
    Dialogs/PasswordDialog.qml)
