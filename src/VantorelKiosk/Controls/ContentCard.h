#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk::Controls {

// The card of one media record in the administration page's grids: its picture and text, a selection
// overlay, and an edit overlay with a rename box. A tap toggles the record's selection; the card hands
// a confirmed name and a delete request to its host through events and changes no list itself.
//
// The card's data context is the record it shows; the markup inside binds to the card's own
// properties.
class ContentCard : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentCardBase)
    Q_PROPERTY(QString ImageSource READ ImageSource WRITE setImageSource NOTIFY ImageSourceChanged)
    Q_PROPERTY(bool ShowOverlay READ ShowOverlay WRITE setShowOverlay NOTIFY ShowOverlayChanged)
    Q_PROPERTY(QString Text READ Text WRITE setText NOTIFY TextChanged)
    Q_PROPERTY(QString EditedText READ EditedText WRITE setEditedText NOTIFY EditedTextChanged)
    // A plain value for the markup: it raises no change notification.
    Q_PROPERTY(QString Glyph READ Glyph WRITE setGlyph NOTIFY unnotified)
    // The same four and Glyph under lower-case names, which QML bindings can assign.
    Q_PROPERTY(QString imageSource READ ImageSource WRITE setImageSource NOTIFY ImageSourceChanged)
    Q_PROPERTY(bool showOverlay READ ShowOverlay WRITE setShowOverlay NOTIFY ShowOverlayChanged)
    Q_PROPERTY(QString text READ Text WRITE setText NOTIFY TextChanged)
    Q_PROPERTY(QString editedText READ EditedText WRITE setEditedText NOTIFY EditedTextChanged)
    Q_PROPERTY(QString glyph READ Glyph WRITE setGlyph NOTIFY unnotified)
    Q_PROPERTY(QObject *dataContext READ dataContext WRITE setDataContext NOTIFY dataContextChanged)
    // The picture as the markup's image takes it: a local path becomes a file URL.
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY ImageSourceChanged)
    Q_PROPERTY(bool editOverlayVisible READ editOverlayVisible NOTIFY editOverlayVisibleChanged)
public:
    explicit ContentCard(QQuickItem *parent = nullptr);

    [[nodiscard]] QString ImageSource() const { return m_imageSource; }
    void setImageSource(const QString &source);
    [[nodiscard]] bool ShowOverlay() const { return m_showOverlay; }
    void setShowOverlay(bool show);
    [[nodiscard]] QString Text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QString EditedText() const { return m_editedText; }
    void setEditedText(const QString &text);
    [[nodiscard]] QString Glyph() const { return m_glyph; }
    void setGlyph(const QString &glyph) { m_glyph = glyph; }
    [[nodiscard]] QObject *dataContext() const { return m_dataContext; }
    void setDataContext(QObject *context);
    [[nodiscard]] QUrl imageUrl() const;
    [[nodiscard]] bool editOverlayVisible() const { return m_editOverlayVisible; }

    // The box where a new name is typed; a host points its keyboard at it.
    QPointer<QQuickItem> renameBox;

    Q_INVOKABLE void UserControl_Tapped();
    Q_INVOKABLE void renameBox_GotFocus();
    Q_INVOKABLE void validateEdit();
    Q_INVOKABLE void cancelButton_Click();
    Q_INVOKABLE void editButton_Click();
    Q_INVOKABLE void deleteButton_Click();

Q_SIGNALS:
    // Raised with the card as sender.
    void DeleteClick(VantorelKiosk::Controls::ContentCard *sender);
    void EditClick(VantorelKiosk::Controls::ContentCard *sender);
    void renameBoxFocus(VantorelKiosk::Controls::ContentCard *sender);

    void ImageSourceChanged();
    void ShowOverlayChanged();
    void TextChanged();
    void EditedTextChanged();
    void dataContextChanged();
    void editOverlayVisibleChanged();
    void unnotified();

protected:
    void componentComplete() override;

private:
    void setEditOverlayVisible(bool visible);
    void clearSelection();

    QString m_imageSource;
    bool m_showOverlay = false;
    QString m_text;
    QString m_editedText;
    QString m_glyph;
    QPointer<QObject> m_dataContext;
    bool m_editOverlayVisible = false;
};

} // namespace VantorelKiosk::Controls
