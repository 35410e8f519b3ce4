#pragma once
#include <string>

#include <QObject>

#include "ui/preview_picture.h"

class QWidget;

namespace Ui {
class Skinner;
}

namespace ui {

class Picture_Box;

// The preview of the combined face: the top skin's top picture over the
// bottom skin's bottom picture.
class Preview_Group : public QObject
{
    Q_OBJECT
public:
    Preview_Group(const Ui::Skinner &form, QWidget *window);

    // A picture that cannot be loaded leaves the box's previous picture.
    void Show_Pictures(const std::string &top_path, const std::string &bottom_path);
    // The short height moves the bottom picture up over the lower strip of
    // the top picture.
    void Show_Height(bool short_height);

private:
    Picture_Box *preview_;
    Picture_Box *bottom_preview_;
    Preview_Picture bottom_picture_;
    Preview_Picture top_picture_;
};

} // namespace ui
