#include "support/window_input_posix.h"

#include "support/form_places.h"
#include "support/xdotool_posix.h"

namespace test_support {

unsigned long Wait_For_Window(qint64 pid, const QString &title)
{
    unsigned long window = 0;
    Wait_Until([&] { return (window = Find_Window(pid, title)) != 0; }, 20000);
    return window;
}

QPoint Window_Origin(unsigned long window)
{
    QPoint origin;
    for (const QString &line :
         Xdotool({"getwindowgeometry", "--shell", QString::number(window)}).output.split('\n')) {
        if (line.startsWith("X="))
            origin.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            origin.setY(line.mid(2).toInt());
    }
    return origin;
}

QPoint Point_In(const char *control, double across, double down)
{
    const QRect place = Form_Place(control);
    return place.topLeft() + QPoint(int(place.width() * across), int(place.height() * down));
}

void Click_At(QPoint screen_point)
{
    Xdotool({"mousemove", QString::number(screen_point.x()), QString::number(screen_point.y())});
    Xdotool({"click", "1"});
}

bool Has_Focus(unsigned long window)
{
    return Xdotool({"getwindowfocus"}).output.toULong() == window;
}

std::string Save_New_Skin(qint64 pid, unsigned long window, const QString &name)
{
    const QPoint origin = Window_Origin(window);
    // A click into the name field selects it whole; typing replaces it.
    Click_At(origin + Point_In("Name_Field", 0.8, 0.5));
    Xdotool({"type", "--delay", "20", name});
    Click_At(origin + Point_In("Save_Button", 0.5, 0.5));

    const unsigned long question = Wait_For_Window(pid, "Confirmation");
    if (question == 0)
        return "the confirmation box did not show";
    if (!Wait_Until([&] { return Has_Focus(question); }, 3000))
        Xdotool({"windowfocus", QString::number(question)});
    // Without a settings file the window speaks French: Yes is "Oui", key O.
    Xdotool({"key", "o"});
    if (!Wait_Until([&] { return Find_Window(pid, "Confirmation") == 0; }, 15000))
        return "the confirmation box did not close";
    return {};
}

} // namespace test_support
