/*
 * Builds records of each kind and implements the setters that notify. Both factories switch on the
 * same ContentKind: createEmpty leaves the fields in their initial state, while createDefault runs
 * the ordinary constructors, which fill in the type text of the media and site kinds and give a
 * category its child list. A notifying setter stores the value first, then emits the property's
 * own signal and last the general PropertyChanged, so handlers of either already read the new
 * value.
 */
#include "KioskContent.h"

#include "ContentList.h"

#include "platform/Exceptions.h"

namespace VantorelKiosk::DataModel {

KioskContent::KioskContent() = default;
KioskContent::~KioskContent() = default;

QString KioskContent::kindName(ContentKind kind)
{
    // Without a default label the compiler can warn about a kind that is not handled; a value
    // outside the enumeration gives a null string.
    switch (kind) {
    case ContentKind::KioskContent:
        return QStringLiteral("KioskContent");
    case ContentKind::ImageContent:
        return QStringLiteral("ImageContent");
    case ContentKind::VideoContent:
        return QStringLiteral("VideoContent");
    case ContentKind::PdfContent:
        return QStringLiteral("PdfContent");
    case ContentKind::KioskCategory:
        return QStringLiteral("KioskCategory");
    case ContentKind::Site:
        return QStringLiteral("Site");
    }
    return {};
}

std::shared_ptr<KioskContent> KioskContent::createEmpty(ContentKind kind)
{
    switch (kind) {
    case ContentKind::KioskContent:
        return std::make_shared<KioskContent>();
    case ContentKind::ImageContent:
        return std::make_shared<ImageContent>(EmptyRecord {});
    case ContentKind::VideoContent:
        return std::make_shared<VideoContent>(EmptyRecord {});
    case ContentKind::PdfContent:
        return std::make_shared<PdfContent>(EmptyRecord {});
    case ContentKind::KioskCategory:
        // Children stays null here, unlike in createDefault, so it has to be tested before use.
        return std::make_shared<KioskCategory>(EmptyRecord {});
    case ContentKind::Site:
        return std::make_shared<Site>(EmptyRecord {});
    }
    return {};
}

std::shared_ptr<KioskContent> KioskContent::createDefault(ContentKind kind)
{
    switch (kind) {
    case ContentKind::KioskContent:
        return std::make_shared<KioskContent>();
    case ContentKind::ImageContent:
        // The strings are null, yet the constructor still sets the type text, so this record
        // differs from the one createEmpty makes.
        return std::make_shared<ImageContent>(QString(), QString(), QString());
    case ContentKind::VideoContent:
        return std::make_shared<VideoContent>(QString(), QString(), QString());
    case ContentKind::PdfContent:
        return std::make_shared<PdfContent>(QString(), QString(), QString(), false);
    case ContentKind::KioskCategory:
        return std::make_shared<KioskCategory>();
    case ContentKind::Site:
        return std::make_shared<Site>(Platform::Uri(), QString());
    }
    return {};
}

void KioskContent::OnPropertyChanged(const QString &name)
{
    Q_EMIT PropertyChanged(this, name);
}

void KioskContent::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    Q_EMIT FileNameChanged();
    // DisplayName falls back to FileName, so a view showing it must refresh too.
    if (m_displayName.isEmpty())
        Q_EMIT DisplayNameChanged();
    // PropertyChanged names only FileName, even when the displayed name has changed with it
    // through the fallback.
    OnPropertyChanged(QStringLiteral("FileName"));
}

QString KioskContent::displayName() const
{
    // With file name a.pdf, storing an empty display name shows a.pdf again.
    return m_displayName.isEmpty() ? m_fileName : m_displayName;
}

void KioskContent::setDisplayName(const QString &displayName)
{
    m_displayName = displayName;
    Q_EMIT DisplayNameChanged();
    OnPropertyChanged(QStringLiteral("DisplayName"));
}

void KioskContent::setSelected(bool selected)
{
    // No equality test stops a repeated assignment, so a directly connected handler that sets
    // Selected again re-enters this setter each time.
    m_selected = selected;
    Q_EMIT SelectedChanged();
    OnPropertyChanged(QStringLiteral("Selected"));
}

ImageContent::ImageContent(const QString &path, const QString &fileName, const QString &thumbPath)
{
    setPath(path);
    // Signals emitted during construction reach nobody, as no handler can be connected yet.
    setFileName(fileName);
    // The type text is stored apart from kind(); a later setType changes the text but not the
    // kind.
    setType(QStringLiteral("Image"));
    setThumbnailPath(thumbPath);
}

VideoContent::VideoContent(const QString &path, const QString &fileName, const QString &thumbPath)
{
    setPath(path);
    setFileName(fileName);
    setType(QStringLiteral("Video"));
    setThumbnailPath(thumbPath);
}

PdfContent::PdfContent(
    const QString &path, const QString &fileName, const QString &thumbPath, bool authorizePrint)
{
    setPath(path);
    setFileName(fileName);
    setType(QStringLiteral("Pdf"));
    setThumbnailPath(thumbPath);
    m_authorizePrint = authorizePrint;
}

// Starts with an empty list rather than none, so entries can be appended at once.
KioskCategory::KioskCategory()
    : Children(std::make_shared<ContentList>())
{ }

// FileName stays null, so displayName() gives a null string, not the title, until a name is set.
Site::Site(const Platform::Uri &address, const QString &title)
    : m_address(address)
    , m_title(title)
{
    setType(QStringLiteral("Site"));
}

QString Site::displayAddress() const
{
    return m_address.absoluteUri();
}

} // namespace VantorelKiosk::DataModel
