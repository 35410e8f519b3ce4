#pragma once
#include <QObject>
#include <QString>

#include "lang/texts.h"
#include "ui/groups/group_controls.h"

class QLineEdit;
class QWidget;

namespace ui {

class Picture_Button;

// The save: the framed name field and the save button. A QObject beside
// its controls: the frame is the layout's container.
class Save_Group : public QObject
{
    Q_OBJECT
public:
    explicit Save_Group(QWidget *window);

    // The texts, and the save button's picture, which holds its caption.
    void Show_Language(lang::Language language);
    // The name as typed, and as it is saved: without its spaces at either end.
    QString Typed_Name() const;
    QString Trimmed_Name() const;
    void Focus_Name();

public slots:
    // While the field holds the window's focus, trims its name and selects all of it,
    // ready to be typed over.
    void Trim_And_Select_Name();

signals:
    void Save_Clicked();

private:
    Group_Controls controls_;
    Picture_Button *save_button_ = nullptr;
    QLineEdit *name_field_ = nullptr;
};

} // namespace ui
