// The session's import of skins from archives, folders and loose files, and
// its sharing of a skin as an archive.
#include "session/mixing_session.h"

#include <utility>

#include "imports/importer.h"
#include "imports/skin_export.h"
#include "session/rule_answers.h"

namespace session {

namespace {

// The Skip case only breaks, so a value outside the enumeration also ends as Skip, the answer that
// replaces nothing. The switches below are built the same way: the case that breaks shares its
// result with the final return, and without a default a compiler can warn of an enumerator left
// out.
imports::Clash_Choice Library_Answer(Clash_Answer answer)
{
    switch (answer) {
    case Clash_Answer::Replace:
        return imports::Clash_Choice::Replace;
    case Clash_Answer::Keep_Both:
        return imports::Clash_Choice::Keep_Both;
    case Clash_Answer::Skip:
        break;
    }
    return imports::Clash_Choice::Skip;
}

// The wrappers hold `calls` by reference, so it must outlive the object returned. Import_Skins
// meets this: its parameter lives until the library call has ended.
imports::Import_Calls Library_Calls(const Import_Calls &calls)
{
    imports::Import_Calls library;
    // An absent function stays absent instead of being wrapped: a wrapper would look callable and
    // throw std::bad_function_call once called.
    if (calls.choose) {
        library.choose = [&calls](const imports::Clash &clash) {
            const Clash_Choice choice = calls.choose(clash.source, clash.name);
            return imports::Choice{Library_Answer(choice.answer), choice.for_all_remaining};
        };
    }
    // Copied as it is, since its signature has no type to translate.
    library.cancelled = calls.cancelled;
    if (calls.progress) {
        library.progress = [&calls](const imports::Import_Progress &at) {
            // Filled by position, in the field order of the session's Import_Progress. Most of the
            // fields are plain counts, so a swapped pair would compile unnoticed.
            calls.progress({at.source, at.sources, at.entries_read, at.bytes_read, at.skins_placed});
        };
    }
    return library;
}

Imported_Skin Imported_Of(const imports::Imported_Skin &skin)
{
    Imported_Skin imported{skin.source, skin.name, {}, skin.replaced};
    // The suffix goes on the name the skin was placed under: "Ocean" lacking "3.bmp" gives
    // "Ocean3.bmp".
    for (const char *suffix : skin.lacking)
        imported.lacking.push_back(skin.name + suffix);
    return imported;
}

Skip_Reason Skip_Reason_Of(imports::Skip_Reason reason)
{
    switch (reason) {
    case imports::Skip_Reason::Not_A_Skin_Name:
        return Skip_Reason::Not_A_Skin_Name;
    case imports::Skip_Reason::Name_In_Use:
        return Skip_Reason::Name_In_Use;
    case imports::Skip_Reason::Name_Blocked:
        return Skip_Reason::Name_Blocked;
    case imports::Skip_Reason::Same_Name:
        return Skip_Reason::Same_Name;
    case imports::Skip_Reason::Cancelled:
        break;
    }
    return Skip_Reason::Cancelled;
}

Left_Out_Reason Left_Out_Reason_Of(imports::Left_Out_Reason reason)
{
    switch (reason) {
    case imports::Left_Out_Reason::Not_A_Skin_File:
        return Left_Out_Reason::Not_A_Skin_File;
    case imports::Left_Out_Reason::No_Skin:
        return Left_Out_Reason::No_Skin;
    case imports::Left_Out_Reason::Hidden:
        return Left_Out_Reason::Hidden;
    case imports::Left_Out_Reason::Not_A_File:
        break;
    }
    return Left_Out_Reason::Not_A_File;
}

// The alias keeps the library's Reason apart from the session's nested enumeration of the same
// name.
Refused_Source::Reason Refusal_Reason_Of(imports::Refused_Source::Reason reason)
{
    using Library = imports::Refused_Source::Reason;
    switch (reason) {
    case Library::Not_A_Source:
        return Refused_Source::Reason::Not_A_Source;
    case Library::Refused:
        return Refused_Source::Reason::Refused;
    case Library::Unreadable:
        return Refused_Source::Reason::Unreadable;
    case Library::No_Skins:
        break;
    }
    return Refused_Source::Reason::No_Skins;
}

// Consumes the library's result: the loops over non-const references move the strings out, while
// the imported skins are copied.
Import_Result Result_Of(imports::Import_Result &&library)
{
    Import_Result result;
    for (const imports::Imported_Skin &skin : library.imported)
        result.imported.push_back(Imported_Of(skin));
    for (imports::Skipped_Skin &skin : library.skipped)
        result.skipped.push_back({std::move(skin.source), std::move(skin.entry), std::move(skin.name),
                                  Skip_Reason_Of(skin.reason), std::move(skin.path), skin.error});
    for (imports::Left_Out_File &file : library.left_out)
        result.left_out.push_back({std::move(file.source), std::move(file.file.entry),
                                   Left_Out_Reason_Of(file.file.reason)});
    for (imports::Refused_Source &source : library.refused)
        result.refused.push_back({std::move(source.source), Refusal_Reason_Of(source.reason), std::move(source.path),
                                  source.error, std::move(source.words)});
    // Goes through the same translation as the unwritten files of a save, so both are told alike.
    for (skins::Unwritten_File &file : library.unwritten)
        result.unwritten.push_back(Unwritten_Of(std::move(file)));
    result.cancelled = library.cancelled;
    return result;
}

// Busy has no counterpart here; Share_Skin answers it before the library is called.
Share_Result::Outcome Share_Outcome_Of(imports::Export_Result::Outcome outcome)
{
    using Library = imports::Export_Result::Outcome;
    switch (outcome) {
    case Library::Written:
        return Share_Result::Outcome::Written;
    case Library::No_Such_Skin:
        return Share_Result::Outcome::No_Such_Skin;
    case Library::Archive_Exists:
        return Share_Result::Outcome::Archive_Exists;
    case Library::Unlisted:
        return Share_Result::Outcome::Unlisted;
    case Library::Failed:
        break;
    }
    return Share_Result::Outcome::Failed;
}

} // namespace

// The folder watch's relists wait while the import runs (Relist_Catalogue
// inside an operation), so the directory is listed once, after it.
Import_Result Mixing_Session::Import_Skins(const std::vector<std::string> &sources, const Import_Calls &calls)
{
    // Tested before `operation` is made, which raises depth_ itself and would make every import
    // look busy.
    if (depth_ > 0) {
        Import_Result busy;
        busy.busy = true;
        return busy;
    }
    const Operation operation(*this);
    // Dropped before the import runs, so the undo is gone even when nothing gets imported.
    undo_.reset();
    // A copy, because the callbacks may run code that calls Set_Directory while the library still
    // works in this one.
    const std::string directory = directory_;
    Import_Result result = Result_Of(imports::Import_Skins(directory, sources, Library_Calls(calls)));
    // With depth_ above 0 this only sets relist_waiting_; the listing runs when `operation` is
    // destroyed, and keeps each list's place.
    if (result.imported.empty())
        Relist_Catalogue();
    else
        Select_Skin_In_Both(result.imported.front().name);
    return result;
}

Share_Result Mixing_Session::Share_Skin(const std::string &name, const std::string &archive_path)
{
    if (depth_ > 0)
        return {Share_Result::Outcome::Busy, {}, 0};
    // Sharing changes no session state, but holding an operation makes a relist wait and an import
    // be refused until the archive is done.
    const Operation operation(*this);
    const imports::Export_Result exported = imports::Export_Skin(directory_, name, archive_path);
    return {Share_Outcome_Of(exported.outcome), exported.path, exported.error};
}

} // namespace session
