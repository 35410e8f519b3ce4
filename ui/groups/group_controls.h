#pragma once
#include <utility>
#include <vector>

#include "controls/control_id.h"
#include "lang/texts.h"
#include "ui/layout_builder.h"

class QWidget;

namespace ui {

// The controls one group built from its layout rows, each kept with its
// identity, so that the language table's texts reach them.
class Group_Controls
{
public:
    // Builds the control of `id` into `container` (see layout::Build).
    template <layout::Kind kind> layout::Class_Of_Kind<kind> *Build(controls::Control_Id id, QWidget *container)
    {
        layout::Class_Of_Kind<kind> *control = layout::Build<kind>(id, container);
        built_.emplace_back(id, control);
        return control;
    }

    // Shows, in `language`, every text of the language table that belongs to
    // one of these controls: captions and what assistive tools say of them.
    void Show_Texts(lang::Language language) const;

private:
    std::vector<std::pair<controls::Control_Id, QWidget *>> built_;
};

} // namespace ui
