#include "skins/mix.h"

#include <cerrno>
#include <deque>
#include <string_view>
#include <utility>

#include "files/atomic_replace.h"
#include "files/byte_stream.h"
#include "files/regular_file.h"
#include "skins/msk_lines.h"
#include "skins/skin_files.h"

namespace skins {

namespace {

constexpr char Top_Tag = 'T';
constexpr char Bottom_Tag = 'B';

// Puts the new file in place; an error after that leaves it in place.
std::optional<Unwritten_File> Committed(files::Atomic_Replace &target, const std::string &target_path)
{
    if (const int error = target.Commit())
        return Unwritten_File{target_path, target_path, error, target.Installed()};
    return std::nullopt;
}

// Copies every byte of an open file into `target`: 0, or the errno of a
// read. A failed write stays in target.Error() (and Commit gives it).
int Copy_All(const files::Opened_File &source, files::Atomic_Replace &target)
{
    files::Fd_Source in(source.fd.Get());
    files::Copy_Bytes(in, target);
    return in.Error();
}

// Puts a whole copy of the open `source` in place as `target`: a copy that
// fails half-way leaves the target's name as it was.
std::optional<Unwritten_File> Copy_Into(const files::Opened_File &source, const std::string &source_path,
                                        files::Atomic_Replace &target, const std::string &target_path)
{
    if (!target.Started())
        return Unwritten_File{target_path, target_path, target.Error()};
    if (const int error = Copy_All(source, target))
        return Unwritten_File{target_path, source_path, error};
    return Committed(target, target_path);
}

// What the new .ini and .msk replace: whatever stands under their names,
// but a directory. A link planted there is replaced itself, never followed:
// what it names is neither read nor written.
constexpr files::If_Taken Replacing = files::If_Taken::Replace_All_But_Directories;

// Replaces `target` by a whole copy of `source`.
void Add_Copy(Mix_Result &result, const std::string &source_path, const std::string &target_path)
{
    const files::Opened_File source = files::Open_Regular_File(source_path);
    if (!source.Opened()) {
        result.unwritten.push_back({target_path, source_path, source.error});
        return;
    }
    files::Atomic_Replace target(target_path, Replacing);
    if (auto failed = Copy_Into(source, source_path, target, target_path))
        result.unwritten.push_back(std::move(*failed));
}

// The new skin's pictures, each copied to a name that must be free: the
// step that puts a picture in place is also the one that claims its name.
class New_Pictures
{
public:
    // Copies a picture; a failure is noted in `result` and the mix goes on.
    // False when the name was taken by the time the copy went in place.
    bool Add(const std::string &source_path, const std::string &target_path, const char *suffix, Mix_Result &result)
    {
        const files::Opened_File source = files::Open_Regular_File(source_path);
        if (!source.Opened()) {
            result.unwritten.push_back({target_path, source_path, source.error});
            not_placed_.push_back(suffix);
            return true;
        }
        files::Atomic_Replace &target = copies_.emplace_back(target_path, files::If_Taken::Refuse);
        std::optional<Unwritten_File> failed = Copy_Into(source, source_path, target, target_path);
        if (!target.Installed())
            not_placed_.push_back(suffix);
        if (failed && failed->error == EEXIST && failed->failed_path == target_path && !target.Installed())
            return false;
        if (failed)
            result.unwritten.push_back(std::move(*failed));
        return true;
    }

    // The pictures not written by this mix.
    const std::vector<const char *> &Not_Placed() const { return not_placed_; }

    // Takes back the pictures put in place, and gives the refusal.
    Mix_Result Refused(Save_Refusal refusal)
    {
        for (files::Atomic_Replace &picture : copies_)
            picture.Withdraw();
        return {std::move(refusal), {}};
    }

private:
    std::deque<files::Atomic_Replace> copies_; // every copy started, in place or not
    std::vector<const char *> not_placed_;
};

// What opening the file under a name without following a link says when
// no regular file of its own stands there: none, a link, a directory, or
// another kind of file.
bool Counts_As_Nothing_There(int error)
{
    return error == ENOENT || error == ELOOP || error == EISDIR || error == EINVAL;
}

// Pass 1 makes the new .msk afresh; pass 2 appends to it.
enum class Pass_Start { Empty_First, At_End };

// The new .msk as the two passes make it, started by the first source that
// opens and put in place as one step once both have run.
class New_Msk
{
public:
    explicit New_Msk(const std::string &path) : path_(path) {}

    // Writes the source's lines of `tag`; a source that is not there gives
    // none, and is noted. False on a failure that spoils the new file, a
    // source that is there but cannot be opened among them: its lines
    // would be missing without a trace in the file.
    bool Take_Lines(const std::string &source_path, char tag, Pass_Start start)
    {
        const files::Opened_File source = files::Open_Regular_File(source_path);
        if (!source.Opened() && source.error == ENOENT) {
            if (!skipped_)
                skipped_ = Unwritten_File{path_, source_path, source.error};
            return true;
        }
        if (!source.Opened()) {
            failure_ = Unwritten_File{path_, source_path, source.error};
            return false;
        }
        if (!Start(start))
            return false;
        files::Fd_Source in(source.fd.Get());
        if (Copy_Tagged_Lines(in, *file_, tag))
            return true;
        failure_ = in.Error() != 0 ? Unwritten_File{path_, source_path, in.Error()}
                                   : Unwritten_File{path_, path_, file_->Error()};
        return false;
    }

    // The first failure; else the first source skipped: with the file in
    // place, written in part, without that source's lines; with no file
    // (neither source there), not written. Nothing when the new .msk is as
    // the sources make it.
    std::optional<Unwritten_File> Finish()
    {
        if (failure_)
            return failure_;
        if (file_) {
            if (auto failed = Committed(*file_, path_))
                return failed;
            if (skipped_) {
                skipped_->in_place = true;
                skipped_->in_part = true;
            }
        }
        return skipped_;
    }

private:
    bool Start(Pass_Start start)
    {
        if (file_)
            return true;
        file_.emplace(path_, Replacing);
        if (!file_->Started())
            return Fail(file_->Error());
        return start == Pass_Start::Empty_First || Keep_Old_Content();
    }

    // Appending to a file that is there starts from its content: only a
    // regular file of the directory's own, opened without following a link.
    // A link, a directory or another kind of file under the name counts as
    // nothing there: it is never read, and the new file replaces it (a
    // directory cannot be, which the commit then says). A regular file that
    // cannot be read stops the merge, which would lose its content.
    bool Keep_Old_Content()
    {
        const files::Opened_File old = files::Open_Regular_File_Not_Followed(path_);
        if (!old.Opened())
            return Counts_As_Nothing_There(old.error) || Fail(old.error);
        if (const int error = Copy_All(old, *file_))
            return Fail(error);
        return file_->Error() == 0 || Fail(file_->Error());
    }

    bool Fail(int error)
    {
        failure_ = Unwritten_File{path_, path_, error};
        return false;
    }

    const std::string &path_;
    std::optional<files::Atomic_Replace> file_;
    std::optional<Unwritten_File> failure_;
    std::optional<Unwritten_File> skipped_;
};

} // namespace

Mix_Result Copy_Skin_Files(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                           const std::string &new_name)
{
    Mix_Result result;
    // Sources are found with their suffix in any letter case; the new files
    // are written with the suffixes as spelt.
    const auto top = [&](const char *suffix) { return Skin_Path_To_Read(directory, top_name, suffix); };
    const auto bottom = [&](const char *suffix) { return Skin_Path_To_Read(directory, bottom_name, suffix); };
    const auto made = [&](const char *suffix) { return Skin_Path(directory, new_name, suffix); };

    New_Pictures pictures;
    for (const auto &[source, suffix] :
         {std::pair{top(Suffix_Top), Suffix_Top}, std::pair{bottom(Suffix_Bottom), Suffix_Bottom},
          std::pair{bottom(Suffix_Third), Suffix_Third}}) {
        if (!pictures.Add(source, made(suffix), suffix, result)) {
            // Told as Check_Save would tell what now stands there.
            std::optional<Save_Refusal> refusal = Pictures_In_The_Way(directory, new_name, {suffix});
            return pictures.Refused(refusal ? std::move(*refusal)
                                            : Save_Refusal{Save_Refusal::Reason::Name_In_Use, made(suffix)});
        }
    }
    // A picture this mix did not write may since be another save's: the
    // name is then theirs.
    if (auto refusal = Pictures_In_The_Way(directory, new_name, pictures.Not_Placed()))
        return pictures.Refused(std::move(*refusal));
    Add_Copy(result, bottom(Suffix_Ini), made(Suffix_Ini));
    return result;
}

std::optional<Unwritten_File> Merge_Skin_Msk(const std::string &directory, const std::string &top_name,
                                             const std::string &bottom_name, const std::string &new_name)
{
    return Merge_Msk(Skin_Path_To_Read(directory, top_name, Suffix_Msk),
                     Skin_Path_To_Read(directory, bottom_name, Suffix_Msk),
                     Skin_Path(directory, new_name, Suffix_Msk));
}

Mix_Result Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                    const std::string &new_name)
{
    Mix_Result result = Copy_Skin_Files(directory, top_name, bottom_name, new_name);
    if (result.refusal)
        return result;
    if (auto failed = Merge_Skin_Msk(directory, top_name, bottom_name, new_name))
        result.unwritten.push_back(std::move(*failed));
    return result;
}

std::optional<Unwritten_File> Merge_Msk(const std::string &top_path, const std::string &bottom_path,
                                        const std::string &new_path)
{
    New_Msk made(new_path);
    // After a failure the new .msk stays as it was: the bottom lines have
    // nowhere to go.
    if (made.Take_Lines(top_path, Top_Tag, Pass_Start::Empty_First))
        made.Take_Lines(bottom_path, Bottom_Tag, Pass_Start::At_End);
    return made.Finish();
}

} // namespace skins
