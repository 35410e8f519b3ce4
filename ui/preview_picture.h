#pragma once
#include <optional>
#include <string>

#include "ui/picture_file.h"

namespace ui {

class Picture_Box;

// One picture box of the preview and the file it shows. The disk is looked
// at on every request: a file changed or replaced there is read again. Only
// bytes other than those shown are decoded: an unchanged file, or a copy of
// the file shown (a new skin just saved from it), keeps its picture.
class Preview_Picture
{
public:
    explicit Preview_Picture(Picture_Box *box) : box_(box) {}

    // Shows the picture of `path`. A file that cannot be loaded leaves the
    // box as it is.
    void Show(const std::string &path);

private:
    Picture_Box *box_;
    std::optional<File_Identity> shown_; // the file last read, when it is shown
    std::string shown_bytes_;            // what the box shows, as file bytes
};

} // namespace ui
