#pragma once

#include <QString>

namespace VantorelKiosk::Events {

// Arguments of an overlay event that nothing raises.
class OverlayEventArgs
{
public:
    explicit OverlayEventArgs(QString data)
        : m_data(std::move(data))
    { }
    [[nodiscard]] QString Data() const { return m_data; }

private:
    QString m_data;
};

} // namespace VantorelKiosk::Events
