#include "ConfigDialog.h"

#include "Settings.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ApplicationData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcConfigDialog, "kiosk.configdialog")

namespace VantorelKiosk {

namespace {
// Stored data that cannot be read is reported and taken as absent, so the dialog still opens.
template<class T>
T readOrDefault(const Platform::ApplicationDataContainer &store, const QString &key, const T &defaultValue)
{
    try {
        return ReadSettings(store, key, defaultValue);
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcConfigDialog).noquote() << "the stored" << key << "cannot be read:" << error.message();
        return defaultValue;
    }
}
} // namespace

QStringList readConfigWhitelist(const QString &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    if (!document.isArray())
        throw Platform::ArgumentException(QStringLiteral("the whitelist is not a JSON array of texts"));
    QStringList entries;
    const QJsonArray array = document.array();
    for (const QJsonValue &entry : array) {
        if (!entry.isString())
            throw Platform::ArgumentException(
                QStringLiteral("the whitelist holds an entry that is not a text"));
        entries.append(entry.toString());
    }
    return entries;
}

ConfigDialog::ConfigDialog(QQuickItem *parent)
    : Platform::ContentDialog(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
{
    QStringList entries { defaultStartHost() };
    if (localSettings.contains(SettingsKeys::ConfigWhitelist)) {
        try {
            entries = readConfigWhitelist(ReadJsonSetting(localSettings, SettingsKeys::ConfigWhitelist));
        } catch (const Platform::PlatformException &error) {
            qCWarning(lcConfigDialog).noquote() << "the stored whitelist cannot be read:" << error.message();
        }
    }
    WhiteList.setStringList(entries);
}

void ConfigDialog::componentComplete()
{
    Platform::ContentDialog::componentComplete();
    whitelistView = findChild<QQuickItem *>(QStringLiteral("whitelistView"));
    whitelistBox = findChild<QQuickItem *>(QStringLiteral("whitelistBox"));
    oldPass = findChild<QQuickItem *>(QStringLiteral("oldPass"));
    newPass = findChild<QQuickItem *>(QStringLiteral("newPass"));
    kb = findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    setHomePageText(readOrDefault(localSettings, SettingsKeys::HomePage, defaultStartHost()));
    setInactivityText(
        readOrDefault(localSettings, SettingsKeys::Timeout, SettingsDefaults::ConfigDialogTimeout));
    password = readOrDefault(localSettings, SettingsKeys::Password, defaultAdminPassword());
    setBarSize(readOrDefault(localSettings, SettingsKeys::BarSize, SettingsDefaults::BarSize));
    InitKeyboard();
}

void ConfigDialog::InitKeyboard()
{
    if (!kb)
        return;
    kb->setVisible(true);
    // The service belongs to this dialog, so its delivery loop ends when the dialog is destroyed.
    auto *inputService = new OrvoKeyboard::InternalInputService(this);
    kb->setDataContext(new OrvoKeyboard::KeyboardViewModel(kb, inputService));
}

void ConfigDialog::box_GotFocus(QQuickItem *box)
{
    if (kb && box)
        kb->SetTarget(box);
}

QString ConfigDialog::valueText(double value) const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

void ConfigDialog::setHomePageText(const QString &text)
{
    if (m_homePageText == text)
        return;
    m_homePageText = text;
    Q_EMIT homePageTextChanged();
}

void ConfigDialog::setInactivityText(const QString &text)
{
    if (m_inactivityText == text)
        return;
    m_inactivityText = text;
    Q_EMIT inactivityTextChanged();
}

void ConfigDialog::setBarSize(double value)
{
    if (m_barSize == value)
        return;
    m_barSize = value;
    Q_EMIT barSizeChanged();
}

void ConfigDialog::setPassState(bool success, const QString &error)
{
    m_passSuccessVisible = success;
    m_passErrorText = error;
    Q_EMIT passPanelChanged();
}

void ConfigDialog::buttonChange_Click()
{
    m_passChangeVisible = !m_passChangeVisible;
    setPassState(false, QString());
}

void ConfigDialog::passChange_button_Click()
{
    const QString typedOld = oldPass ? oldPass->property("text").toString() : QString();
    const QString typedNew = newPass ? newPass->property("text").toString() : QString();
    QString problem;
    if (!IsAdminPassword(typedOld, password)) {
        problem = QStringLiteral("L'ancien mot de passe est incorrect.");
    } else if (typedNew.isEmpty()) {
        // Refused like a wrong old password: no save may leave an empty administration password.
        problem = QStringLiteral("Le nouveau mot de passe ne peut pas être vide.");
    } else {
        try {
            localSettings.insert(SettingsKeys::Password, HashAdminPassword(typedNew));
        } catch (const Platform::PlatformException &error) {
            problem = QStringLiteral("Le mot de passe n'a pas pu être enregistré.");
            qCWarning(lcConfigDialog).noquote() << "the new password cannot be stored:" << error.message();
        }
    }
    setPassState(problem.isEmpty(), problem);
    setIsPrimaryButtonEnabled(problem.isEmpty());
}

void ConfigDialog::whitelistAdd_Click()
{
    const QString entry = whitelistBox ? whitelistBox->property("text").toString() : QString();
    const int row = WhiteList.rowCount();
    WhiteList.insertRows(row, 1);
    WhiteList.setData(WhiteList.index(row), entry);
}

void ConfigDialog::whitelistRemove_Click()
{
    const int selected = whitelistView ? whitelistView->property("currentIndex").toInt() : -1;
    if (selected < 0 || selected >= WhiteList.rowCount())
        return;
    const QString entry = WhiteList.index(selected).data().toString();
    const int first = int(WhiteList.stringList().indexOf(entry));
    if (first >= 0)
        WhiteList.removeRows(first, 1);
}

void ConfigDialog::ContentDialog_PrimaryButtonClick(Platform::ContentDialogButtonClickEventArgs *args)
{
    const QJsonDocument whitelist(QJsonArray::fromStringList(WhiteList.stringList()));
    try {
        // One replacement of the store's file: all four values or, on an error, none.
        localSettings.insertAll({
            { SettingsKeys::HomePage, m_homePageText },
            { SettingsKeys::ConfigWhitelist, QString::fromUtf8(whitelist.toJson(QJsonDocument::Compact)) },
            { SettingsKeys::Timeout, m_inactivityText },
            { SettingsKeys::BarSize, m_barSize },
        });
    } catch (const Platform::PlatformException &error) {
        qCWarning(lcConfigDialog).noquote() << "the settings cannot be saved:" << error.message();
        m_saveErrorText = QStringLiteral("Les réglages n'ont pas pu être enregistrés.");
        Q_EMIT saveErrorTextChanged();
        // The dialog stays open with the administrator's values, so nothing is lost.
        if (args)
            args->cancel = true;
    }
}

void ConfigDialog::ContentDialog_SecondaryButtonClick()
{
    hide();
}

} // namespace VantorelKiosk
