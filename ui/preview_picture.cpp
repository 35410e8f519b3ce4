#include "ui/preview_picture.h"

#include <utility>

#include <QPixmap>

#include "ui/widgets/picture_box.h"

void Preview_Picture::Show(const std::string &path)
{
    const std::optional<File_Identity> identity = Identity_Of(path);
    if (!identity || identity == m_shown)
        return;
    std::optional<Picture_File> file = Read_Picture_File(path);
    if (!file)
        return;
    if (file->bytes == m_shownBytes) {
        m_shown = file->identity;
        return;
    }
    if (std::optional<QImage> picture = Decode_Picture(file->bytes)) {
        m_box->setPicture(QPixmap::fromImage(std::move(*picture)));
        m_shown = file->identity;
        m_shownBytes = std::move(file->bytes);
    }
}
