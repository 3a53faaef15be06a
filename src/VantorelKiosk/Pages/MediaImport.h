#pragma once

#include "DataModel/KioskContent.h"

#include "platform/StorageFolder.h"

#include <QCoroTask>
#include <QStringList>

// Bringing a picked file into the kiosk's folders: the copy, its thumbnail and the new record.
namespace VantorelKiosk::MediaImport {

// The file types that the picker offers for a kind (Image, Video or Pdf).
[[nodiscard]] QStringList fileTypes(DataModel::ContentKind kind);

// Makes the thumbnail file of `file` in `thumbFolder`, named after the file's display name and
// "_thumb.png", and returns its full path. The bytes are written as the platform delivered them. A
// thumbnail that cannot be written completely is removed and the failure thrown.
QCoro::Task<QString> GenerateThumbnail(Platform::StorageFile file, Platform::StorageFolder thumbFolder);

// Copies `picked` into `destination` under its own name (a unique one when taken), makes its
// thumbnail, and returns the new record. When the copy or the thumbnail fails, what this import made
// is removed again and the failure thrown (a Platform::PlatformException).
QCoro::Task<DataModel::KioskContentPtr> importFile(Platform::StorageFile picked, DataModel::ContentKind kind,
    Platform::StorageFolder destination, Platform::StorageFolder thumbFolder);

} // namespace VantorelKiosk::MediaImport
