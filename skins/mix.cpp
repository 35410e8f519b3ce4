#include "skins/mix.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "files/atomic_replace.h"
#include "files/byte_stream.h"
#include "files/read_ahead.h"
#include "files/regular_file.h"
#include "skins/msk_lines.h"
#include "skins/skin_files.h"

namespace skins {

namespace {

constexpr char Top_Tag = 'T';
constexpr char Bottom_Tag = 'B';

// Pass 1 writes the new .msk afresh, pass 2 appends to it.
enum class Pass_Start { Empty_First, At_End };

// Moves the new file's writing position where the pass starts.
int Prepare_Target(const files::Opened_File &target, Pass_Start start)
{
    const int fd = target.fd.Get();
    if (start == Pass_Start::Empty_First)
        return ::ftruncate(fd, 0) == 0 ? 0 : errno;
    return ::lseek(fd, 0, SEEK_END) >= 0 ? 0 : errno;
}

// The new .msk is written in place, and opened by the first pass that gets
// that far; the second pass writes through the same descriptor, so that the
// file is flushed to disk once, after both passes.
struct New_Msk {
    const std::string &path;
    files::Opened_File file;
};

// A pass that fails half-way keeps what it wrote.
std::optional<Unwritten_File> Run_Merge_Pass(const std::string &source_path, New_Msk &made, char tag,
                                             Pass_Start start)
{
    const files::Opened_File source = files::Open_Regular_File(source_path);
    if (!source.Opened())
        return Unwritten_File{made.path, source_path, source.error};
    if (!made.file.Opened())
        made.file = files::Open_Regular_File_For_Writing(made.path);
    if (!made.file.Opened())
        return Unwritten_File{made.path, made.path, made.file.error};
    // Writing into the file being read would empty it before it is read,
    // or feed the pass its own output without end.
    if (files::Same_File(source, made.file))
        return Unwritten_File{made.path, made.path, EINVAL};
    if (const int error = Prepare_Target(made.file, start))
        return Unwritten_File{made.path, made.path, error};

    const std::unique_ptr<files::Byte_Source> in = files::Source_For(source);
    // The pass writes at most what it reads.
    const std::unique_ptr<files::Byte_Sink> out = files::Sink_For(made.file.fd.Get(), source.status.st_size);
    if (Copy_Tagged_Lines(*in, *out, tag))
        return std::nullopt;
    if (in->Error() != 0)
        return Unwritten_File{made.path, source_path, in->Error()};
    return Unwritten_File{made.path, made.path, out->Error()};
}

// What the passes wrote only counts once it is on the disk.
std::optional<Unwritten_File> Close_Merged(New_Msk &made)
{
    if (!made.file.Opened())
        return std::nullopt;
    int error = files::Sync(made.file.fd);
    if (const int closed = made.file.fd.Close(); error == 0)
        error = closed;
    if (error != 0)
        return Unwritten_File{made.path, made.path, error};
    return std::nullopt;
}

// Replaces `target` by a whole copy of `source`, atomically: a copy that
// fails half-way leaves an existing target as it was.
std::optional<Unwritten_File> Replace_By_Copy(const std::string &source_path, const std::string &target_path)
{
    const files::Opened_File source = files::Open_Regular_File(source_path);
    if (!source.Opened())
        return Unwritten_File{target_path, source_path, source.error};
    files::Atomic_Replace target(target_path);
    if (!target.Started())
        return Unwritten_File{target_path, target_path, target.Error()};

    const std::unique_ptr<files::Byte_Source> in = files::Source_For(source);
    for (;;) {
        const std::string_view chunk = in->Next();
        if (in->Error() != 0)
            return Unwritten_File{target_path, source_path, in->Error()};
        if (chunk.empty() || !target.Write(chunk))
            break;
    }
    if (const int error = target.Commit())
        return Unwritten_File{target_path, target_path, error};
    return std::nullopt;
}

void Add_Copy(Mix_Result &result, const std::string &source, const std::string &target)
{
    if (auto failed = Replace_By_Copy(source, target))
        result.unwritten.push_back(std::move(*failed));
}

} // namespace

bool Skin_Existe(const std::string &directory, const std::string &new_name)
{
    if (!Is_Skin_Name(new_name))
        return false;
    for (const char *suffix : {Suffix_Top, Suffix_Bottom, Suffix_Third}) {
        if (files::Open_Regular_File(Skin_Path_To_Read(directory, new_name, suffix)).Opened())
            return true;
    }
    return false;
}

std::string Error_Text(int error)
{
    return std::strerror(error);
}

Mix_Result Mix_Skin(const std::string &directory, const std::string &top_name, const std::string &bottom_name,
                    const std::string &new_name, const std::function<void()> &yield)
{
    Mix_Result result;
    if (!Is_Skin_Name(new_name)) {
        for (const char *suffix : {Suffix_Top, Suffix_Bottom, Suffix_Third, Suffix_Ini, Suffix_Msk}) {
            const std::string path = Skin_Path(directory, new_name, suffix);
            result.unwritten.push_back({path, path, EINVAL});
        }
        return result;
    }
    // Sources are found with their suffix in any letter case; the new files
    // are written with the suffixes as spelt.
    const auto top = [&](const char *suffix) { return Skin_Path_To_Read(directory, top_name, suffix); };
    const auto bottom = [&](const char *suffix) { return Skin_Path_To_Read(directory, bottom_name, suffix); };
    const auto made = [&](const char *suffix) { return Skin_Path(directory, new_name, suffix); };

    Add_Copy(result, top(Suffix_Top), made(Suffix_Top));
    Add_Copy(result, bottom(Suffix_Bottom), made(Suffix_Bottom));
    Add_Copy(result, bottom(Suffix_Third), made(Suffix_Third));
    Add_Copy(result, bottom(Suffix_Ini), made(Suffix_Ini));
    if (yield)
        yield();
    for (Unwritten_File &file : Merge_Msk(top(Suffix_Msk), bottom(Suffix_Msk), made(Suffix_Msk)))
        result.unwritten.push_back(std::move(file));
    return result;
}

std::vector<Unwritten_File> Merge_Msk(const std::string &top_path, const std::string &bottom_path,
                                      const std::string &new_path)
{
    std::vector<Unwritten_File> unwritten;
    New_Msk made{new_path, {}};
    if (auto failed = Run_Merge_Pass(top_path, made, Top_Tag, Pass_Start::Empty_First))
        unwritten.push_back(std::move(*failed));
    if (auto failed = Run_Merge_Pass(bottom_path, made, Bottom_Tag, Pass_Start::At_End))
        unwritten.push_back(std::move(*failed));
    if (auto failed = Close_Merged(made))
        unwritten.push_back(std::move(*failed));
    return unwritten;
}

} // namespace skins
