#pragma once
#include <optional>
#include <string>

#include <QMessageBox>
#include <QString>

#include "ui/message_boxes.h"

class QWidget;

namespace ui {

// What the window asks of the world around it. The program's answers are
// those of the desktop (Desktop_Surroundings); a test answers in their place.
class Surroundings
{
public:
    virtual ~Surroundings() = default;
    // Shows a message box modal over `window` and gives the button pressed
    // (see ui/message_boxes.h).
    virtual QMessageBox::StandardButton Show_Message(QWidget *window, const message_boxes::Box &box) = 0;
    // Whether `directory` exists but cannot be written: the settings file of
    // a program kept beside itself then goes to the user's own directory.
    virtual bool Is_Read_Only_Directory(const std::string &directory) = 0;
    // Asks for a line of text, modal over `window`, `text` given and
    // selected; nothing when the user cancels.
    virtual std::optional<QString> Ask_Text(QWidget *window, const QString &title, const QString &label,
                                            const QString &text) = 0;
    // Opens the file manager on `directory` with `file` in it selected
    // where the system allows it ("": the folder alone). Both as the
    // system names them.
    virtual void Show_In_Folder(const std::string &directory, const std::string &file) = 0;
};

// Qt's message boxes and input dialog, the file system's answer and the
// system's file manager.
class Desktop_Surroundings : public Surroundings
{
public:
    QMessageBox::StandardButton Show_Message(QWidget *window, const message_boxes::Box &box) override;
    bool Is_Read_Only_Directory(const std::string &directory) override;
    std::optional<QString> Ask_Text(QWidget *window, const QString &title, const QString &label,
                                    const QString &text) override;
    void Show_In_Folder(const std::string &directory, const std::string &file) override;

    // The one the program uses.
    static Desktop_Surroundings &Instance();
};

} // namespace ui
