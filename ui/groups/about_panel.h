#pragma once
#include <QObject>

#include "lang/texts.h"
#include "ui/groups/group_controls.h"

class QWidget;

namespace ui {

class Label;
class Panel_Switch;
class Picture_Box;

// The About panel and the question mark that opens it. A QObject beside its
// controls rather than a widget around them: the question mark stays the
// window's own child, stacked among its other controls as the layout orders
// them.
class About_Panel : public QObject
{
    Q_OBJECT
public:
    explicit About_Panel(QWidget *window);

    void Show_Language(lang::Language language);
    // The program's version, in place of the layout's placeholder.
    void Show_Version();
    // Places the panel at `left` twips, over the right-hand side.
    void Move_To(int left);

public slots:
    void Close();
    void Hide();

signals:
    void Opening();

private:
    Group_Controls controls_;
    Picture_Box *panel_ = nullptr;
    Label *version_label_ = nullptr;
    Panel_Switch *switch_ = nullptr;
};

} // namespace ui
