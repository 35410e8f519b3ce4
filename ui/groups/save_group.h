#pragma once
#include <QObject>
#include <QString>

#include "lang/language.h"

class QLineEdit;
class QWidget;

namespace Ui {
class Skinner;
}

namespace ui {

class Picture_Button;

// The save: the framed name field and the save button.
class Save_Group : public QObject
{
    Q_OBJECT
public:
    Save_Group(const Ui::Skinner &form, QWidget *window);

    // The save button's picture, which holds its caption.
    void Show_Language(lang::Language language);
    // The name as typed, and as it is saved: without its spaces at either end.
    QString Typed_Name() const;
    QString Trimmed_Name() const;
    void Focus_Name();
    // While the field holds the window's focus, trims its name and selects all of it,
    // ready to be typed over.
    void Trim_And_Select_Name();

signals:
    void Save_Clicked();

private:
    Picture_Button *save_button_;
    QLineEdit *name_field_;
};

} // namespace ui
