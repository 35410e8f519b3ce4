// A window that drags files, as a file manager does, for the suites that
// drop files on the real program: xdotool moves the pointer but cannot carry
// files. Started as `drag_source X Y FILE...`, it shows a small window at
// (X, Y) whose mouse press drags the files' URLs. It tells on its standard
// output, one line each, what the suite waits for instead of guessing times:
//   "dragging"        the drag has begun: the pointer's moves are the drag's
//   "action N"        the window under the pointer answered with action N
//                     (Qt::DropAction; 0 when it refuses the drop)
//   "ended N"         the drag is over, with the action the target took
// It stays open after the drop: the target asks it for the URLs' data.
#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

void Tell(const char *what, int action = -1)
{
    if (action < 0)
        std::printf("%s\n", what);
    else
        std::printf("%s %d\n", what, action);
    std::fflush(stdout);
}

class Drag_Source : public QWidget
{
public:
    explicit Drag_Source(QList<QUrl> files) : files_(std::move(files))
    {
        setWindowTitle(QStringLiteral("Drag source"));
        setFixedSize(160, 160);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls(files_);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) { Tell("action", action); });
        Tell("dragging");
        Tell("ended", drag->exec(Qt::CopyAction));
    }

private:
    QList<QUrl> files_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: drag_source X Y FILE...\n");
        return 2;
    }
    QList<QUrl> files;
    for (int i = 3; i < argc; ++i)
        files.append(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i])));
    Drag_Source window(files);
    window.move(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    window.show();
    return app.exec();
}
