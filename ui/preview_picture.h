#pragma once
#include <optional>
#include <string>

#include "ui/picture_file.h"

class PictureBox;

// One picture box of the preview and the file it shows. The disk is looked
// at on every request, so a file changed or replaced there is decoded
// again; a file unchanged since it was decoded is not.
class Preview_Picture
{
public:
    explicit Preview_Picture(PictureBox *box) : m_box(box) {}

    // Shows the picture of `path`. A file that cannot be loaded leaves the
    // box as it is.
    void Show(const std::string &path);

private:
    PictureBox *m_box;
    std::optional<File_Identity> m_shown;
};
