#include "ui/preview_picture.h"

#include <utility>

#include <QPixmap>

#include "ui/widgets/picture_box.h"

void Preview_Picture::Show(const std::string &path)
{
    const std::optional<File_Identity> identity = Identity_Of(path);
    if (!identity || identity == m_shown)
        return;
    if (std::optional<Loaded_Picture> loaded = Load_Picture(path)) {
        m_box->setPicture(QPixmap::fromImage(std::move(loaded->picture)));
        m_shown = loaded->identity;
    }
}
