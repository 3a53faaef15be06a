/*
 * Holds what one card shows and turns taps and button clicks into selection changes, overlay
 * changes and requests to the host. The record is reached through a weak data context, and a
 * context of another type or none makes the selection steps do nothing. Renaming runs from the
 * edit button to validateEdit() or cancelButton_Click().
 */
#include "ContentCard.h"

#include "DataModel/KioskContent.h"

#include <QDir>

namespace VantorelKiosk::Controls {

ContentCard::ContentCard(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void ContentCard::componentComplete()
{
    QQuickItem::componentComplete();
    renameBox = findChild<QQuickItem *>(QStringLiteral("renameBox"));
}

void ContentCard::setImageSource(const QString &source)
{
    if (m_imageSource == source)
        return;
    m_imageSource = source;
    Q_EMIT ImageSourceChanged();
}

void ContentCard::setShowOverlay(bool show)
{
    if (m_showOverlay == show)
        return;
    m_showOverlay = show;
    Q_EMIT ShowOverlayChanged();
}

void ContentCard::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT TextChanged();
}

void ContentCard::setEditedText(const QString &text)
{
    // Null and empty strings compare equal in Qt, so the second test lets a change from null to
    // empty through.
    if (m_editedText == text && m_editedText.isNull() == text.isNull())
        return;
    m_editedText = text;
    Q_EMIT EditedTextChanged();
}

void ContentCard::setDataContext(QObject *context)
{
    if (m_dataContext == context)
        return;
    m_dataContext = context;
    Q_EMIT dataContextChanged();
}

QUrl ContentCard::imageUrl() const
{
    if (m_imageSource.isEmpty())
        return {};
    // A local path must not be parsed as a URL: in "/media/a#1.png" the part after "#" would be
    // lost as a fragment.
    if (QDir::isAbsolutePath(m_imageSource))
        return QUrl::fromLocalFile(m_imageSource);
    return QUrl(m_imageSource);
}

void ContentCard::setEditOverlayVisible(bool visible)
{
    if (m_editOverlayVisible == visible)
        return;
    m_editOverlayVisible = visible;
    Q_EMIT editOverlayVisibleChanged();
}

void ContentCard::UserControl_Tapped()
{
    // A card whose data context is not a record has nothing to select.
    if (auto *record = qobject_cast<DataModel::KioskContent *>(m_dataContext))
        record->setSelected(!record->selected());
}

void ContentCard::clearSelection()
{
    if (auto *record = qobject_cast<DataModel::KioskContent *>(m_dataContext))
        record->setSelected(false);
}

void ContentCard::editButton_Click()
{
    setEditOverlayVisible(true);
    setShowOverlay(true);
}

void ContentCard::cancelButton_Click()
{
    // Only the edit overlay closes; the edited text, the selection and ShowOverlay stay as they
    // are.
    setEditOverlayVisible(false);
}

void ContentCard::validateEdit()
{
    // The name is stored before EditClick is raised, so the host can read it from the card. An
    // empty or missing box keeps the earlier EditedText, and the event is raised all the same.
    const QString typed = renameBox ? renameBox->property("text").toString() : QString();
    if (!typed.isEmpty())
        setEditedText(typed);
    setEditOverlayVisible(false);
    clearSelection();
    Q_EMIT EditClick(this);
}

void ContentCard::deleteButton_Click()
{
    Q_EMIT DeleteClick(this);
}

void ContentCard::renameBox_GotFocus()
{
    Q_EMIT renameBoxFocus(this);
}

} // namespace VantorelKiosk::Controls
