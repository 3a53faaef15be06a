#pragma once

#include "platform/ApplicationDataContainer.h"
#include "platform/ContentDialog.h"

#include <QPointer>
#include <QStringListModel>

namespace OrvoKeyboard {
class OnScreenKeyboard;
}

namespace VantorelKiosk {

// The older settings dialog: home page, whitelist of host names, inactivity timeout, tool-bar height
// and the administration password. It edits its own copies and writes them on save, under its own
// keys "homePage" and "whitelist" and the shared "timeout" and "barSize"; a password change is
// written at once. Its boxes are typed on the dialog's own keyboard.
class ConfigDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfigDialogBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Dialogs/ConfigDialog.qml")
    Q_PROPERTY(QStringListModel *WhiteList READ whiteList CONSTANT)
    Q_PROPERTY(QString homePageText READ homePageText WRITE setHomePageText NOTIFY homePageTextChanged)
    Q_PROPERTY(
        QString inactivityText READ inactivityText WRITE setInactivityText NOTIFY inactivityTextChanged)
    Q_PROPERTY(double barSize READ barSize WRITE setBarSize NOTIFY barSizeChanged)
    Q_PROPERTY(bool passChangeVisible READ passChangeVisible NOTIFY passPanelChanged)
    Q_PROPERTY(bool passErrorVisible READ passErrorVisible NOTIFY passPanelChanged)
    Q_PROPERTY(QString passErrorText READ passErrorText NOTIFY passPanelChanged)
    Q_PROPERTY(bool passSuccessVisible READ passSuccessVisible NOTIFY passPanelChanged)
    Q_PROPERTY(QString saveErrorText READ saveErrorText NOTIFY saveErrorTextChanged)
public:
    explicit ConfigDialog(QQuickItem *parent = nullptr);

    Q_INVOKABLE void ContentDialog_PrimaryButtonClick(Platform::ContentDialogButtonClickEventArgs *args);
    Q_INVOKABLE void ContentDialog_SecondaryButtonClick();
    Q_INVOKABLE void buttonChange_Click();
    Q_INVOKABLE void passChange_button_Click();
    Q_INVOKABLE void whitelistAdd_Click();
    Q_INVOKABLE void whitelistRemove_Click();
    // Points the keyboard at the box that took focus.
    Q_INVOKABLE void box_GotFocus(QQuickItem *box);
    // The slider's value as the text block shows it: the number's own text in the current locale.
    Q_INVOKABLE QString valueText(double value) const;

    Platform::ApplicationDataContainer &localSettings;
    // The whitelist being edited, shown by `whitelistView`.
    QStringListModel WhiteList;

    [[nodiscard]] QStringListModel *whiteList() { return &WhiteList; }
    [[nodiscard]] QString homePageText() const { return m_homePageText; }
    void setHomePageText(const QString &text);
    [[nodiscard]] QString inactivityText() const { return m_inactivityText; }
    void setInactivityText(const QString &text);
    [[nodiscard]] double barSize() const { return m_barSize; }
    void setBarSize(double value);
    [[nodiscard]] bool passChangeVisible() const { return m_passChangeVisible; }
    [[nodiscard]] bool passErrorVisible() const { return !m_passErrorText.isEmpty(); }
    [[nodiscard]] QString passErrorText() const { return m_passErrorText; }
    [[nodiscard]] bool passSuccessVisible() const { return m_passSuccessVisible; }
    [[nodiscard]] QString saveErrorText() const { return m_saveErrorText; }

Q_SIGNALS:
    void homePageTextChanged();
    void inactivityTextChanged();
    void barSizeChanged();
    void passPanelChanged();
    void saveErrorTextChanged();

protected:
    void componentComplete() override;

private:
    void setPassState(bool success, const QString &error);
    void InitKeyboard();

    QString password;
    QString m_homePageText;
    QString m_inactivityText;
    double m_barSize = 0;
    bool m_passChangeVisible = false;
    bool m_passSuccessVisible = false;
    QString m_passErrorText;
    QString m_saveErrorText;
    QPointer<QQuickItem> whitelistView;
    QPointer<QQuickItem> whitelistBox;
    QPointer<QQuickItem> oldPass;
    QPointer<QQuickItem> newPass;
    QPointer<OrvoKeyboard::OnScreenKeyboard> kb;
};

// The entries of the dialog's "whitelist" value: a JSON array of texts. Throws
// Platform::ArgumentException for JSON text that holds no array (JSON null among them).
QStringList readConfigWhitelist(const QString &json);

} // namespace VantorelKiosk
