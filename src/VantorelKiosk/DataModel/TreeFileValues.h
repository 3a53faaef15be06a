#pragma once

#include <QString>
#include <QStringView>

// The value forms of the tree file: booleans, doubles and bytes as XML Schema writes them.
namespace VantorelKiosk::DataModel::TreeXml {

bool isXmlSpace(QChar c);
// `text` without the XML white space (space, tab, line feed, carriage return) around it.
QStringView trimmed(QStringView text);

// The parsers throw Platform::FormatException.
bool parseBoolean(QStringView text);
double parseDouble(QStringView text);
quint8 parseByte(QStringView text);
QString formatDouble(double value);

} // namespace VantorelKiosk::DataModel::TreeXml
