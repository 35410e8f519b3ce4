/*
 * Runs an import source by source: each is read into a Staging, searched for skins, made durable,
 * planned and then placed, while the outcomes gather in one Import_Result. Planning settles names
 * and clashes before the first file moves, so that placing only carries out decisions. Claimed
 * names and a remembered answer live in the Importer and span all sources, whereas the staging
 * belongs to one source. A false return means a cancel and ends the loop over the sources; other
 * failures are recorded and the import goes on.
 */
#include "imports/importer.h"

#include <optional>
#include <set>
#include <utility>

#include "files/path_parts.h"
#include "files/regular_file.h"
#include "imports/entry_names.h"
#include "imports/names_in_use.h"
#include "imports/old_skin.h"
#include "imports/placing.h"
#include "imports/source_reading.h"
#include "imports/staging.h"
#include "skins/save_check.h"
#include "skins/skin_files.h"
#include "skins/skin_name.h"

namespace imports {

namespace {

// Counts what the source gives, tells the progress and asks for a cancel
// before each file.
class Reporting_Receiver : public Entry_Receiver
{
public:
    Reporting_Receiver(Staging &staging, Import_Progress &progress, const Import_Calls &calls)
        : staging_(staging), progress_(progress), calls_(calls)
    {
    }
    bool Begin(const std::string &entry) override { return staging_.Begin(entry); }
    int Write(const void *data, std::size_t size) override { return staging_.Write(data, size); }
    int End() override
    {
        const int error = staging_.End();
        // The file is counted and reported even when End failed; the error still goes back to the
        // caller.
        ++progress_.entries_read;
        progress_.bytes_read = staging_.Bytes_Kept();
        if (calls_.progress)
            calls_.progress(progress_);
        return error;
    }
    void Skipped(const std::string &entry, Left_Out_Reason reason) override { staging_.Skipped(entry, reason); }

private:
    Staging &staging_;
    Import_Progress &progress_;
    const Import_Calls &calls_;
};

// A skin of the source on its way in: the name it goes in under.
struct Planned_Skin {
    // Points into the Source_Skins held by Import_Source, which must outlive the plan.
    const Found_Skin *skin;
    std::string entry;
    std::string name;
    bool replace = false;
};

// Carries one import through its sources. Import_Source must be called in the sources' order,
// since the names claimed by an earlier source bind the later ones.
class Importer
{
public:
    Importer(const std::string &directory, const Import_Calls &calls, Import_Result &result)
        : directory_(directory), calls_(calls), result_(result)
    {
    }

    // False once the import is cancelled.
    bool Import_Source(const Source &source, Import_Progress &progress)
    {
        // A source that cannot be used is recorded and true returned, so that the next one still
        // gets its turn.
        if (source.kind == Source_Kind::Unknown) {
            Refuse(source, Refused_Source::Reason::Not_A_Source, source.path, source.error);
            return true;
        }
        Staging staging(directory_);
        if (staging.Error() != 0) {
            result_.unwritten.push_back({source.path, staging.Failed_Path(), staging.Error()});
            return true;
        }
        Reporting_Receiver receiver(staging, progress, calls_);
        if (const std::optional<Read_Failure> failure = Read_Source(source, receiver, calls_.cancelled))
            return Read_Failed(source, *failure, staging);
        const Source_Skins found = Find_Skins(staging.Entries());
        // Both lists are recorded before the test for skins, so a source refused for having none
        // still tells which of its files were left out.
        for (const Left_Out_Entry &entry : staging.Skipped_Entries())
            result_.left_out.push_back({source.path, entry});
        for (const Left_Out_Entry &entry : found.left_out)
            result_.left_out.push_back({source.path, entry});
        if (found.skins.empty()) {
            Refuse(source, Refused_Source::Reason::No_Skins, source.path, 0);
            return true;
        }
        // The files are flushed before any of them is renamed into the skins folder; otherwise a
        // crash could leave a skin's name there with its contents lost.
        if (const int error = staging.Make_Durable()) {
            result_.unwritten.push_back({source.path, staging.Failed_Path(), error});
            return true;
        }
        const std::vector<Planned_Skin> plan = Plan(source, found, staging);
        // Planning may have waited for the user's answers, so a cancel is asked for once more.
        // Nothing of this source is in place yet, hence the empty list.
        if (Cancelled())
            return Cancel(source, plan, {}, staging);
        return Place(source, plan, staging, progress);
    }

private:
    bool Cancelled() const { return calls_.cancelled && calls_.cancelled(); }

    void Refuse(const Source &source, Refused_Source::Reason reason, const std::string &path, int error,
                std::string words = {})
    {
        result_.refused.push_back({source.path, reason, path, error, std::move(words)});
    }

    // Gives the value Import_Source returns: false for a cancel alone. A failed write is not the
    // source's doing, so it goes to `unwritten` with the staging's path, not to `refused`.
    bool Read_Failed(const Source &source, const Read_Failure &failure, const Staging &staging)
    {
        switch (failure.kind) {
        case Read_Failure::Kind::Cancelled:
            result_.cancelled = true;
            return false;
        case Read_Failure::Kind::Refused:
            Refuse(source, Refused_Source::Reason::Refused, failure.path, failure.error, failure.words);
            break;
        case Read_Failure::Kind::Read_Failed:
            Refuse(source, Refused_Source::Reason::Unreadable, failure.path, failure.error);
            break;
        case Read_Failure::Kind::Write_Failed:
            result_.unwritten.push_back({source.path, staging.Failed_Path(), failure.error});
            break;
        }
        return true;
    }

    void Skip(const Source &source, const Planned_Skin &skin, Skip_Reason reason, std::string path = {},
              int error = 0)
    {
        result_.skipped.push_back({source.path, skin.entry, skin.name, reason, std::move(path), error});
    }

    // Claims a name for this import; false when it, or a name that differs
    // from it only in case, is claimed already.
    bool Claim(const std::string &name) { return claimed_.insert(Folded(name)).second; }

    // Without a callback the default Choice applies, which is Skip. An answer for all is kept as a
    // choice, not as a name: a remembered Keep_Both still makes Plan look for a free name for each
    // later clash.
    Choice Choose(const Source &source, const std::string &name)
    {
        if (remembered_)
            return *remembered_;
        const Choice choice = calls_.choose ? calls_.choose({source.path, name}) : Choice{};
        if (choice.for_all_remaining)
            remembered_ = choice;
        return choice;
    }

    // The first free "NAME (2)", "NAME (3)"... that this import has not
    // claimed; nullopt when none is found among the first thousand (a
    // folder that cannot be looked into gives none).
    std::optional<std::string> Free_Name(const std::string &name, const Folder_Names &names)
    {
        constexpr int Last_Number = 1000;
        for (int number = 2; number <= Last_Number; ++number) {
            const std::string candidate = name + " (" + std::to_string(number) + ")";
            // The name is tested again with its number added, as that may break a rule the bare
            // name kept. The folder comes last because its answer can cost status calls, and
            // whatever it reports, even a failed look-up, rules the candidate out.
            if (skins::Is_Skin_Name(candidate) && !claimed_.count(Folded(candidate))
                && !names.In_The_Way(candidate)) {
                // Claimed at once, so that a later skin cannot get the same name: when "Wave" goes
                // in as "Wave (2)", a skin of the import that is itself called "Wave (2)" is then
                // skipped as Same_Name.
                Claim(candidate);
                return candidate;
            }
        }
        return std::nullopt;
    }

    // Decides, before anything is put in place, where each skin goes.
    std::vector<Planned_Skin> Plan(const Source &source, const Source_Skins &found, const Staging &staging)
    {
        std::vector<Planned_Skin> plan;
        // Listed anew for each source, so the names include what earlier sources put in place.
        const Folder_Names names(directory_);
        for (const Found_Skin &skin : found.skins) {
            // Needs files[1], the bottom picture, to be set in every skin found; its entry stands
            // for the skin in the results.
            Planned_Skin planned{&skin, staging.Entries()[*skin.files[1]], skin.name};
            if (!skins::Is_Skin_Name(skin.name)) {
                Skip(source, planned, Skip_Reason::Not_A_Skin_Name);
                continue;
            }
            // The claim stands even if the skin is skipped further down, so a second "Wave" in a
            // later source is told as Same_Name and the user is not asked again.
            if (!Claim(skin.name)) {
                Skip(source, planned, Skip_Reason::Same_Name);
                continue;
            }
            const std::optional<skins::Save_Refusal> in_use = names.In_The_Way(skin.name);
            // A blocked name is settled without asking the user, and the path and error of the
            // obstacle go into the report.
            if (in_use && in_use->reason == skins::Save_Refusal::Reason::Name_Blocked) {
                Skip(source, planned, Skip_Reason::Name_Blocked, in_use->path, in_use->error);
                continue;
            }
            if (in_use) {
                const Clash_Choice choice = Choose(source, skin.name).choice;
                std::optional<std::string> other_name;
                if (choice == Clash_Choice::Keep_Both)
                    other_name = Free_Name(skin.name, names);
                // Keep_Both without a free name ends as a skip; going on would plan the skin under
                // the name that is in use.
                if (choice == Clash_Choice::Skip || (choice == Clash_Choice::Keep_Both && !other_name)) {
                    Skip(source, planned, Skip_Reason::Name_In_Use);
                    continue;
                }
                if (other_name)
                    planned.name = std::move(*other_name);
                // Set for Replace alone, which also keeps the skin's own name. Place relies on
                // this flag to move the old skin away first.
                planned.replace = choice == Clash_Choice::Replace;
            }
            plan.push_back(std::move(planned));
        }
        return plan;
    }

    // Moves the old skin to the trash; nullopt, told, when it stays.
    std::optional<std::vector<files::Trashed_File>> Trashed(const Planned_Skin &skin)
    {
        std::optional<skins::Unwritten_File> failure;
        std::optional<std::vector<files::Trashed_File>> trashed = Trash_Old_Skin(directory_, skin.name,
                                                                                 calls_.trash_skin, failure);
        // Trash_Old_Skin sets `failure` whenever it gives nullopt, so the caller can pass over the
        // skin without recording anything more.
        if (failure)
            result_.unwritten.push_back(std::move(*failure));
        return trashed;
    }

    bool Place(const Source &source, const std::vector<Planned_Skin> &plan, Staging &staging,
               Import_Progress &progress)
    {
        std::vector<Placed_Skin> placed;
        // Marks where this source's skins begin in the result. With five skins from earlier
        // sources and two of this one placed, a cancel cuts the list from seven back to five.
        const std::size_t first = result_.imported.size();
        for (const Planned_Skin &skin : plan) {
            // Asked between skins, never within one, so Place_Skin always runs to its end and
            // `placed` holds whole skins.
            if (Cancelled())
                return Cancel(source, plan, placed, staging, first);
            std::optional<std::vector<files::Trashed_File>> trashed;
            // The old skin must be gone before Place_Skin runs, because pictures go in by renames
            // that never replace. If it stays, the new skin is passed over and the others still
            // get their turn.
            if (skin.replace && !(trashed = Trashed(skin)))
                continue;
            Placing placing = Place_Skin(directory_, *skin.skin, skin.name, staging);
            // The name was free when planned, or its old skin has been moved away, so something
            // took it since. Place_Skin has already taken back its own files.
            if (placing.outcome == Placing::Outcome::Name_Taken) {
                Skip(source, skin, Skip_Reason::Name_In_Use);
                continue;
            }
            if (placing.outcome == Placing::Outcome::Failed) {
                result_.unwritten.push_back({placing.path, placing.path, placing.error});
                continue;
            }
            placed.push_back(std::move(placing.placed));
            result_.imported.push_back({source.path, skin.entry, skin.name, Lacking(*skin.skin), skin.replace,
                                        trashed.value_or(std::vector<files::Trashed_File>{})});
            ++progress.skins_placed;
            if (calls_.progress)
                calls_.progress(progress);
        }
        // Reached only when no cancel came; Cancel withdraws the placed files instead.
        Flush_Folder(placed);
        return true;
    }

    // One flush of the skins folder makes every new name of the source durable.
    void Flush_Folder(const std::vector<Placed_Skin> &placed)
    {
        if (placed.empty())
            return;
        // The "x" only makes a path inside the folder; nothing here creates such a file.
        const int error = files::Sync_Directory_Of(files::Join_Path(directory_, "x"));
        if (error == 0)
            return;
        // The files are in place although the flush failed, so the skins stay in `imported` and
        // each path is also told as unwritten, with the last field marking it as in place.
        for (const Placed_Skin &skin : placed) {
            for (const std::string &path : skin.paths)
                result_.unwritten.push_back({path, directory_, error, true});
        }
    }

    // The source in progress leaves nothing: what it put in place is taken
    // back, and its skins are told as cancelled.
    bool Cancel(const Source &source, const std::vector<Planned_Skin> &plan, const std::vector<Placed_Skin> &placed,
                const Staging &staging, std::size_t first_imported = 0)
    {
        // Withdraw needs the staging to tell the files placed from others that may stand under
        // their names by now.
        for (const Placed_Skin &skin : placed)
            Withdraw(skin, staging);
        // The guard matters: a cancel before placing leaves first_imported at 0, and resizing to
        // that would drop the skins of earlier sources.
        if (!placed.empty())
            result_.imported.resize(first_imported);
        // Skins that Plan skipped are not in the plan, so they keep the reason already recorded
        // for them.
        for (const Planned_Skin &skin : plan)
            Skip(source, skin, Skip_Reason::Cancelled);
        result_.cancelled = true;
        return false;
    }

    // The slots of `files` follow the order of skins::Skin_Suffixes, so the index of an empty slot
    // gives the suffix that is missing.
    static std::vector<const char *> Lacking(const Found_Skin &skin)
    {
        std::vector<const char *> lacking;
        for (std::size_t suffix = 0; suffix < skin.files.size(); ++suffix) {
            if (!skin.files[suffix])
                lacking.push_back(skins::Skin_Suffixes[suffix]);
        }
        return lacking;
    }

    // These references belong to the caller and must outlive the Importer.
    const std::string &directory_;
    const Import_Calls &calls_;
    Import_Result &result_;
    // Folded names, both the skins' own and those made by Free_Name, kept until the import ends.
    std::set<std::string> claimed_;
    // Empty until an answer is given for all remaining clashes; from then on the user is not
    // asked.
    std::optional<Choice> remembered_;
};

} // namespace

Import_Result Import_Skins(const std::string &directory, const std::vector<std::string> &sources,
                           const Import_Calls &calls)
{
    Import_Result result;
    Importer importer(directory, calls, result);
    const std::vector<Source> found = Sources_Of(sources);
    Import_Progress progress;
    // Counted from what Sources_Of gives, not from the paths passed in, so that it matches the
    // index reported as `source`.
    progress.sources = found.size();
    for (std::size_t i = 0; i < found.size(); ++i) {
        progress.source = i;
        progress.entries_read = 0;
        progress.bytes_read = 0;
        progress.skins_placed = 0;
        // Only a cancel stops the loop, and what earlier sources imported stays in the result.
        if (!importer.Import_Source(found[i], progress))
            break;
    }
    return result;
}

} // namespace imports
