// The save panel: the name field, the save button and the pointer while a
// new skin is written.
#include "ui/skinner.h"

#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>

#include "skins/mix.h"
#include "skins/skin_files.h"
#include "ui/message_boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace {

const QString Confirmation_Title = QStringLiteral("Confirmation");

// Only spaces are trimmed: a skin name may hold any other character.
QString Trim_Spaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

// Runs `focus` each time the field gets the focus. A click places the cursor
// after the focus has arrived, so when a click brought the focus, `focus`
// runs once more as the button is released. Coming back from the field's
// own context menu is not a new arrival.
class Focus_Watch : public QObject
{
public:
    Focus_Watch(QLineEdit *field, std::function<void()> focus)
        : QObject(field), m_focus(std::move(focus))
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
            m_clickPending = reason == Qt::MouseFocusReason;
            m_focus();
            break;
        }
        case QEvent::FocusOut:
            m_clickPending = false;
            break;
        case QEvent::MouseButtonRelease:
            if (m_clickPending) {
                m_clickPending = false;
                m_focus();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_focus;
    bool m_clickPending = false;
};

// The hourglass for as long as it lives, however its scope is left.
class Hourglass
{
public:
    explicit Hourglass(Skinner &window) : m_window(window) { m_window.Sablier(); }
    ~Hourglass() { m_window.Fleche(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    Skinner &m_window;
};

} // namespace

void Skinner::Connect_Save()
{
    Show_Message = [this](const QString &prompt, const QString &title, int style) {
        return message_boxes::Show(this, prompt, title, style);
    };
    connect(Picture2, &PictureBox::clicked, this, &Skinner::Picture2_Click);
    new Focus_Watch(FicNom, [this] { Focus(); });
}

// Asks, refuses a name that is not one file name or that an existing skin
// uses, writes the new skin, relists the directory and selects the new skin
// in both pickers. The inputs are read once, after the answer.
void Skinner::Picture2_Click()
{
    using namespace message_boxes;
    const QString prompt = Msg_Sauver + Trim_Spaces(FicNom->text()) + QStringLiteral(" ?");
    if (Show_Message(prompt, Confirmation_Title, Yes_No + Question + Second_Default) != Answer_Yes) {
        FicNom->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string directory = Rep_Skins;
    const std::string top_name = Label1->text().toStdString();
    const std::string bottom_name = Label2->text().toStdString();
    const QString new_name = Trim_Spaces(FicNom->text());
    const std::string new_file_name = new_name.toStdString();
    if (!skins::Is_Skin_Name(new_file_name)) {
        Show_Message(Msg_Nom, QString(), Ok_Only + Exclamation);
        return;
    }
    if (skins::Skin_Existe(directory, new_file_name)) {
        Show_Message(Msg_Existe, QString(), Ok_Only + Exclamation);
        return;
    }
    const Hourglass hourglass(*this);
    skins::Mix_Skin(directory, top_name, bottom_name, new_file_name,
                    [] { QCoreApplication::processEvents(); });
    Init_List();
    Select_Skin(List1, new_name);
    Select_Skin(List2, new_name);
}

// Selects the first item that names the skin, spaces around it aside; the
// selection runs the list's own handling.
void Skinner::Select_Skin(QListWidget *list, const QString &name)
{
    for (int row = 0; row < list->count(); ++row) {
        if (Trim_Spaces(list->item(row)->text()) == name) {
            list->setCurrentRow(row);
            return;
        }
    }
}

// Trims the focused control's text and selects all of it, ready to be typed
// over. Controls without a text are left alone.
void Skinner::Focus()
{
    auto *field = qobject_cast<QLineEdit *>(focusWidget());
    if (!field)
        return;
    field->setText(Trim_Spaces(field->text()));
    field->setSelection(0, static_cast<int>(field->text().size()));
}

// The pointer is either the hourglass everywhere or each control's own:
// Fleche clears every override, so repeated calls never leave one behind.
void Skinner::Sablier()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Skinner::Fleche()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
