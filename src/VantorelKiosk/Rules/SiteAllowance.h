#pragma once

#include "platform/Uri.h"

#include <QList>
#include <QString>

namespace VantorelKiosk::SiteAllowance {

// The host of a web address as the browser itself reads the text and navigates to it: user info and
// port left out, percent-encoding decoded, internationalised names in their ASCII (punycode) form,
// letters in lower case, IPv4 addresses in any notation as four decimal numbers, IPv6 addresses
// bracketed in their shortest form, a trailing dot kept. Empty when the address has no host (a local
// file, "about:", "data:", "javascript:") or when the browser would refuse the text.
QString webHost(const QString &address);
QString webHost(const Platform::Uri &address);

// The address the browser reports for a navigation, as the address type; null when the type cannot
// hold it (such an address is allowed nowhere).
Platform::Uri reportedAddress(const QUrl &url);

// Whether the browser may show `address`: its host is the host of an entry of `allowedDomains`, or
// it equals an entry of `allowedUris` (the address type's equality: fragment and user information
// left out) on the same host. An address without a host matches no entry.
bool IsPageAllowed(const Platform::Uri &address, const QList<Platform::Uri> &allowedDomains,
    const QList<Platform::Uri> &allowedUris);

} // namespace VantorelKiosk::SiteAllowance
