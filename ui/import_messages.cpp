/*
 * Turns the outcome of an import or a share into message boxes, working only from the result
 * passed in and keeping no state. For an import, Summary joins the short lines of Summary_Lines
 * into the box's text and puts the longer listing from Details behind it. Details builds its
 * entries with small helpers that turn a reason code into a phrase, and borrows wording for system
 * errors and unwritten files from save_messages. Texts are looked up when a box is built, so a box
 * keeps the language that was in place at that moment.
 */
#include "ui/import_messages.h"

#include <filesystem>

#include <QCoreApplication>
#include <QStringList>

#include "ui/display_name.h"
#include "ui/save_messages.h"

namespace ui {

namespace import_messages {

namespace {

// Up to this many skins imported are named in the summary itself.
constexpr std::size_t Named_In_Summary = 5;

// The context given here must stay equal to the one in the QT_TRANSLATE_NOOP marks: the marks only
// let the translation tools collect the literals, and this call does the lookup. A text without a
// translation comes back as its source.
QString Text(const char *source)
{
    return QCoreApplication::translate("import_messages", source);
}

// Keeps the last part of the path only: "/home/me/skins.zip" gives "skins.zip".
QString Source_Name(const std::string &source)
{
    return Display_Name(std::filesystem::path(source).filename().string());
}

// Builds the line outwards from the name, so both notes can apply: a replaced skin "Blue" that
// lacks "a.bmp" reads "Blue (the old one is in the trash), without a.bmp".
QString Imported_Line(const session::Imported_Skin &skin)
{
    QString line = Display_Name(skin.name);
    if (skin.replaced)
        line = Text(QT_TRANSLATE_NOOP("import_messages", "%1 (the old one is in the trash)")).arg(line);
    if (!skin.lacking.empty()) {
        QStringList lacking;
        for (const std::string &file : skin.lacking)
            lacking.append(Display_Name(file));
        // Both values go into one arg call, which fills the places in a single pass. With two
        // chained calls, a "%2" inside a skin's name would be taken for the second place.
        line = Text(QT_TRANSLATE_NOOP("import_messages", "%1, without %2"))
                   .arg(line, lacking.join(QLatin1String(", ")));
    }
    return line;
}

// The phrase goes after a colon in the details, so it has no capital and no full stop.
QString Skip_Reason(const session::Skipped_Skin &skin)
{
    using Reason = session::Skip_Reason;
    switch (skin.reason) {
    case Reason::Not_A_Skin_Name:
        return Text(QT_TRANSLATE_NOOP("import_messages", "not a skin name on this system"));
    case Reason::Name_In_Use:
        return Text(QT_TRANSLATE_NOOP("import_messages", "a skin of that name is there already"));
    case Reason::Name_Blocked:
        // The name shown comes from `path`, the thing in the way, and not from `source`, which the
        // caller already shows. An error of 0 means there is no system error to add.
        if (skin.error != 0)
            return Text(QT_TRANSLATE_NOOP("import_messages", "%1 stands in the way: %2"))
                .arg(Source_Name(skin.path), save_messages::Error_Text(skin.error));
        return Text(QT_TRANSLATE_NOOP("import_messages", "%1 stands in the way")).arg(Source_Name(skin.path));
    case Reason::Same_Name:
        return Text(QT_TRANSLATE_NOOP("import_messages", "a skin before it in this import has that name"));
    case Reason::Cancelled:
        // Leaves the switch for the return below it. Without a default label, a compiler can warn
        // when a new reason is not handled here.
        break;
    }
    return Text(QT_TRANSLATE_NOOP("import_messages", "cancelled"));
}

QString Left_Out_Reason(session::Left_Out_Reason reason)
{
    using Reason = session::Left_Out_Reason;
    switch (reason) {
    case Reason::Not_A_Skin_File:
        return Text(QT_TRANSLATE_NOOP("import_messages", "not a skin's file"));
    case Reason::No_Skin:
        return Text(QT_TRANSLATE_NOOP("import_messages", "no skin's bottom picture beside it"));
    case Reason::Hidden:
        return Text(QT_TRANSLATE_NOOP("import_messages", "hidden"));
    case Reason::Not_A_File:
        break;
    }
    return Text(QT_TRANSLATE_NOOP("import_messages", "not a regular file"));
}

// The archive library's own words say why it refused an archive; they stay
// in English.
QString Refusal_Reason(const session::Refused_Source &source)
{
    using Reason = session::Refused_Source::Reason;
    switch (source.reason) {
    case Reason::Not_A_Source:
        // A system error, when there is one, takes precedence over the general list of accepted
        // kinds.
        if (source.error != 0)
            return save_messages::Error_Text(source.error);
        return Text(QT_TRANSLATE_NOOP(
            "import_messages", "neither a skin archive (.zip, .tar, .tar.gz, .tgz), a folder nor a skin's file"));
    case Reason::Refused:
        return Text(QT_TRANSLATE_NOOP("import_messages", "refused: %1")).arg(QString::fromStdString(source.words));
    case Reason::Unreadable:
        // Names `path`, which can differ from the `source` that Details puts in front of the
        // phrase.
        return Text(QT_TRANSLATE_NOOP("import_messages", "%1 cannot be read: %2"))
            .arg(Source_Name(source.path), save_messages::Error_Text(source.error));
    case Reason::No_Skins:
        break;
    }
    return Text(QT_TRANSLATE_NOOP("import_messages", "it holds no skin"));
}

// A heading and its lines, when there are any.
void Add_Section(QStringList &details, const QString &heading, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // The empty line goes between sections only, so the first section present starts the text
    // whichever one it is.
    if (!details.isEmpty())
        details.append(QString());
    details.append(heading);
    for (const QString &line : lines)
        details.append(QLatin1String("  ") + line);
}

// Sections come in a fixed order, and those without entries vanish with their headings. Inside a
// section the entries keep the order of the result.
QString Details(const session::Import_Result &result)
{
    QStringList imported, skipped, left_out, refused;
    for (const session::Imported_Skin &skin : result.imported)
        imported.append(Imported_Line(skin));
    for (const session::Skipped_Skin &skin : result.skipped)
        skipped.append(Text(QT_TRANSLATE_NOOP("import_messages", "%1 (%2): %3"))
                           .arg(Display_Name(skin.name), Source_Name(skin.source), Skip_Reason(skin)));
    for (const session::Left_Out_File &file : result.left_out)
        left_out.append(Text(QT_TRANSLATE_NOOP("import_messages", "%1 (%2): %3"))
                            .arg(Display_Name(file.entry), Source_Name(file.source), Left_Out_Reason(file.reason)));
    for (const session::Refused_Source &source : result.refused)
        refused.append(Text(QT_TRANSLATE_NOOP("import_messages", "%1: %2"))
                           .arg(Source_Name(source.source), Refusal_Reason(source)));
    QStringList details;
    Add_Section(details, Text(QT_TRANSLATE_NOOP("import_messages", "Skins imported:")), imported);
    Add_Section(details, Text(QT_TRANSLATE_NOOP("import_messages", "Skins skipped:")), skipped);
    Add_Section(details, Text(QT_TRANSLATE_NOOP("import_messages", "Files left out:")), left_out);
    Add_Section(details, Text(QT_TRANSLATE_NOOP("import_messages", "Sources refused:")), refused);
    if (!result.unwritten.empty()) {
        details.append(QString());
        // Only the text of the box built by save_messages is used here; the rest of that box is
        // dropped.
        details.append(save_messages::Unwritten({std::nullopt, result.unwritten}).text);
    }
    return details.join(QLatin1Char('\n'));
}

// The cancelled line comes first and does not replace the counts: a cancelled import that had
// finished two skins still says "Skins imported: 2". Apart from the imported line, a count of zero
// gives no line.
QStringList Summary_Lines(const session::Import_Result &result)
{
    QStringList lines;
    if (result.cancelled)
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages",
                                            "The import was cancelled: nothing of the source it was reading was "
                                            "kept, and the skins imported before it stay.")));
    if (result.imported.empty()) {
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages", "No skin was imported.")));
    } else {
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages", "Skins imported: %1"))
                         .arg(QString::number(result.imported.size())));
        // Five skins are still named under their count; with six only the count is shown, and the
        // names are left to the details.
        if (result.imported.size() <= Named_In_Summary) {
            QStringList names;
            for (const session::Imported_Skin &skin : result.imported)
                names.append(Display_Name(skin.name));
            lines.append(names.join(QLatin1String(", ")));
        }
    }
    if (!result.skipped.empty())
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages", "Skins skipped: %1"))
                         .arg(QString::number(result.skipped.size())));
    if (!result.left_out.empty())
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages", "Files left out: %1"))
                         .arg(QString::number(result.left_out.size())));
    if (!result.refused.empty())
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages", "Sources refused: %1"))
                         .arg(QString::number(result.refused.size())));
    if (!result.unwritten.empty())
        lines.append(Text(QT_TRANSLATE_NOOP("import_messages", "Files not written whole: %1"))
                         .arg(QString::number(result.unwritten.size())));
    return lines;
}

} // namespace

message_boxes::Box Summary(const session::Import_Result &result)
{
    // Files left out do not count against a good result: three skins imported and one file left
    // out still give the information icon, while one skipped skin keeps the warning. An import
    // that brought in nothing is also a warning.
    const bool all_well = !result.cancelled && !result.imported.empty() && result.skipped.empty()
                       && result.refused.empty() && result.unwritten.empty();
    // The box starts as a warning and only its icon is changed for a good result, so both cases
    // share the rest of its set-up.
    message_boxes::Box box = message_boxes::Warning(Summary_Lines(result).join(QLatin1Char('\n')));
    if (all_well)
        box.icon = QMessageBox::Information;
    box.details = Details(result);
    return box;
}

message_boxes::Box Nothing_To_Import()
{
    return message_boxes::Warning(Text(QT_TRANSLATE_NOOP(
        "import_messages", "Only files and folders on this computer can be imported: skin archives (.zip, .tar, "
                           ".tar.gz, .tgz), folders of skins or a skin's files.")));
}

// `archive` is put into the text just as the caller passes it, without going through Display_Name.
message_boxes::Box Share_Failure(const session::Share_Result &result, const QString &archive)
{
    using Outcome = session::Share_Result::Outcome;
    switch (result.outcome) {
    case Outcome::Archive_Exists:
        return message_boxes::Warning(
            Text(QT_TRANSLATE_NOOP(
                     "import_messages",
                     "\u201c%1\u201d is there already and was not replaced: nothing was written. Share the skin "
                     "under another name, or move that file away first."))
                .arg(archive));
    case Outcome::No_Such_Skin:
        return message_boxes::Warning(Text(QT_TRANSLATE_NOOP(
            "import_messages", "This skin is no longer in the skins folder: nothing was written.")));
    case Outcome::Unlisted:
    case Outcome::Failed:
        // Archive name and error text are filled in together, so a percent sign with a digit in
        // the file name stays as it is.
        return message_boxes::Warning(
            Text(QT_TRANSLATE_NOOP("import_messages",
                                   "\u201c%1\u201d could not be written: %2. Nothing was written."))
                .arg(archive, save_messages::Error_Text(result.error)));
    // These two outcomes have no wording here and end in a box with empty text, so the caller has
    // to tell them apart before it shows the box.
    case Outcome::Busy:
    case Outcome::Written:
        break;
    }
    return message_boxes::Warning(QString());
}

} // namespace import_messages

} // namespace ui
