/*
 * Supplies the namespace texts and the shared Names table, each built on first use and then kept,
 * so callers may hold the returned references.
 */
#include "TreeFileXml.h"

namespace VantorelKiosk::DataModel::TreeXml {

const QString &namespaceBase()
{
    static const QString base = QStringLiteral("http://schemas.datacontract.org/2004/07/");
    return base;
}

const QString &dataModelNamespace()
{
    static const QString ns = namespaceBase() + QStringLiteral("VantorelKiosk.DataModel");
    return ns;
}

const QString &colorNamespace()
{
    static const QString ns = namespaceBase() + QStringLiteral("Windows.UI");
    return ns;
}

const QString &schemaInstanceNamespace()
{
    static const QString ns = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    return ns;
}

const QString &xmlNamespace()
{
    static const QString ns = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    return ns;
}

const Names &names()
{
    // Building the table calls the namespace functions above; as local statics they are ready
    // whenever names() is first called, even during static initialization.
    static const Names n;
    return n;
}

} // namespace VantorelKiosk::DataModel::TreeXml
