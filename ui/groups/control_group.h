#pragma once
#include <utility>
#include <vector>

#include <QObject>

#include "controls/control_id.h"
#include "lang/texts.h"
#include "ui/layout_builder.h"

class QWidget;

namespace ui {

// A group of the window's controls, built from their layout rows. A QObject
// beside its controls rather than a widget around them: each control stays
// where its row puts it, in the window or in its container, stacked among
// the window's other controls as the layout orders them. A child of the
// window, which finds its groups among its children to show the language.
class Control_Group : public QObject
{
    Q_OBJECT
public:
    explicit Control_Group(QWidget *window);

    // Builds the control of `id` into `container` (see layout::Build) and
    // keeps it, so that the language table's texts reach it.
    template <layout::Kind kind> layout::Class_Of_Kind<kind> *Build(controls::Control_Id id, QWidget *container)
    {
        layout::Class_Of_Kind<kind> *control = layout::Build<kind>(id, container);
        built_.emplace_back(id, control);
        return control;
    }

    // Shows, in `language`, every text of the language table that belongs to
    // one of the group's controls: captions and what assistive tools say.
    virtual void Show_Language(lang::Language language);

protected:
    using Id = controls::Control_Id;
    using Kind = layout::Kind;

private:
    std::vector<std::pair<controls::Control_Id, QWidget *>> built_;
};

} // namespace ui
