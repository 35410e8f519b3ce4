#pragma once
#include <string>
#include <vector>

#include <QObject>
#include <QStringList>

#include "session/mixing_session.h"

class QEvent;
class QMimeData;
class QProgressDialog;
class QWidget;

namespace ui {

class Surroundings;

// Skins in and out of the window: sources dropped anywhere on it or chosen
// in a file dialog are imported into the session's directory, with a
// progress dialog and Cancel once it runs for a moment, a question for each
// name in use and one summary at the end; a skin is shared as one zip
// archive. While an import runs the window only paints and answers the
// progress dialog and the questions: no other action starts inside it.
class Import_Flow : public QObject
{
    Q_OBJECT
public:
    // Drops on `window` and on each of its controls that takes drops are
    // watched; a drop hides `hint`.
    Import_Flow(QWidget *window, QWidget *hint, session::Mixing_Session &session, Surroundings &surroundings);

public slots:
    // Asks for archives and skin files, several at once, and imports them.
    void Import_Skins();
    // Imports `paths` (files and folders, as the user gave them).
    void Import_Sources(const QStringList &paths);
    // Asks where to write the skin `name` as NAME.zip, and writes it there.
    void Share_Skin(const std::string &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Take_Drag(QEvent *event);
    bool Take_Drop(const QMimeData *dropped);
    void Run(const std::vector<std::string> &sources);
    session::Clash_Choice Ask_About_Clash(const std::string &source, const std::string &name);

    QWidget *window_;
    QWidget *hint_;
    session::Mixing_Session &session_;
    Surroundings &surroundings_;
};

} // namespace ui
