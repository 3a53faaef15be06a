#pragma once

#include <QList>
#include <QString>

namespace VantorelKiosk::DataModel {

// An element of the tree file that the reader met inside a record and did not take as one of the
// record's members. It is kept with the position of the member read last before it (-1: before any)
// so that a later save writes it back where it stood.
struct ExtensionElement
{
    int position = -1;
    QString name;
    QString namespaceUri;
    QString text;
    // The i:type value as it was read, resolved: its namespace and local name; empty when absent.
    QString typeNamespace;
    QString typeName;
    bool nil = false;
    QList<ExtensionElement> children;

    friend bool operator==(const ExtensionElement &, const ExtensionElement &) = default;
};

using ExtensionDataObject = QList<ExtensionElement>;

} // namespace VantorelKiosk::DataModel
