#include "ui/save_messages.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include <QChar>
#include <QStringList>

#include "files/error_text.h"
#include "session/skin_names.h"
#include "ui/display_name.h"
#include "ui/language_text.h"

namespace ui {

namespace save_messages {

namespace {

const QString Confirmation_Title = QStringLiteral("Confirmation");

QString Text_Of(lang::Message message, lang::Language language)
{
    return Language_Text(lang::Message_In(message, language));
}

// The system's text of an errno, in the window's language where there is one.
QString Error_Text(int error, lang::Language language)
{
    const std::string_view text = lang::System_Error_In(error, language);
    return text.empty() ? QString::fromStdString(files::Error_Text(error)) : Language_Text(text);
}

QString File_Name_Of(const std::string &path)
{
    return Display_Name(std::filesystem::path(path).filename().string());
}

// Which file holds the new name, and why it is no picture to refuse on.
message_boxes::Box Blocked(const session::Save_Refusal &refusal, lang::Language language)
{
    QString why;
    switch (refusal.blocked_by) {
    case session::Blocked_By::Unreadable:
        why = Error_Text(refusal.error, language);
        break;
    case session::Blocked_By::Directory:
        why = Error_Text(EISDIR, language);
        break;
    case session::Blocked_By::Dangling_Link:
        why = Text_Of(lang::Message::Broken_Link, language);
        break;
    case session::Blocked_By::Special_File:
        why = Text_Of(lang::Message::Not_A_Regular_File, language);
        break;
    }
    return message_boxes::Warning(Text_Of(lang::Message::Name_Blocked, language).arg(File_Name_Of(refusal.path), why));
}

} // namespace

message_boxes::Box Question(const QString &name, lang::Language language)
{
    return message_boxes::Question(Confirmation_Title, Text_Of(lang::Message::Save_Question, language).arg(name));
}

message_boxes::Box Not_A_Skin_Name(const QString &refused, lang::Language language)
{
    return message_boxes::Warning(Text_Of(lang::Message::Not_A_Skin_Name, language).arg(refused));
}

message_boxes::Box Hidden_Name(const QString &start, lang::Language language)
{
    return message_boxes::Warning(Text_Of(lang::Message::Hidden_Name, language).arg(start));
}

std::optional<message_boxes::Box> Refusal(const session::Save_Refusal &refusal, lang::Language language)
{
    using Reason = session::Save_Refusal::Reason;
    switch (refusal.reason) {
    case Reason::Not_A_Skin_Name: {
        const QString refused = Language_Text(session::Refused_In_Name(refusal.path));
        if (refusal.name_fault == session::Name_Fault::Hidden)
            return Hidden_Name(refused, language);
        return Not_A_Skin_Name(refused, language);
    }
    case Reason::Name_In_Use:
        return message_boxes::Warning(Text_Of(lang::Message::Name_Taken, language));
    case Reason::Name_Blocked:
        return Blocked(refusal, language);
    case Reason::No_Such_Source:
        // The session does not check the sources (only quarvel-mix does):
        // the window takes them from the catalogue it shows.
        break;
    }
    return std::nullopt;
}

message_boxes::Box Unwritten(const session::Save_Result &result, lang::Language language)
{
    QStringList lines{Text_Of(lang::Message::Written_In_Part, language)};
    for (const session::Unwritten_File &file : result.unwritten) {
        if (file.in_part) {
            const QString why = Text_Of(lang::Message::Written_In_Part_Without, language)
                                    .arg(File_Name_Of(file.failed_path), Error_Text(file.error, language));
            lines.append(Text_Of(lang::Message::Unwritten_File, language).arg(File_Name_Of(file.path), why));
            continue;
        }
        const QString why = file.in_place
                                ? Text_Of(lang::Message::Not_Flushed, language).arg(Error_Text(file.error, language))
                                : Error_Text(file.error, language);
        if (file.failed_path == file.path)
            lines.append(Text_Of(lang::Message::Unwritten_File, language).arg(File_Name_Of(file.path), why));
        else
            lines.append(Text_Of(lang::Message::Unwritten_File_Through, language)
                             .arg(File_Name_Of(file.path), File_Name_Of(file.failed_path), why));
    }
    return message_boxes::Warning(lines.join(QLatin1Char('\n')));
}

} // namespace save_messages

} // namespace ui
