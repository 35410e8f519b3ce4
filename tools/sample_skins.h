#pragma once
#include <vector>

#include <QString>

#include "ui/pictures/drawing.h"

// The skins shipped beside the program, so a new user has something to mix.
struct SampleSkin {
    QString name;
    picture_drawing::FaceScheme scheme;
};

// Classic first (the window's default faces), then one skin per colour scheme.
std::vector<SampleSkin> sampleSkins();
