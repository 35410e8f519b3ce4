#pragma once

#include <QStringList>

// The faces the window draws its texts with.
namespace ui::faces {

// The installed faces that stand for a face of the form, best first.
// "MS Sans Serif" and "Arial" become Liberation Sans on Linux, whose letters
// are as wide as Arial's; on Windows, Arial itself, then Liberation Sans
// (which Wine finds on a Linux machine).
QStringList Families_For(const char *face);

// Sets the application's own font, used by whatever the form does not
// place (message boxes, the directory chooser, a field's menu). On Windows
// it is the system's interface face, named outright, so that no dialog falls
// back to whatever face a font look-up finds first; elsewhere the desktop's
// choice stands.
void Set_Interface_Font();

} // namespace ui::faces
