// The save panel: the name field, the save button and the pointer while a
// new skin is written.
#include "ui/skinner.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStringList>

#include "session/skin_names.h"
#include "ui/display_name.h"
#include "ui/message_boxes.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace {

const QString Confirmation_Title = QStringLiteral("Confirmation");

// The one trimming rule, on the field's text: only spaces go, and a space
// is one byte in UTF-8 as in UTF-16.
QString Trim_Spaces(const QString &text)
{
    return QString::fromStdString(session::Typed_Skin_Name(text.toStdString()));
}

QString File_Name_Of(const std::string &path)
{
    return Display_Name(std::filesystem::path(path).filename().string());
}

// Runs `focus` each time the field gets the focus. A click places the cursor
// after the focus has arrived, so when a click brought the focus, `focus`
// runs once more as the button is released. Coming back from the field's
// own context menu is not a new arrival.
class Focus_Watch : public QObject
{
public:
    Focus_Watch(QLineEdit *field, std::function<void()> focus)
        : QObject(field), focus_(std::move(focus))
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

void Skinner::Connect_Save()
{
    connect(controls_.Save_Button, &QAbstractButton::clicked, this, &Skinner::Save_Clicked);
    new Focus_Watch(controls_.Name_Field, [this] { Trim_And_Select_Field(); });
}

// Asks, then lets the session refuse a name that is not one file name or
// that an existing skin uses (or another save took meanwhile), or write the
// new skin, relist the directory and select the new skin in both pickers. A skin written only in part is said
// so once the lists show it.
void Skinner::Save_Clicked()
{
    const QString prompt = Message_Text(lang::Message::Save_Question).arg(Trim_Spaces(controls_.Name_Field->text()));
    if (Show_Message(message_boxes::Question(Confirmation_Title, prompt)) != QMessageBox::Yes) {
        controls_.Name_Field->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The save yields only to paint: a click or a key waits until it is over,
    // so no second save, picker change or directory change starts inside it.
    const session::Save_Result result =
        session_.Save(controls_.Name_Field->text().toStdString(), [this] { repaint(); });
    Normal_Cursor();
    if (result.refusal) {
        Show_Refusal(*result.refusal);
        return;
    }
    if (!result.unwritten.empty())
        Show_Unwritten(result);
}

void Skinner::Show_Refusal(const session::Save_Refusal &refusal)
{
    using Reason = session::Save_Refusal::Reason;
    switch (refusal.reason) {
    case Reason::Not_A_Skin_Name:
        Show_Message(message_boxes::Warning(
            QString::fromStdString(session::Not_A_Skin_Name_Message(session_.Language()))));
        return;
    case Reason::Name_In_Use:
        Show_Message(message_boxes::Warning(Message_Text(lang::Message::Name_Taken)));
        return;
    case Reason::Name_Blocked:
        Show_Blocked(refusal);
        return;
    case Reason::No_Such_Source:
        // The session does not check the sources (only quarvel-mix does):
        // the window takes them from the catalogue it shows.
        return;
    }
}

void Skinner::Mix_Starting()
{
    Busy_Cursor();
}

// Which file holds the new name, and why it is no picture to refuse on.
void Skinner::Show_Blocked(const session::Save_Refusal &refusal)
{
    QString why;
    switch (refusal.blocked_by) {
    case session::Blocked_By::Unreadable:
        why = Error_Text(refusal.error);
        break;
    case session::Blocked_By::Directory:
        why = Error_Text(EISDIR);
        break;
    case session::Blocked_By::Dangling_Link:
        why = Message_Text(lang::Message::Broken_Link);
        break;
    case session::Blocked_By::Special_File:
        why = Message_Text(lang::Message::Not_A_Regular_File);
        break;
    }
    Show_Message(message_boxes::Warning(Message_Text(lang::Message::Name_Blocked).arg(File_Name_Of(refusal.path), why)));
}

// One line for each file of the new skin not written, with the file that
// failed when it was another one (a missing source) and the system's reason;
// a file in place whose folder could not be flushed is said so.
void Skinner::Show_Unwritten(const session::Save_Result &result)
{
    QStringList lines{Message_Text(lang::Message::Written_In_Part)};
    for (const session::Unwritten_File &file : result.unwritten) {
        const QString why = file.in_place ? Message_Text(lang::Message::Not_Flushed).arg(Error_Text(file.error))
                                          : Error_Text(file.error);
        if (file.failed_path == file.path)
            lines.append(Message_Text(lang::Message::Unwritten_File).arg(File_Name_Of(file.path), why));
        else
            lines.append(Message_Text(lang::Message::Unwritten_File_Through)
                             .arg(File_Name_Of(file.path), File_Name_Of(file.failed_path), why));
    }
    Show_Message(message_boxes::Warning(lines.join(QLatin1Char('\n'))));
}

QMessageBox::StandardButton Skinner::Show_Message(const message_boxes::Box &box)
{
    return surroundings_.Show_Message(this, box);
}

// Trims the focused control's text and selects all of it, ready to be typed
// over. Controls without a text are left alone.
void Skinner::Trim_And_Select_Field()
{
    auto *field = qobject_cast<QLineEdit *>(focusWidget());
    if (!field)
        return;
    field->setText(Trim_Spaces(field->text()));
    field->setSelection(0, static_cast<int>(field->text().size()));
}

// The pointer is either the hourglass everywhere or each control's own:
// Normal_Cursor clears every override, so repeated calls never leave one behind.
void Skinner::Busy_Cursor()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Skinner::Normal_Cursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace ui
