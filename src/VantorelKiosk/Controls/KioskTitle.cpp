#include "KioskTitle.h"

namespace VantorelKiosk::Controls {

KioskTitle::KioskTitle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_text(QStringLiteral("PlaceHolder"))
{ }

void KioskTitle::componentComplete()
{
    QQuickItem::componentComplete();
    // A title set to none shows as the empty text.
    m_shownTitle = m_text.isNull() ? QLatin1String("") : m_text;
    Q_EMIT shownTitleChanged();
}

} // namespace VantorelKiosk::Controls
