#include "ui/groups/preview_group.h"

#include "ui/widgets/picture_box.h"
#include "ui/window_geometry.h"
#include "ui_skinner.h"

namespace ui {

Preview_Group::Preview_Group(const Ui::Skinner &form, QWidget *window)
    : QObject(window),
      preview_(form.Preview),
      bottom_preview_(form.Bottom_Preview),
      bottom_picture_(form.Bottom_Preview),
      top_picture_(form.Top_Preview)
{
}

void Preview_Group::Show_Pictures(const std::string &top_path, const std::string &bottom_path)
{
    top_picture_.Show(top_path);
    bottom_picture_.Show(bottom_path);
}

void Preview_Group::Show_Height(bool short_height)
{
    const window_geometry::Height_Geometry &height = short_height ? window_geometry::Short_Height
                                                                  : window_geometry::Full_Height;
    bottom_preview_->move(bottom_preview_->x(), height.bottom_picture_top);
    preview_->resize(preview_->width(), height.preview_height);
}

} // namespace ui
