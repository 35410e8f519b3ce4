#include "ui/preview_picture.h"

#include <utility>

#include <QPixmap>

#include "ui/widgets/picture_box.h"

namespace ui {

void Preview_Picture::Show(const std::string &path)
{
    const std::optional<File_Identity> identity = Identity_Of(path);
    if (!identity || identity == shown_)
        return;
    std::optional<Picture_File> file = Read_Picture_File(path);
    if (!file)
        return;
    if (file->bytes == shown_bytes_) {
        shown_ = file->identity;
        return;
    }
    if (std::optional<QImage> picture = Decode_Picture(file->bytes)) {
        box_->Set_Picture(QPixmap::fromImage(std::move(*picture)));
        shown_ = file->identity;
        shown_bytes_ = std::move(file->bytes);
    }
}

} // namespace ui
