#pragma once

#include <QColor>
#include <QFont>

#include "ui/controls.h"
#include "ui/layout.h"

class QString;
class QWidget;

namespace ui {

namespace layout {

// Builds every control of the layout table into `window`, each filed in
// `controls` under its identity and named by it (objectName,
// for accessibility and tests), placed in twips, with its look, pointer and
// visibility; then stacks the controls of each container and orders the
// focus by tab index.
void Build(QWidget *window, Window_Controls &controls);

// Sets the caption of a label, a button or the text of a text field; a label
// that sizes itself to its caption takes the new caption's size.
void Set_Caption(QWidget *control, const QString &caption);

// A colour of the table as the platform shows it; system colours come from
// the application's palette.
QColor Colour_Of(Colour colour);

QFont Font_Of(const Font_Spec &font);

} // namespace layout

} // namespace ui
