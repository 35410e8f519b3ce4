// The session's tidy actions: trashing, deleting and renaming a skin, and
// the one level of undo.
#include "session/mixing_session.h"

#include <cerrno>
#include <utility>

#include "files/trash.h"
#include "session/rule_answers.h"
#include "session/skin_names.h"
#include "skins/skin_members.h"
#include "skins/skin_rename.h"
#include "skins/skin_trash.h"

namespace session {

struct Mixing_Session::Undo_Step {
    Undoable_Tidy action;
    std::vector<files::Trashed_File> trashed; // after a trash
};

namespace {

using Outcome = Tidy_Result::Outcome;

Tidy_Result Result_Of(Outcome outcome)
{
    Tidy_Result result;
    result.outcome = outcome;
    return result;
}

Tidy_Result Failure_Of(const files::Group_Outcome &failed)
{
    Tidy_Result result = Result_Of(Outcome::Failed);
    result.failed_path = failed.failed_path;
    result.error = failed.error;
    result.stranded = failed.not_undone;
    return result;
}

Tidy_Result Failure_Of(const files::Trash_Outcome &failed)
{
    Tidy_Result result = Result_Of(failed.no_trash ? Outcome::No_Trash : Outcome::Failed);
    result.failed_path = failed.failed_path;
    result.error = failed.error;
    for (const files::Trashed_File &file : failed.not_put_back)
        result.stranded.push_back(file.original_path);
    return result;
}

// No file of the skin is there (and no directory is chosen, where a skin
// name alone would name files in the root).
bool Skin_Gone(const std::string &directory, const std::string &name)
{
    return directory.empty() || skins::Existing_Members(directory, name).None();
}

// A rename's refusal as the session tells a save's.
Tidy_Result Refused(Outcome outcome, const skins::Save_Refusal &refusal)
{
    Tidy_Result result = Result_Of(outcome);
    result.refusal = Refusal_Of(refusal);
    result.failed_path = refusal.path;
    return result;
}

// An undo's failure: a name taken meanwhile is told as such.
Tidy_Result Undo_Failure_Of(const files::Group_Outcome &failed)
{
    Tidy_Result result = Failure_Of(failed);
    if (failed.error == EEXIST && failed.not_undone.empty())
        result.outcome = Outcome::Name_Taken;
    return result;
}

} // namespace

const Undoable_Tidy *Mixing_Session::Undoable() const
{
    return undo_ ? &undo_->action : nullptr;
}

void Mixing_Session::Forget_Undo()
{
    undo_.reset();
}

std::vector<std::string> Mixing_Session::Missing_Files(const std::string &name) const
{
    return skins::Missing_Members(directory_, name);
}

Tidy_Result Mixing_Session::Trash_Skin(const std::string &name)
{
    if (depth_ > 0)
        return Result_Of(Outcome::Busy);
    const Operation operation(*this);
    if (Skin_Gone(directory_, name))
        return Result_Of(Outcome::Skin_Gone);
    files::Trash_Outcome trashed = skins::Trash_Skin(directory_, name);
    if (!trashed.Done())
        return Failure_Of(trashed);
    undo_.reset();
    if (trashed.undoable)
        undo_ = std::make_shared<Undo_Step>(Undo_Step{{Undoable_Tidy::Kind::Trash, name, {}},
                                                      std::move(trashed.trashed)});
    Relist_Catalogue();
    return {};
}

Tidy_Result Mixing_Session::Delete_Skin_For_Good(const std::string &name)
{
    if (depth_ > 0)
        return Result_Of(Outcome::Busy);
    const Operation operation(*this);
    if (Skin_Gone(directory_, name))
        return Result_Of(Outcome::Skin_Gone);
    const files::Group_Outcome deleted = skins::Delete_Skin_For_Good(directory_, name);
    // Even a removal that failed half-way has taken files: the listing
    // shows what is left.
    Relist_Catalogue();
    if (!deleted.Done())
        return Failure_Of(deleted);
    undo_.reset();
    return {};
}

Tidy_Result Mixing_Session::Rename_Skin(const std::string &name, const std::string &typed_new_name)
{
    if (depth_ > 0)
        return Result_Of(Outcome::Busy);
    const Operation operation(*this);
    const std::string new_name = Typed_Skin_Name(typed_new_name);
    if (Skin_Gone(directory_, name))
        return Result_Of(Outcome::Skin_Gone);
    const skins::Rename_Result renamed = skins::Rename_Skin(directory_, name, new_name);
    if (renamed.refusal)
        return Refused(Outcome::Name_Refused, *renamed.refusal);
    if (!renamed.Done())
        return Failure_Of(renamed.renamed);
    if (new_name == name)
        return {};
    undo_ = std::make_shared<Undo_Step>(Undo_Step{{Undoable_Tidy::Kind::Rename, name, new_name}, {}});
    Select_Skin_In_Both(new_name);
    return {};
}

Tidy_Result Mixing_Session::Undo_Tidy()
{
    if (depth_ > 0)
        return Result_Of(Outcome::Busy);
    if (!undo_)
        return Result_Of(Outcome::Nothing_To_Undo);
    const Operation operation(*this);
    return undo_->action.kind == Undoable_Tidy::Kind::Trash ? Undo_Trash() : Undo_Rename();
}

Tidy_Result Mixing_Session::Undo_Trash()
{
    const files::Group_Outcome restored = files::Restore_From_Trash(undo_->trashed);
    if (!restored.Done())
        return Undo_Failure_Of(restored);
    const std::string name = undo_->action.name;
    undo_.reset();
    Select_Skin_In_Both(name);
    return {};
}

Tidy_Result Mixing_Session::Undo_Rename()
{
    const Undoable_Tidy action = undo_->action;
    if (Skin_Gone(directory_, action.new_name))
        return Result_Of(Outcome::Skin_Gone);
    const skins::Rename_Result renamed = skins::Rename_Skin(directory_, action.new_name, action.name);
    if (renamed.refusal)
        return Refused(Outcome::Name_Taken, *renamed.refusal);
    if (!renamed.Done())
        return Undo_Failure_Of(renamed.renamed);
    undo_.reset();
    Select_Skin_In_Both(action.name);
    return {};
}

// As after a save: the directory listed anew, the skin selected in both lists.
void Mixing_Session::Select_Skin_In_Both(const std::string &name)
{
    Reload_Catalogue();
    Select_Skin(Side::Top, name);
    Select_Skin(Side::Bottom, name);
}

} // namespace session
