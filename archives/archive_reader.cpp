#include "archives/archive_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <utility>

#include <archive.h>
#include <archive_entry.h>

#include "archives/archive_source.h"
#include "archives/entry_name.h"
#include "archives/entry_path.h"
#include "archives/zip_directory.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

namespace archives {

namespace {

using Archive_Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Only these formats, registered one by one so that every system reads the
// same ones: zip (through its directory, so seeking), tar in all its
// dialects, and gzip around it. A zip's names are taken as stored (compat-2x:
// no conversion from a guessed character set), since this reader takes them
// from the directory; a tar's are read as UTF-8, as pax names always are, so
// that each system holds them alike and a name that is not UTF-8 is told.
Archive_Reader New_Reader()
{
    Archive_Reader reader(archive_read_new(), &archive_read_free);
    if (reader == nullptr)
        return reader;
    if (archive_read_support_filter_gzip(reader.get()) != ARCHIVE_OK
        || archive_read_support_format_tar(reader.get()) != ARCHIVE_OK
        || archive_read_support_format_zip_seekable(reader.get()) != ARCHIVE_OK
        || archive_read_set_options(reader.get(), "zip:compat-2x,tar:hdrcharset=UTF-8") != ARCHIVE_OK)
        reader.reset();
    return reader;
}

bool Starts_With(const char *text, const char *start)
{
    return text != nullptr && std::strncmp(text, start, std::strlen(start)) == 0;
}

Refusal Refused(Refusal_Kind kind, std::string entry = {}, int error = 0, std::string detail = {})
{
    return Refusal{kind, std::move(entry), error, std::move(detail)};
}

// A file that no registered format takes, but which begins as a zip or a
// gzip stream does, is one of them damaged.
bool Looks_Like_An_Archive(const std::string &first_bytes)
{
    return first_bytes.compare(0, 2, "PK") == 0 || first_bytes.compare(0, 2, "\x1f\x8b") == 0;
}

bool Is_Zip(archive *reader)
{
    return (archive_format(reader) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
}

// What the names of both readers hold in common: "\" and "/" alike, since
// libarchive makes one the other in more zips than those made on DOS.
std::string Slashed(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool Ascii(const std::string &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; });
}

class Reading
{
public:
    Reading(Entry_Sink &sink, const Limits &limits, const std::function<bool()> &cancelled)
        : sink_(sink), limits_(limits), cancelled_(cancelled)
    {
    }

    std::optional<Refusal> Read(const std::string &path);

private:
    std::optional<Refusal> Read_Entries(Archive_Source &source);
    std::optional<Refusal> Failure(Archive_Source &source, const std::string &entry) const;
    std::optional<Refusal> Warned(archive_entry *entry) const;
    std::optional<Refusal> Name_Of(archive_entry *entry, std::string &name);
    std::optional<Refusal> Check_Entry(archive_entry *entry, const std::string &stored, std::string &name);
    std::optional<Refusal> Copy_Data(Archive_Source &source, const std::string &name);
    std::optional<Refusal> Take(const void *data, std::size_t size, const std::string &name);
    bool Cancelled() const { return cancelled_ && cancelled_(); }

    Entry_Sink &sink_;
    const Limits &limits_;
    const std::function<bool()> &cancelled_;
    Archive_Reader reader_{nullptr, &archive_read_free};
    Zip_Directory zip_;
    std::size_t entries_ = 0;
    std::unordered_set<std::string> names_;
    std::uint64_t total_bytes_ = 0;
    // The entry being read: its bytes so far, whether the sink takes them,
    // and how much of the file had been read when it began.
    std::uint64_t entry_bytes_ = 0;
    bool taken_ = false;
    std::int64_t entry_start_ = 0;
};

std::optional<Refusal> Reading::Read(const std::string &path)
{
    const Utf8_Names utf8_names;
    const files::Opened_File file = files::Open_Regular_File_Not_Followed(path);
    if (!file.Opened())
        return Refused(Refusal_Kind::Read_Failed, {}, file.error);
    // The zip directory is read first, whatever the file: reading it later
    // would move the file under libarchive.
    zip_ = Read_Zip_Directory(file.fd.Get(), limits_.entries);
    if (zip_.error != 0)
        return Refused(Refusal_Kind::Read_Failed, {}, zip_.error);
    if (files::sys::Seek(file.fd.Get(), 0, SEEK_SET) < 0)
        return Refused(Refusal_Kind::Read_Failed, {}, errno);
    reader_ = New_Reader();
    if (reader_ == nullptr)
        return Refused(Refusal_Kind::Read_Failed, {}, ENOMEM);
    Archive_Source source(file.fd.Get());
    if (source.Open(reader_.get()) != ARCHIVE_OK) {
        if (source.Error() != 0)
            return Refused(Refusal_Kind::Read_Failed, {}, source.Error());
        if (!Looks_Like_An_Archive(source.First_Bytes()))
            return Refused(Refusal_Kind::Not_An_Archive);
        return Failure(source, {});
    }
    return Read_Entries(source);
}

std::optional<Refusal> Reading::Read_Entries(Archive_Source &source)
{
    for (;;) {
        if (Cancelled())
            return Refused(Refusal_Kind::Cancelled);
        archive_entry *entry = nullptr;
        const int status = archive_read_next_header(reader_.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (source.Error() != 0 || status < ARCHIVE_WARN)
            return Failure(source, {});
        if (status == ARCHIVE_WARN) {
            if (auto refusal = Warned(entry))
                return refusal;
        }
        if (++entries_ > limits_.entries || (Is_Zip(reader_.get()) && zip_.too_many))
            return Refused(Refusal_Kind::Too_Many_Entries);
        std::string name;
        if (auto refusal = Name_Of(entry, name))
            return refusal;
        std::string checked;
        if (auto refusal = Check_Entry(entry, name, checked))
            return refusal;
        if (archive_entry_filetype(entry) == AE_IFDIR)
            continue;
        if (auto refusal = Copy_Data(source, checked))
            return refusal;
    }
    if (Is_Zip(reader_.get()) && !zip_.damage.empty())
        return Refused(Refusal_Kind::Damaged, {}, 0, zip_.damage);
    if (Is_Zip(reader_.get()) && entries_ != zip_.entries.size())
        return Refused(Refusal_Kind::Damaged, {}, 0, "the central directory lists entries that were not read");
    return std::nullopt;
}

// The library's failure, or the system's when a read failed under it.
std::optional<Refusal> Reading::Failure(Archive_Source &source, const std::string &entry) const
{
    if (source.Error() != 0)
        return Refused(Refusal_Kind::Read_Failed, entry, source.Error());
    const char *words = archive_error_string(reader_.get());
    return Refused(Refusal_Kind::Damaged, entry, 0, words != nullptr ? words : "unreadable archive");
}

// What a header's warning means. A zip's are about names that do not fit
// the locale, which this reader takes from the directory instead. A tar's
// name or link that is not UTF-8 is refused for its name; any other warning
// (an owner's name that is not UTF-8 among them: a later warning hides an
// earlier one) refuses the archive as damaged.
std::optional<Refusal> Reading::Warned(archive_entry *entry) const
{
    if (Is_Zip(reader_.get()))
        return std::nullopt;
    const char *words = archive_error_string(reader_.get());
    if (Starts_With(words, "Pathname") || Starts_With(words, "Linkname")) {
        const char *name = archive_entry_pathname(entry);
        return Refused(Refusal_Kind::Unsafe_Name, name != nullptr ? name : "", 0, "not UTF-8");
    }
    return Refused(Refusal_Kind::Damaged, {}, 0, words != nullptr ? words : "unreadable archive");
}

// A zip entry's name is its directory's, once libarchive's own is seen to
// be the same entry's; a tar entry's is libarchive's.
std::optional<Refusal> Reading::Name_Of(archive_entry *entry, std::string &name)
{
    if (!Is_Zip(reader_.get())) {
        if (!Entry_Path(entry, name))
            return Refused(Refusal_Kind::Damaged, {}, 0, "an entry without a name");
        return std::nullopt;
    }
    if (!zip_.damage.empty())
        return Refused(Refusal_Kind::Damaged, {}, 0, zip_.damage);
    if (entries_ > zip_.entries.size())
        return Refused(Refusal_Kind::Damaged, {}, 0, "an entry outside the central directory");
    const Zip_Name &listed = zip_.entries[entries_ - 1];
    const char *own = archive_entry_pathname(entry);
    if (Ascii(listed.raw) && (own == nullptr || Slashed(own) != Slashed(listed.raw)))
        return Refused(Refusal_Kind::Damaged, listed.name, 0, "the entry's local name differs from its listed one");
    name = listed.name;
    return std::nullopt;
}

// The checks every entry passes, in the order a user would read the
// reasons: its name, its kind, its encryption, its uniqueness.
std::optional<Refusal> Reading::Check_Entry(archive_entry *entry, const std::string &stored, std::string &name)
{
    const Checked_Name checked = Check_Entry_Name(stored);
    const unsigned kind = archive_entry_filetype(entry);
    const bool directory = kind == AE_IFDIR;
    if (checked.fault != Name_Fault::None && !(directory && checked.fault == Name_Fault::Empty))
        return Refused(Refusal_Kind::Unsafe_Name, stored);
    if (archive_entry_hardlink(entry) != nullptr || kind == AE_IFLNK)
        return Refused(Refusal_Kind::Link, stored);
    if (!directory && kind != AE_IFREG)
        return Refused(Refusal_Kind::Special_File, stored);
    if (archive_entry_is_encrypted(entry))
        return Refused(Refusal_Kind::Encrypted, stored);
    if (!checked.name.empty() && !names_.insert(checked.name).second)
        return Refused(Refusal_Kind::Duplicate_Name, stored);
    name = checked.name;
    return std::nullopt;
}

std::optional<Refusal> Reading::Copy_Data(Archive_Source &source, const std::string &name)
{
    static const char zeros[Archive_Source::Read_Size] = {};
    taken_ = sink_.Begin(name);
    entry_bytes_ = 0;
    entry_start_ = archive_filter_bytes(reader_.get(), -1);
    for (;;) {
        if (Cancelled())
            return Refused(Refusal_Kind::Cancelled, name);
        const void *block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        const int status = archive_read_data_block(reader_.get(), &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            break;
        if (source.Error() != 0 || status != ARCHIVE_OK)
            return Failure(source, name);
        if (offset < 0 || static_cast<std::uint64_t>(offset) < entry_bytes_)
            return Refused(Refusal_Kind::Damaged, name, 0, "the entry's blocks overlap");
        // A sparse tar entry's holes are zeros.
        while (entry_bytes_ < static_cast<std::uint64_t>(offset)) {
            const std::uint64_t hole = static_cast<std::uint64_t>(offset) - entry_bytes_;
            if (auto refusal = Take(zeros, static_cast<std::size_t>(std::min<std::uint64_t>(hole, sizeof zeros)),
                                    name))
                return refusal;
        }
        if (auto refusal = Take(block, size, name))
            return refusal;
    }
    if (taken_) {
        if (const int error = sink_.End())
            return Refused(Refusal_Kind::Sink_Failed, name, error);
    }
    return std::nullopt;
}

// Counts the bytes against the limits, then hands them on.
std::optional<Refusal> Reading::Take(const void *data, std::size_t size, const std::string &name)
{
    entry_bytes_ += size;
    total_bytes_ += size;
    const std::int64_t read = archive_filter_bytes(reader_.get(), -1);
    const auto compressed_bytes = [](std::int64_t bytes) {
        return static_cast<std::uint64_t>(std::max<std::int64_t>(bytes, 0)) + Archive_Source::Read_Size;
    };
    if (entry_bytes_ > limits_.entry_bytes)
        return Refused(Refusal_Kind::Entry_Too_Large, name);
    if (total_bytes_ > limits_.total_bytes)
        return Refused(Refusal_Kind::Too_Large, name);
    if (limits_.ratio != 0
        && (entry_bytes_ / limits_.ratio > compressed_bytes(read - entry_start_)
            || total_bytes_ / limits_.ratio > compressed_bytes(read)))
        return Refused(Refusal_Kind::Ratio, name);
    if (taken_ && size > 0) {
        if (const int error = sink_.Write(data, size))
            return Refused(Refusal_Kind::Sink_Failed, name, error);
    }
    return std::nullopt;
}

} // namespace

std::optional<Refusal> Read_Archive(const std::string &path, Entry_Sink &sink, const Limits &limits,
                                    const std::function<bool()> &cancelled)
{
    return Reading(sink, limits, cancelled).Read(path);
}

} // namespace archives
