#include "ui/save_messages.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include <QChar>
#include <QCoreApplication>
#include <QStringList>

#include "files/error_text.h"
#include "session/skin_names.h"
#include "ui/display_name.h"

namespace ui {

namespace save_messages {

namespace {

const QString Confirmation_Title = QStringLiteral("Confirmation");

QString Text(const char *source)
{
    return QCoreApplication::translate("save_messages", source);
}

// The errors that writing a skin can meet, each under the C library's own
// English text, which the translation gives in the window's language. The
// system's text is said where there is no translation: in English, and for
// the other errors. The table stays because the system's text differs
// between C libraries, and a translation needs one source text.
struct Known_Error {
    int error;
    const char *text;
};
constexpr Known_Error Known_Errors[] = {
    {EPERM, QT_TRANSLATE_NOOP("system_errors", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("system_errors", "No such file or directory")},
    {EIO, QT_TRANSLATE_NOOP("system_errors", "Input/output error")},
    {ENXIO, QT_TRANSLATE_NOOP("system_errors", "No such device or address")},
    {ENOMEM, QT_TRANSLATE_NOOP("system_errors", "Cannot allocate memory")},
    {EACCES, QT_TRANSLATE_NOOP("system_errors", "Permission denied")},
    {EBUSY, QT_TRANSLATE_NOOP("system_errors", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("system_errors", "File exists")},
    {ENOTDIR, QT_TRANSLATE_NOOP("system_errors", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("system_errors", "Is a directory")},
    {EINVAL, QT_TRANSLATE_NOOP("system_errors", "Invalid argument")},
    {ENFILE, QT_TRANSLATE_NOOP("system_errors", "Too many open files in system")},
    {EMFILE, QT_TRANSLATE_NOOP("system_errors", "Too many open files")},
    {ETXTBSY, QT_TRANSLATE_NOOP("system_errors", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("system_errors", "File too large")},
    {ENOSPC, QT_TRANSLATE_NOOP("system_errors", "No space left on device")},
    {EROFS, QT_TRANSLATE_NOOP("system_errors", "Read-only file system")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("system_errors", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("system_errors", "Too many levels of symbolic links")},
#ifdef EDQUOT // Windows has none: a full quota is ENOSPC there
    {EDQUOT, QT_TRANSLATE_NOOP("system_errors", "Disk quota exceeded")},
#endif
};

// Which file holds the new name, and why it is no picture to refuse on.
message_boxes::Box Blocked(const session::Save_Refusal &refusal)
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
        why = Text(QT_TRANSLATE_NOOP("save_messages", "Broken symbolic link"));
        break;
    case session::Blocked_By::Special_File:
        why = Text(QT_TRANSLATE_NOOP("save_messages", "Not a regular file"));
        break;
    }
    // The file in the way of a new skin's picture, and why.
    const QString said = Text(QT_TRANSLATE_NOOP("save_messages",
                                                "Sorry ! But this skin name cannot be used:\n%1 : %2"));
    return message_boxes::Warning(said.arg(File_Name_Of(refusal.path), why));
}

} // namespace

QString File_Name_Of(const std::string &path)
{
    return Display_Name(std::filesystem::path(path).filename().string());
}

QString Error_Text(int error)
{
    for (const Known_Error &known : Known_Errors) {
        if (known.error != error)
            continue;
        const QString translated = QCoreApplication::translate("system_errors", known.text);
        if (translated != QLatin1String(known.text))
            return translated;
    }
    return QString::fromStdString(files::Error_Text(error));
}

message_boxes::Box Question(const QString &name)
{
    const QString said = Text(QT_TRANSLATE_NOOP("save_messages", "Save new skin as %1 ?"));
    return message_boxes::Question(Confirmation_Title, said.arg(name));
}

// A skin name is one file name: the save refuses a name with a separator.
// The characters the system's rule refuses ("/" in double quotes on Linux)
// depend on the system, not on the language; so does the code of a control
// character the name holds ("U+0009"), which no listing shows plainly.
message_boxes::Box Not_A_Skin_Name(const QString &refused)
{
    return message_boxes::Warning(
        Text(QT_TRANSLATE_NOOP("save_messages", "Sorry ! But a skin name cannot contain %1 !")).arg(refused));
}

// A name whose files Linux hides, so that its skin would never be listed:
// %1 is "." in double quotes.
message_boxes::Box Hidden_Name(const QString &start)
{
    return message_boxes::Warning(
        Text(QT_TRANSLATE_NOOP("save_messages", "Sorry ! But a skin name cannot begin with %1 !")).arg(start));
}

std::optional<message_boxes::Box> Refusal(const session::Save_Refusal &refusal)
{
    using Reason = session::Save_Refusal::Reason;
    switch (refusal.reason) {
    case Reason::Not_A_Skin_Name: {
        const QString refused = QString::fromStdString(session::Refused_In_Name(refusal.path));
        if (refusal.name_fault == session::Name_Fault::Hidden)
            return Hidden_Name(refused);
        return Not_A_Skin_Name(refused);
    }
    case Reason::Name_In_Use:
        return message_boxes::Warning(Text(QT_TRANSLATE_NOOP("save_messages",
                                                             "Sorry ! But this skin already exist !")));
    case Reason::Name_Blocked:
        return Blocked(refusal);
    case Reason::No_Such_Source:
        // The session does not check the sources (only quarvel-mix does):
        // the window takes them from the catalogue it shows.
        break;
    }
    return std::nullopt;
}

// Under a heading, a line for each file: the file and why, or the file, the
// file whose failure kept it from being written, and why. A file in place
// is whole, but may not survive a power cut.
message_boxes::Box Unwritten(const session::Save_Result &result)
{
    QStringList lines{Text(QT_TRANSLATE_NOOP("save_messages", "The new skin could not be written whole:"))};
    for (const session::Unwritten_File &file : result.unwritten) {
        // A new .msk in place, with the other source's lines: the source that
        // could not be read, and the system's reason.
        if (file.in_part) {
            const QString without = Text(QT_TRANSLATE_NOOP("save_messages",
                                                           "written in part, without the lines of %1: %2"));
            const QString why = without.arg(File_Name_Of(file.failed_path), Error_Text(file.error));
            lines.append(Text(QT_TRANSLATE_NOOP("save_messages", "%1 : %2")).arg(File_Name_Of(file.path), why));
            continue;
        }
        const QString why = file.in_place
                              ? Text(QT_TRANSLATE_NOOP("save_messages",
                                                       "written, but its folder could not be flushed to disk: %1"))
                                    .arg(Error_Text(file.error))
                              : Error_Text(file.error);
        if (file.failed_path == file.path)
            lines.append(Text(QT_TRANSLATE_NOOP("save_messages", "%1 : %2")).arg(File_Name_Of(file.path), why));
        else
            lines.append(Text(QT_TRANSLATE_NOOP("save_messages", "%1 (%2) : %3"))
                             .arg(File_Name_Of(file.path), File_Name_Of(file.failed_path), why));
    }
    return message_boxes::Warning(lines.join(QLatin1Char('\n')));
}

} // namespace save_messages

} // namespace ui
