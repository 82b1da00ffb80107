#pragma once

#include "DownloadRun.h"

#include <QList>
#include <QString>

// The marketplace CDN pictures referenced by a piece of decoration code.
namespace kelvane::code_images {

// The code with thumbnail suffixes removed and schemes added, as it is written back into the code box.
QString NormaliseCode(QString code);

// Uploaded pictures ("imgextra") and picture-space pictures ("img/ibank") of the image CDN (a setting), each
// list in the order the code gives them; a picture that appears twice is listed twice.
QList<downloads::PictureToSave> UploadedPictures(const QString &normalisedCode);
QList<downloads::PictureToSave> PictureSpacePictures(const QString &normalisedCode);

}  // namespace kelvane::code_images
