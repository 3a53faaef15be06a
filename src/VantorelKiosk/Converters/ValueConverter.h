#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace VantorelKiosk {

// Whether an element takes part in the layout.
namespace VisibilityNS {
Q_NAMESPACE
QML_NAMED_ELEMENT(Visibility)
enum class Visibility
{
    Visible,
    Collapsed
};
Q_ENUM_NS(Visibility)
} // namespace VisibilityNS
using Visibility = VisibilityNS::Visibility;

// What a converter returns when the binding must leave its target (or source) alone.
struct UnsetValueType
{
    bool operator==(const UnsetValueType &) const { return true; }
};
QVariant unsetValue();
bool isUnsetValue(const QVariant &value);

// Corner radii, clockwise from the top left.
struct CornerRadius
{
    Q_GADGET
    // Readable by the markup.
    Q_PROPERTY(double topLeft MEMBER topLeft)
    Q_PROPERTY(double topRight MEMBER topRight)
    Q_PROPERTY(double bottomRight MEMBER bottomRight)
    Q_PROPERTY(double bottomLeft MEMBER bottomLeft)
public:
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
    // The same radius on every corner; throws Platform::ArgumentException for a negative or
    // non-finite radius.
    static CornerRadius uniform(double radius);
    bool operator==(const CornerRadius &) const = default;
};

// Turns a bound value into what a target property needs. A converter stands in the resources of a
// page or control (a direct child object of it) or of the application, under its key.
class IValueConverter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
public:
    explicit IValueConverter(QObject *parent = nullptr);

    [[nodiscard]] QString key() const { return m_key; }
    void setKey(const QString &key);

    // Both throw a Platform::PlatformException for a value of the wrong kind.
    virtual QVariant Convert(
        const QVariant &value, const QString &targetType, const QVariant &parameter, const QString &language)
        = 0;
    virtual QVariant ConvertBack(
        const QVariant &value, const QString &targetType, const QVariant &parameter, const QString &language)
        = 0;

Q_SIGNALS:
    void keyChanged();

private:
    QString m_key;
};

// Finds converters by key for the markup: first in the resources of the page or control that holds
// the asking element, then in the application's resources.
class ConverterResources : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ConverterResources(QObject *parent = nullptr);
    static ConverterResources *create(QQmlEngine *, QJSEngine *);

    // The converter that a binding of `from` finds under `key`, or nullptr.
    static IValueConverter *find(const QObject *from, const QString &key);
    // The application's resources: the four keyed converters of the kiosk.
    static IValueConverter *applicationResource(const QString &key);

    // A file path or an absolute address as an image or media source.
    Q_INVOKABLE static QUrl pathToSource(const QString &path);
    // The same for a picture (of the viewer, a tile or the logo): a local file is decoded by the
    // engine's picture provider (installed on first use), on its lane for pictures beside the shown
    // one when `nearby` holds.
    Q_INVOKABLE QUrl pictureSource(const QString &path, bool nearby = false) const;
    // The source of a local media file, or an empty source (said on the console) when the path
    // names no regular file of at most `maxBytes` bytes.
    static QUrl localMediaSource(const QString &path, qint64 maxBytes);

    // For bindings: converts with the converter found under `key`; a missing key or a refused value
    // becomes an error of the binding.
    Q_INVOKABLE QVariant convert(QObject *from, const QString &key, const QVariant &value,
        const QString &targetType = QString(), const QVariant &parameter = QVariant(),
        const QString &language = QString());
};

} // namespace VantorelKiosk

Q_DECLARE_METATYPE(VantorelKiosk::UnsetValueType)
Q_DECLARE_METATYPE(VantorelKiosk::CornerRadius)
