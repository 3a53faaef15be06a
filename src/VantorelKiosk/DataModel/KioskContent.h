#pragma once

#include "Color.h"
#include "ExtensionData.h"

#include "platform/Uri.h"

#include <QObject>
#include <QString>

#include <memory>

namespace VantorelKiosk::DataModel {

class ContentList;

// The kinds of record; the tree file's type marks and the JSON readers choose among them.
enum class ContentKind
{
    KioskContent,
    ImageContent,
    VideoContent,
    PdfContent,
    KioskCategory,
    Site
};

// Base record of the library. Only the setters of FileName, DisplayName and Selected notify, and
// they notify on every assignment, also when the value does not change; no other setter notifies.
// A null QString is "none"; an empty one is the empty text.
class KioskContent : public QObject
{
    Q_OBJECT
    // The properties without a change signal of their own name `unnotified` so QML accepts bindings
    // to them; it is never emitted, since those setters do not notify.
    Q_PROPERTY(QString Path READ path WRITE setPath NOTIFY unnotified)
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName NOTIFY FileNameChanged)
    Q_PROPERTY(QString DisplayName READ displayName WRITE setDisplayName NOTIFY DisplayNameChanged)
    Q_PROPERTY(QString Type READ type WRITE setType NOTIFY unnotified)
    Q_PROPERTY(QString ThumbnailPath READ thumbnailPath WRITE setThumbnailPath NOTIFY unnotified)
    Q_PROPERTY(bool Selected READ selected WRITE setSelected NOTIFY SelectedChanged)
    Q_PROPERTY(bool isCategory READ isCategory CONSTANT)
public:
    KioskContent();
    ~KioskContent() override;

    [[nodiscard]] virtual ContentKind kind() const { return ContentKind::KioskContent; }
    // The kind's class name, as the tree file's type mark names it.
    [[nodiscard]] static QString kindName(ContentKind kind);
    [[nodiscard]] bool isCategory() const { return kind() == ContentKind::KioskCategory; }
    // A new record of `kind` made the way the tree reader makes it: every field empty, no defaults.
    static std::shared_ptr<KioskContent> createEmpty(ContentKind kind);
    // A new record of `kind` made with its constructor (the JSON readers' way).
    static std::shared_ptr<KioskContent> createDefault(ContentKind kind);

    [[nodiscard]] QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    [[nodiscard]] QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    // The stored display name when it is neither none nor empty, otherwise FileName.
    [[nodiscard]] QString displayName() const;
    // The display name as stored, without the fallback.
    [[nodiscard]] QString storedDisplayName() const { return m_displayName; }
    void setDisplayName(const QString &displayName);
    [[nodiscard]] QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    [[nodiscard]] QString thumbnailPath() const { return m_thumbnailPath; }
    void setThumbnailPath(const QString &thumbnailPath) { m_thumbnailPath = thumbnailPath; }
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);

    ExtensionDataObject ExtensionData;

Q_SIGNALS:
    // The record's change notification: the sender and the property name.
    void PropertyChanged(QObject *sender, const QString &name);
    void FileNameChanged();
    void DisplayNameChanged();
    void SelectedChanged();
    void unnotified();

protected:
    void OnPropertyChanged(const QString &name);

    // Opens the kinds' constructors of an empty record to createEmpty alone. They are public so that
    // make_shared keeps each record and its count in one allocation (a tree holds many thousands).
    struct EmptyRecord
    {
        explicit EmptyRecord() = default;
    };

private:
    QString m_path;
    QString m_fileName;
    QString m_displayName;
    QString m_type;
    QString m_thumbnailPath;
    bool m_selected = false;
};

class ImageContent : public KioskContent
{
    Q_OBJECT
public:
    ImageContent(const QString &path, const QString &fileName, const QString &thumbPath);
    explicit ImageContent(EmptyRecord) { }
    [[nodiscard]] ContentKind kind() const override { return ContentKind::ImageContent; }
};

class VideoContent : public KioskContent
{
    Q_OBJECT
public:
    VideoContent(const QString &path, const QString &fileName, const QString &thumbPath);
    explicit VideoContent(EmptyRecord) { }
    [[nodiscard]] ContentKind kind() const override { return ContentKind::VideoContent; }
};

class PdfContent : public KioskContent
{
    Q_OBJECT
    Q_PROPERTY(bool AuthorizePrint READ authorizePrint WRITE setAuthorizePrint NOTIFY unnotified)
public:
    PdfContent(const QString &path, const QString &fileName, const QString &thumbPath, bool authorizePrint);
    explicit PdfContent(EmptyRecord) { }
    [[nodiscard]] ContentKind kind() const override { return ContentKind::PdfContent; }

    [[nodiscard]] bool authorizePrint() const { return m_authorizePrint; }
    void setAuthorizePrint(bool value) { m_authorizePrint = value; }

private:
    bool m_authorizePrint = false;
};

// A named node of the category tree. Children may be none (a tree file can say so).
class KioskCategory : public KioskContent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ name WRITE setName NOTIFY unnotified)
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *Children READ childrenList NOTIFY unnotified)
public:
    KioskCategory();
    // No children list: the tree reader sets one only when the file has it.
    explicit KioskCategory(EmptyRecord) { }
    [[nodiscard]] ContentKind kind() const override { return ContentKind::KioskCategory; }

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    [[nodiscard]] ContentList *childrenList() const { return Children.get(); }

    std::shared_ptr<ContentList> Children;

private:
    QString m_name;
};

// A web site entry.
class Site : public KioskContent
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle NOTIFY unnotified)
    Q_PROPERTY(QString addressText READ addressText NOTIFY unnotified)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY unnotified)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY unnotified)
    Q_PROPERTY(QString FontFamily READ fontFamily WRITE setFontFamily NOTIFY unnotified)
    Q_PROPERTY(double Radius READ radius WRITE setRadius NOTIFY unnotified)
    Q_PROPERTY(bool RestrictToUrl READ restrictToUrl WRITE setRestrictToUrl NOTIFY unnotified)
public:
    Site(const Platform::Uri &address, const QString &title);
    explicit Site(EmptyRecord) { }
    [[nodiscard]] ContentKind kind() const override { return ContentKind::Site; }

    [[nodiscard]] Platform::Uri address() const { return m_address; }
    void setAddress(const Platform::Uri &address) { m_address = address; }
    // The address's text as it was given.
    [[nodiscard]] QString addressText() const { return m_address.originalString(); }
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    [[nodiscard]] Color background() const { return m_background; }
    void setBackground(Color color) { m_background = color; }
    [[nodiscard]] Color foreground() const { return m_foreground; }
    void setForeground(Color color) { m_foreground = color; }
    [[nodiscard]] QColor backgroundColor() const { return m_background.toQColor(); }
    [[nodiscard]] QColor foregroundColor() const { return m_foreground.toQColor(); }
    [[nodiscard]] QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family) { m_fontFamily = family; }
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius) { m_radius = radius; }
    [[nodiscard]] bool restrictToUrl() const { return m_restrictToUrl; }
    void setRestrictToUrl(bool value) { m_restrictToUrl = value; }
    // The canonical absolute form of Address; throws UriFormatException when Address is relative
    // or none.
    [[nodiscard]] QString displayAddress() const;

private:
    Platform::Uri m_address;
    QString m_title;
    Color m_background;
    Color m_foreground;
    QString m_fontFamily;
    double m_radius = 0;
    bool m_restrictToUrl = false;
};

using KioskContentPtr = std::shared_ptr<KioskContent>;

} // namespace VantorelKiosk::DataModel
