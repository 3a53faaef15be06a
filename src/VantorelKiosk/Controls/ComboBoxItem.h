#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk::Controls {

// An item of a combo box as the tile preview sees it: its content is the text it shows. The font
// converter reads the family's name from it.
class ComboBoxItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString Content READ content WRITE setContent NOTIFY ContentChanged)
    // The same under a name the markup can bind.
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY ContentChanged)
public:
    explicit ComboBoxItem(QObject *parent = nullptr)
        : QObject(parent)
    { }

    [[nodiscard]] QString content() const { return m_content; }
    void setContent(const QString &content)
    {
        if (content == m_content)
            return;
        m_content = content;
        Q_EMIT ContentChanged();
    }

Q_SIGNALS:
    void ContentChanged();

private:
    QString m_content;
};

} // namespace VantorelKiosk::Controls
