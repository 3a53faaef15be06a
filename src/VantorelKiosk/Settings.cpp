/*
 * Reads typed settings from the application's store, supplies the build's default values, and
 * hashes and checks the administrator password. The readers test for the key first and then for
 * the exact stored type, so a missing value and a wrong one lead to different results. A password
 * check accepts a stored Argon2 hash or a plain text and chooses by the prefix. Both password
 * functions make sure that libsodium has started before they use it.
 */
#include "Settings.h"

#include "BuildConfig.h"

#include <sodium.h>

#include <QByteArray>

namespace VantorelKiosk {

namespace {

// Argon2id with the cost that keeps a check within a few tens of milliseconds on a kiosk's processor:
// the password dialog checks on every key press.
constexpr unsigned long long HashOpsLimit = 2;
// In bytes, as libsodium expects; the hash text states the same cost in KiB, as 19456.
constexpr size_t HashMemLimit = 19 * 1024 * 1024;

void ensureSodium()
{
    // The library is started once, at the first call, and the result is kept; after a failure
    // every later call throws as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Platform::PlatformException(QStringLiteral("the password library cannot start"));
}

// Whether a stored hash asks for no more work than the kiosk's own: a stored text with huge cost
// parameters would hold the processor and gigabytes of memory at every check.
bool withinKioskCost(const QString &stored)
{
    // "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>"
    const QStringList parts = stored.split(QLatin1Char('$'));
    // The text begins with "$", so the first of the six parts is empty and the costs are at index
    // 3.
    if (parts.size() != 6)
        return false;
    const QStringList costs = parts.at(3).split(QLatin1Char(','));
    if (costs.size() != 3)
        return false;
    // Each cost must stand at its fixed place with its own name. A text with "m=19456,t=2,p=1"
    // just passes; "t=3" or a value that is no number does not.
    const auto cost = [&](int index, const char *name, quint64 limit) {
        const QString text = costs.at(index);
        if (!text.startsWith(QLatin1String(name)))
            return false;
        bool ok = false;
        const quint64 value = text.mid(int(qstrlen(name))).toULongLong(&ok);
        return ok && value <= limit;
    };
    return cost(0, "m=", HashMemLimit / 1024) && cost(1, "t=", HashOpsLimit) && cost(2, "p=", 1);
}

const char *typeName(const QVariant &value)
{
    return value.typeId() == QMetaType::Double ? "a number" : "a text";
}

} // namespace

QString defaultAdminPassword()
{
    return QString::fromUtf8(BuildConfig::DefaultAdminPassword);
}

Platform::Uri defaultStartAddress()
{
    return Platform::Uri(QString::fromUtf8(BuildConfig::DefaultStartAddress));
}

QString defaultStartTitle()
{
    return QString::fromUtf8(BuildConfig::DefaultStartTitle);
}

QString defaultStartHost()
{
    return defaultStartAddress().host();
}

// A missing key gives the default, but a stored value of another type throws instead of being
// replaced by the default. A null text is returned as an empty one, so a stored value is never
// null.
QString ReadSettings(
    const Platform::ApplicationDataContainer &store, const QString &key, const QString &defaultValue)
{
    if (!store.contains(key))
        return defaultValue;
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString)
        throw Platform::InvalidCastException(
            QStringLiteral("Specified cast is not valid: \"%1\" holds %2, not a text")
                .arg(key, QLatin1String(typeName(value))));
    QString text = value.toString();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

double ReadSettings(const Platform::ApplicationDataContainer &store, const QString &key, double defaultValue)
{
    if (!store.contains(key))
        return defaultValue;
    const QVariant value = store.value(key);
    // No conversion is tried: a number stored as text is refused.
    if (value.typeId() != QMetaType::Double)
        throw Platform::InvalidCastException(
            QStringLiteral("Specified cast is not valid: \"%1\" holds %2, not a number")
                .arg(key, QLatin1String(typeName(value))));
    return value.toDouble();
}

// Does not throw on a wrong type, unlike ReadSettings. A null result means that there is no text
// under the key, while a stored empty text comes back empty but not null.
QString ReadJsonSetting(const Platform::ApplicationDataContainer &store, const QString &key)
{
    if (!store.contains(key))
        return {};
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString)
        return {};
    QString text = value.toString();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

bool IsHashedPassword(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

bool IsAdminPassword(const QString &typed, const QString &stored)
{
    ensureSodium();
    const QByteArray typedBytes = typed.toUtf8();
    if (IsHashedPassword(stored)) {
        // The cost is read from the text before any hashing starts, so a too expensive hash
        // matches no password and costs no time.
        if (!withinKioskCost(stored))
            return false;
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), typedBytes.constData(), quint64(typedBytes.size()))
            == 0;
    }
    // Plain stored text (or the build's default): compare digests so the time taken does not depend
    // on where the texts differ.
    const QByteArray storedBytes = stored.toUtf8();
    // Both digests have the same fixed size whatever the length of the texts, which the
    // constant-time comparison needs.
    unsigned char a[crypto_generichash_BYTES];
    unsigned char b[crypto_generichash_BYTES];
    crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char *>(typedBytes.constData()),
        quint64(typedBytes.size()), nullptr, 0);
    crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char *>(storedBytes.constData()),
        quint64(storedBytes.size()), nullptr, 0);
    const bool same = sodium_memcmp(a, b, sizeof a) == 0;
    // The digests are derived from the passwords, so they are wiped before the stack memory is
    // reused.
    sodium_memzero(a, sizeof a);
    sodium_memzero(b, sizeof b);
    return same;
}

// The result holds a random salt and the cost next to the hash, so the same password gives a
// different text each time. It can only be checked through IsAdminPassword, not by comparing two
// results.
QString HashAdminPassword(const QString &password)
{
    ensureSodium();
    QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(out, bytes.constData(), quint64(bytes.size()), HashOpsLimit,
        HashMemLimit, crypto_pwhash_ALG_ARGON2ID13);
    // The UTF-8 copy is wiped before the result is tested, so this also happens when hashing
    // fails.
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    if (rc != 0)
        throw Platform::PlatformException(QStringLiteral("the password could not be hashed (out of memory)"));
    // The buffer ends with a zero byte and holds only ASCII, so the conversion needs no length and
    // loses nothing.
    return QString::fromLatin1(out);
}

} // namespace VantorelKiosk
