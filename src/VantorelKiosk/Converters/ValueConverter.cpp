/*
 * Resolves converters by key and runs them for bindings, and turns paths into sources that the
 * media controls may open. A binding calls convert, which asks find to climb from the element
 * towards its page and then falls back to a table of application converters built on first use.
 * Picture paths go through pathToSource, where local files must pass localMediaSource, before
 * pictureSource redirects them to the picture provider. Refused files become empty URLs, while
 * failed conversions become script errors.
 */
#include "ValueConverter.h"

#include "BooleanToVisibilityConverter.h"
#include "DoubleToRadiusConverter.h"
#include "PathToMediaSourceConverter.h"
#include "StringToFontConverter.h"

#include "Controls/PictureProvider.h"
#include "DataModel/FileLimits.h"

#include "platform/Exceptions.h"
#include "platform/StorageFolder.h"

#include <QCoreApplication>
#include <QHash>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcConverters, "kiosk.media")

namespace VantorelKiosk {

QVariant unsetValue()
{
    return QVariant::fromValue(UnsetValueType {});
}

bool isUnsetValue(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<UnsetValueType>();
}

CornerRadius CornerRadius::uniform(double radius)
{
    // The finite test is needed beside the sign test, since NaN < 0 is false and would let NaN
    // through.
    if (!std::isfinite(radius) || radius < 0)
        throw Platform::ArgumentException(
            QStringLiteral("a corner radius must be a finite, non-negative number"));
    return CornerRadius { radius, radius, radius, radius };
}

IValueConverter::IValueConverter(QObject *parent)
    : QObject(parent)
{ }

void IValueConverter::setKey(const QString &key)
{
    if (m_key == key)
        return;
    m_key = key;
    Q_EMIT keyChanged();
}

ConverterResources::ConverterResources(QObject *parent)
    : QObject(parent)
{ }

ConverterResources *ConverterResources::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine owns the singleton it gets from here, and through that tie qjsEngine(this)
    // finds the engine in pictureSource and convert.
    return new ConverterResources();
}

namespace {
IValueConverter *ownResource(const QObject *holder, const QString &key)
{
    // Direct children suffice because find visits the holders one by one; a recursive search would
    // also pick up converters declared in unrelated nested controls.
    const auto converters = holder->findChildren<IValueConverter *>(Qt::FindDirectChildrenOnly);
    for (IValueConverter *converter : converters) {
        if (converter->key() == key)
            return converter;
    }
    return nullptr;
}
} // namespace

IValueConverter *ConverterResources::find(const QObject *from, const QString &key)
{
    // Up the element tree to the page: the nearest declaration wins, as resources shadow outward.
    for (const QObject *holder = from; holder;) {
        if (IValueConverter *converter = ownResource(holder, key))
            return converter;
        // Tested after the page's own converters were searched, so those still count, but nothing
        // outside the page does except the application's table.
        if (holder->inherits("Platform::Page"))
            break;
        const auto *item = qobject_cast<const QQuickItem *>(holder);
        // The visual parent comes first, as it can differ from the QObject parent; the latter
        // serves objects that are no items or have no visual parent.
        holder = item && item->parentItem() ? static_cast<const QObject *>(item->parentItem())
                                            : holder->parent();
    }
    return applicationResource(key);
}

IValueConverter *ConverterResources::applicationResource(const QString &key)
{
    // The table lives as long as the process, but the converters belong to the application object
    // where there is one. QPointer turns an entry into null once its converter is destroyed, and
    // an unknown key gives null as well.
    static QHash<QString, QPointer<IValueConverter>> resources;
    if (resources.isEmpty()) {
        auto add = [](IValueConverter *converter, const QString &name) {
            converter->setKey(name);
            if (QCoreApplication::instance())
                converter->setParent(QCoreApplication::instance());
            resources.insert(name, converter);
        };
        add(new Converters::BooleanToVisibilityConverter(), QStringLiteral("boolToVisibility"));
        add(new Converters::PathToMediaSourceConverter(), QStringLiteral("PathToMedia"));
        add(new StringToFontConverter(), QStringLiteral("stringToFont"));
        add(new DoubleToRadiusConverter(), QStringLiteral("doubleToRadius"));
    }
    return resources.value(key);
}

QUrl ConverterResources::pathToSource(const QString &path)
{
    if (path.isEmpty())
        return QUrl();
    // Tested before any URL parsing, so that "#", "?" or "%" in a file name stays part of the
    // name.
    if (path.startsWith(QLatin1Char('/')))
        return localMediaSource(path, DataModel::FileLimits::Picture);
    const QUrl url(path);
    if (url.isLocalFile())
        return localMediaSource(url.toLocalFile(), DataModel::FileLimits::Picture);
    // Text without a scheme, such as "logo.png", is relative and yields an empty source.
    return url.isRelative() ? QUrl() : url;
}

QUrl ConverterResources::pictureSource(const QString &path, bool nearby) const
{
    const QUrl source = pathToSource(path);
    // Remote addresses and the empty URL of a refused file leave here unchanged; the provider
    // handles local files alone.
    if (!source.isLocalFile())
        return source;
    PictureProvider::install(qobject_cast<QQmlEngine *>(qjsEngine(this)));
    return PictureProvider::source(
        source.toLocalFile(), nearby ? PictureProvider::Lane::Nearby : PictureProvider::Lane::Shown);
}

QUrl ConverterResources::localMediaSource(const QString &path, qint64 maxBytes)
{
    // The image and media readers open what they are given off the UI thread, but a named pipe
    // would hold their thread for ever and a device such as /dev/zero never ends.
    const QString reason = Platform::refusedFileReason(path, maxBytes);
    if (!reason.isEmpty()) {
        qCWarning(lcConverters).noquote() << "media file" << path << "not shown:" << reason;
        return QUrl();
    }
    return QUrl::fromLocalFile(path);
}

QVariant ConverterResources::convert(QObject *from, const QString &key, const QVariant &value,
    const QString &targetType, const QVariant &parameter, const QString &language)
{
    IValueConverter *converter = find(from, key);
    QString error;
    if (!converter) {
        error = QStringLiteral("no converter under the key \"%1\"").arg(key);
    } else {
        try {
            return converter->Convert(value, targetType, parameter, language);
        } catch (const Platform::PlatformException &failure) {
            error = failure.message();
        }
    }
    // A missing converter and a refused value both arrive here. With no engine attached the
    // message is dropped and the caller just gets the invalid variant.
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(QJSValue::TypeError, error);
    return {};
}

} // namespace VantorelKiosk
