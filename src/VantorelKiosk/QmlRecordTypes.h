/*
 * Makes the data library's record classes and their list class known to QML under short names.
 * Each struct holds no data and only carries the macros that tie one C++ class to its QML name.
 * QML code can then use the name as a type, while an attempt to create an object of it fails with
 * the given reason.
 */
#pragma once

#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"

#include <QtQml/qqmlregistration.h>

// The records of the data library as QML knows them: types that QML reads but never creates.
namespace VantorelKiosk::QmlRecordTypes {

struct KioskContentForeign
{
    // The registration macros store their facts in a meta-object, which Q_GADGET gives this
    // struct; QML_FOREIGN then registers the named class in its place.
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::KioskContent)
    QML_NAMED_ELEMENT(KioskContent)
    QML_UNCREATABLE("records are made by the application")
};

struct ImageContentForeign
{
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::ImageContent)
    QML_NAMED_ELEMENT(ImageContent)
    QML_UNCREATABLE("records are made by the application")
};

struct VideoContentForeign
{
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::VideoContent)
    QML_NAMED_ELEMENT(VideoContent)
    QML_UNCREATABLE("records are made by the application")
};

struct PdfContentForeign
{
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::PdfContent)
    QML_NAMED_ELEMENT(PdfContent)
    QML_UNCREATABLE("records are made by the application")
};

struct KioskCategoryForeign
{
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::KioskCategory)
    QML_NAMED_ELEMENT(KioskCategory)
    QML_UNCREATABLE("records are made by the application")
};

struct SiteForeign
{
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::Site)
    QML_NAMED_ELEMENT(Site)
    QML_UNCREATABLE("records are made by the application")
};

struct ContentListForeign
{
    Q_GADGET
    QML_FOREIGN(VantorelKiosk::DataModel::ContentList)
    QML_NAMED_ELEMENT(ContentList)
    QML_UNCREATABLE("lists are made by the application")
};

} // namespace VantorelKiosk::QmlRecordTypes
