#include "ui/skinner.h"

Skinner::Skinner(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Korvex Skins Mixer"));
}
