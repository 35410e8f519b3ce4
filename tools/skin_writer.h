#pragma once
#include <QDir>
#include <QString>

#include "tools/sample_skins.h"

namespace sample_skins {

// Writes the five files of a sample skin into a directory: the top, bottom and
// whole-face pictures as 24-bit BMP files, the skin's .ini and its .msk regions.
// Returns an empty text on success, else what could not be written.
QString Write_Skin_File_Set(const QDir &directory, const Sample_Skin &skin);

} // namespace sample_skins
