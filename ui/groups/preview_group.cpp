#include "ui/groups/preview_group.h"

#include "ui/control_geometry.h"
#include "ui/layout.h"
#include "ui/widgets/picture_box.h"

namespace ui {

Preview_Group::Preview_Group(QWidget *window)
    : Control_Group(window),
      preview_(Build<Kind::Picture_Box>(Id::Preview, window)),
      bottom_preview_(Build<Kind::Picture_Box>(Id::Bottom_Preview, preview_)),
      bottom_picture_(bottom_preview_),
      top_picture_(Build<Kind::Picture_Box>(Id::Top_Preview, preview_))
{
}

void Preview_Group::Show_Pictures(const std::string &top_path, const std::string &bottom_path)
{
    top_picture_.Show(top_path);
    bottom_picture_.Show(bottom_path);
}

void Preview_Group::Show_Height(bool short_height)
{
    const layout::Height_Geometry &height = short_height ? layout::Short_Height : layout::Full_Height;
    layout::Set_Top(bottom_preview_, height.bottom_picture_top);
    layout::Set_Height(preview_, height.preview_height);
}

} // namespace ui
