#include "support/form_places.h"

#include <QString>
#include <QWidget>

#include "ui/form_looks.h"
#include "ui_skinner.h"

namespace test_support {

namespace {

QWidget &Form_Window()
{
    static QWidget *const window = [] {
        auto *host = new QWidget;
        static Ui::Skinner form;
        form.setupUi(host);
        ui::form_looks::Apply(host);
        return host;
    }();
    return *window;
}

} // namespace

QWidget *Form_Control(const char *name)
{
    auto *control = Form_Window().findChild<QWidget *>(QString::fromUtf8(name));
    if (!control)
        qFatal("The form has no control %s", name);
    return control;
}

QRect Form_Place(const char *name)
{
    const QWidget *control = Form_Control(name);
    return {control->mapTo(&Form_Window(), QPoint(0, 0)), control->size()};
}

} // namespace test_support
