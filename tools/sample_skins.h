#pragma once
#include <optional>

#include <QString>

#include "ui/pictures/drawing.h"

// The skins shipped beside the program, so a new user has something to mix.
struct SampleSkin {
    QString name;
    picture_drawing::FaceScheme scheme;
};

// The colours of the sample skin of that name (see project::Sample_Skins);
// none for another name.
std::optional<picture_drawing::FaceScheme> sampleScheme(const QString &name);
