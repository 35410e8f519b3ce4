#include "ui/import_flow.h"

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "ui/display_name.h"
#include "ui/import_messages.h"
#include "ui/surroundings.h"

namespace ui {

namespace {

// An import that takes longer than this shows its progress and Cancel.
constexpr int Progress_Delay_Ms = 1000;

// The dropped URLs that are files or folders of this computer.
QStringList Local_Paths(const QMimeData *dropped)
{
    QStringList paths;
    for (const QUrl &url : dropped->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

QString Source_Name(const std::string &source)
{
    return Display_Name(std::filesystem::path(source).filename().string());
}

// What the import dialog offers first: everything a skin comes in.
QString Import_Filters()
{
    return QCoreApplication::translate("import_flow", "Skins and skin archives (%1);;All files (*)")
        .arg(QStringLiteral("*.zip *.tar *.tar.gz *.tgz *.bmp *.ini *.msk"));
}

// Between two steps of an import the window paints and timers run; the
// user's clicks and keys wait until it is over, as during a save, but for
// the progress dialog's own once it shows: it is modal over the window, so
// they reach nothing else.
bool Yield_Then_Cancelled(QProgressDialog &progress, const QElapsedTimer &clock)
{
    if (!progress.isVisible() && !progress.wasCanceled() && clock.elapsed() >= progress.minimumDuration())
        progress.show();
    QApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return progress.wasCanceled();
}

} // namespace

Import_Flow::Import_Flow(QWidget *window, QWidget *hint, session::Mixing_Session &session,
                         Surroundings &surroundings)
    : QObject(window), window_(window), hint_(hint), session_(session), surroundings_(surroundings)
{
    // A drop goes to the control under it that takes drops, or to the
    // window: each of them hands dropped files to the import.
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        if (control->acceptDrops())
            control->installEventFilter(this);
    }
}

void Import_Flow::Import_Skins()
{
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QStringList chosen = QFileDialog::getOpenFileNames(
        window_, QCoreApplication::translate("import_flow", "Import skins"), start, Import_Filters());
    Import_Sources(chosen);
}

void Import_Flow::Import_Sources(const QStringList &paths)
{
    std::vector<std::string> sources;
    for (const QString &path : paths)
        sources.push_back(QFile::encodeName(path).toStdString());
    Run(sources);
}

void Import_Flow::Share_Skin(const std::string &name)
{
    const QString shown = Display_Name(name);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The dialog asks before it gives the name of a file that is there; the
    // archive is still never written over it (see Share_Failure).
    const QString chosen = QFileDialog::getSaveFileName(
        window_, QCoreApplication::translate("import_flow", "Share \u201c%1\u201d as archive").arg(shown),
        documents.filePath(shown + QLatin1String(".zip")),
        QCoreApplication::translate("import_flow", "Zip archives (*.zip)"));
    if (chosen.isEmpty())
        return;
    const session::Share_Result result = session_.Share_Skin(name, QFile::encodeName(chosen).toStdString());
    if (result.outcome != session::Share_Result::Outcome::Written)
        surroundings_.Show_Message(window_,
                                   import_messages::Share_Failure(result, QDir::toNativeSeparators(chosen)));
}

bool Import_Flow::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return Take_Drag(event);
    case QEvent::Drop:
        hint_->hide();
        if (!Take_Drop(static_cast<QDropEvent *>(event)->mimeData()))
            return false;
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    default:
        return false;
    }
}

// A drag of URLs is the import's wherever it goes; one of text alone goes on
// to the control under it (the name field takes it).
bool Import_Flow::Take_Drag(QEvent *event)
{
    auto *drag = static_cast<QDragMoveEvent *>(event);
    if (!drag->mimeData()->hasUrls())
        return false;
    drag->acceptProposedAction();
    return true;
}

bool Import_Flow::Take_Drop(const QMimeData *dropped)
{
    if (!dropped->hasUrls())
        return false;
    const QStringList paths = Local_Paths(dropped);
    if (paths.isEmpty())
        surroundings_.Show_Message(window_, import_messages::Nothing_To_Import());
    else
        Import_Sources(paths);
    return true;
}

void Import_Flow::Run(const std::vector<std::string> &sources)
{
    if (sources.empty())
        return;
    QProgressDialog progress(window_);
    progress.setWindowTitle(QApplication::applicationName());
    progress.setCancelButtonText(QCoreApplication::translate("import_flow", "Cancel"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(Progress_Delay_Ms);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setRange(0, static_cast<int>(sources.size()));
    progress.setValue(0);
    QElapsedTimer clock;
    clock.start();
    std::size_t shown_source = sources.size();

    session::Import_Calls calls;
    calls.choose = [this](const std::string &source, const std::string &name) {
        return Ask_About_Clash(source, name);
    };
    calls.cancelled = [&] { return Yield_Then_Cancelled(progress, clock); };
    calls.progress = [&](const session::Import_Progress &at) {
        if (at.source == shown_source)
            return;
        shown_source = at.source;
        progress.setLabelText(
            QCoreApplication::translate("import_flow", "Importing %1\u2026").arg(Source_Name(sources[at.source])));
        progress.setValue(static_cast<int>(at.source));
    };
    const session::Import_Result result = session_.Import_Skins(sources, calls);
    progress.close();
    if (!result.busy)
        surroundings_.Show_Message(window_, import_messages::Summary(result));
}

// Replace, Keep both or Skip, for this skin or for all that remain.
session::Clash_Choice Import_Flow::Ask_About_Clash(const std::string &source, const std::string &name)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    QCoreApplication::translate("import_flow",
                                                "A skin named \u201c%1\u201d is in the skins folder "
                                                "already. What should become of the one in \u201c%2\u201d?")
                        .arg(Display_Name(name), Source_Name(source)),
                    QMessageBox::NoButton, window_);
    box.setTextFormat(Qt::PlainText);
    QPushButton *replace = box.addButton(QCoreApplication::translate("import_flow", "&Replace"),
                                         QMessageBox::DestructiveRole);
    QPushButton *keep_both = box.addButton(QCoreApplication::translate("import_flow", "&Keep both"),
                                           QMessageBox::AcceptRole);
    QPushButton *skip = box.addButton(QCoreApplication::translate("import_flow", "&Skip"), QMessageBox::RejectRole);
    box.setDefaultButton(keep_both);
    box.setEscapeButton(skip);
    box.setCheckBox(new QCheckBox(QCoreApplication::translate("import_flow", "For all that remain"), &box));
    box.exec();
    session::Clash_Choice choice;
    choice.answer = box.clickedButton() == replace   ? session::Clash_Answer::Replace
                  : box.clickedButton() == keep_both ? session::Clash_Answer::Keep_Both
                                                     : session::Clash_Answer::Skip;
    choice.for_all_remaining = box.checkBox()->isChecked();
    return choice;
}

} // namespace ui
