#include "ui/groups/save_group.h"

#include <functional>
#include <utility>

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "session/skin_names.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace ui {

namespace {

// Runs `focus` each time the field gets the focus. A click places the cursor
// after the focus has arrived, so when a click brought the focus, `focus`
// runs once more as the button is released. Coming back from the field's
// own context menu is not a new arrival.
class Focus_Watch : public QObject
{
public:
    Focus_Watch(QLineEdit *field, std::function<void()> focus) : QObject(field), focus_(std::move(focus))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::PopupFocusReason)
                break;
            click_pending_ = reason == Qt::MouseFocusReason;
            focus_();
            break;
        }
        case QEvent::FocusOut:
            click_pending_ = false;
            break;
        case QEvent::MouseButtonRelease:
            if (click_pending_) {
                click_pending_ = false;
                focus_();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> focus_;
    bool click_pending_ = false;
};

} // namespace

Save_Group::Save_Group(const Ui::Skinner &form, QWidget *window)
    : QObject(window), save_button_(form.Save_Button), name_field_(form.Name_Field)
{
    connect(save_button_, &QAbstractButton::clicked, this, &Save_Group::Save_Clicked);
    new Focus_Watch(name_field_, [this] { Trim_And_Select_Name(); });
}

void Save_Group::Show_Language(lang::Language language)
{
    save_button_->Set_Picture(Window_Pixmap(language == lang::Language::French ? pictures::Save_Button_Fr
                                                                               : pictures::Save_Button_En));
}

QString Save_Group::Typed_Name() const
{
    return name_field_->text();
}

// The one trimming rule, on the field's text: only spaces go, and a space
// is one byte in UTF-8 as in UTF-16.
QString Save_Group::Trimmed_Name() const
{
    return QString::fromStdString(session::Typed_Skin_Name(name_field_->text().toStdString()));
}

void Save_Group::Focus_Name()
{
    name_field_->setFocus(Qt::OtherFocusReason);
}

void Save_Group::Trim_And_Select_Name()
{
    if (name_field_->window()->focusWidget() != name_field_)
        return;
    name_field_->setText(Trimmed_Name());
    name_field_->setSelection(0, static_cast<int>(name_field_->text().size()));
}

} // namespace ui
