#pragma once
#include <optional>

#include <QString>

#include "ui/pictures/drawing.h"

namespace sample_skins {

// The skins shipped beside the program, so a new user has something to mix.
struct Sample_Skin {
    QString name;
    picture_drawing::Face_Scheme scheme;
};

// The colours of the sample skin of that name (see project::Sample_Skins);
// none for another name.
std::optional<picture_drawing::Face_Scheme> Sample_Scheme(const QString &name);

} // namespace sample_skins
