#pragma once

#include "platform/ApplicationDataContainer.h"
#include "platform/Exceptions.h"
#include "platform/Uri.h"

#include <QString>
#include <QVariant>

namespace VantorelKiosk {

// Every key of the settings store. Keys are case-sensitive: "whitelist" (configuration dialog) and
// "whiteList" (pages) are two keys.
namespace SettingsKeys {
inline const QString Password = QStringLiteral("password");
inline const QString Timeout = QStringLiteral("timeout");
inline const QString BarSize = QStringLiteral("barSize");
inline const QString SiteList = QStringLiteral("siteList");
inline const QString WhiteList = QStringLiteral("whiteList");
inline const QString ImageList = QStringLiteral("imageList");
inline const QString VideoList = QStringLiteral("videoList");
inline const QString PdfList = QStringLiteral("pdfList");
inline const QString TileBackground = QStringLiteral("tileBackground");
inline const QString TileForeground = QStringLiteral("tileForeground");
inline const QString TileFontFamily = QStringLiteral("tileFontFamily");
inline const QString TileRadius = QStringLiteral("tileRadius");
inline const QString ColumnMax = QStringLiteral("columnMax");
inline const QString LogoFile = QStringLiteral("logoFile");
inline const QString BackgroundFile = QStringLiteral("backgroundFile");
inline const QString Mode = QStringLiteral("mode");
inline const QString HomePage = QStringLiteral("homePage");
inline const QString ConfigWhitelist = QStringLiteral("whitelist");
} // namespace SettingsKeys

// The defaults each reader uses when a key is absent.
namespace SettingsDefaults {
inline const QString SiteViewTimeout = QStringLiteral("2");
inline const QString ConfigurationPageTimeout = QStringLiteral("300");
inline const QString ConfigDialogTimeout = QStringLiteral("3");
inline constexpr double BarSize = 100.0;
inline const QString TileFontFamily = QStringLiteral("Arial");
inline constexpr double ColumnMax = 6;
} // namespace SettingsDefaults

QString defaultAdminPassword();
Platform::Uri defaultStartAddress();
QString defaultStartTitle();
// The host of the default start address, without scheme and path.
QString defaultStartHost();

// The typed form: the stored text when the store holds `key`, else `defaultValue`. A stored value of
// another type throws Platform::InvalidCastException. An empty stored text is returned as it is.
QString ReadSettings(
    const Platform::ApplicationDataContainer &store, const QString &key, const QString &defaultValue);
// The number form: the stored double when the store holds `key`, else `defaultValue`.
double ReadSettings(const Platform::ApplicationDataContainer &store, const QString &key, double defaultValue);

// The stored value under a key kept as JSON text: the text, or a null QString when the key is absent
// or holds something other than a text.
QString ReadJsonSetting(const Platform::ApplicationDataContainer &store, const QString &key);

// Whether `typed` is the administration password stored as `stored`: a salted hash is verified, any
// other stored text is compared exactly (no trimming, no case folding), in constant time. A hash whose
// cost parameters exceed those the kiosk hashes with matches nothing. A check takes tens of
// milliseconds: the UI thread does not make it.
bool IsAdminPassword(const QString &typed, const QString &stored);
// The value to store under "password" for a new password: a self-describing Argon2id hash with a
// fresh salt ("$argon2id$...").
QString HashAdminPassword(const QString &password);
// Whether a stored value is in the hashed form.
bool IsHashedPassword(const QString &stored);

} // namespace VantorelKiosk
