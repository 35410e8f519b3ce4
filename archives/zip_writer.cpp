/*
 * Checks a list of members, then writes them one after another as a zip through libarchive. Bytes
 * go from each source file into libarchive, and from there through a write callback into an
 * Atomic_Replace, which is committed only after the archive has been closed without error. The
 * first step that fails ends the run, and its errno and path travel back as a Failure; error 0
 * means success.
 */
#include "archives/zip_writer.h"

#include <cerrno>
#include <memory>
#include <set>

#include <archive.h>
#include <archive_entry.h>

#include "archives/entry_name.h"
#include "archives/entry_path.h"
#include "files/atomic_replace.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

namespace archives {

namespace {

using Archive_Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

constexpr std::size_t Copy_Size = 64 * 1024;

// A name a zip holds as it is, and every system's file manager shows as one
// file: UTF-8, one part, nothing a reader would refuse.
bool Holdable(const std::string &name)
{
    // Comparing with checked.name refuses a name the check accepts only in a changed form, so what
    // is stored is exactly what the caller gave.
    const Checked_Name checked = Check_Entry_Name(name);
    return checked.fault == Name_Fault::None && checked.name == name && name.find('/') == std::string::npos;
}

// The writer's step that failed, and on which file.
struct Failure {
    int error = 0;
    std::string path;
};

class Zip_Writing
{
public:
    explicit Zip_Writing(const std::string &archive_path)
        : archive_path_(archive_path), out_(archive_path, files::If_Taken::Refuse)
    {
    }

    Failure Write(const std::vector<Zip_Member> &members);

private:
    bool Open();
    bool Add(const Zip_Member &member);
    bool Copy(const Zip_Member &member, const files::Opened_File &source);
    bool Fail(int error, const std::string &path)
    {
        if (failure_.error == 0)
            failure_ = {error, path};
        return false;
    }
    // libarchive's own failure, or the file's when writing it failed.
    bool Library_Failed(const std::string &path)
    {
        // The callback can only tell libarchive -1, so the output's own error is looked at first;
        // it holds the real cause.
        if (out_.Error() != 0)
            return Fail(out_.Error(), archive_path_);
        // libarchive's number can be zero or negative when no system call failed; EIO stands in,
        // since 0 would read as success.
        const int error = archive_errno(writer_.get());
        return Fail(error > 0 ? error : EIO, path);
    }

    // A reference, so the caller's string must outlive this object.
    const std::string &archive_path_;
    files::Atomic_Replace out_;
    // Declared after out_ and so destroyed before it: freeing an unclosed archive may still call
    // the write callback, which uses out_.
    Archive_Writer writer_{archive_write_new(), &archive_write_free};
    Failure failure_;
};

Failure Zip_Writing::Write(const std::vector<Zip_Member> &members)
{
    if (!Open())
        return failure_;
    for (const Zip_Member &member : members) {
        if (!Add(member))
            return failure_;
    }
    // Closing writes the central directory through the callback, so it must come before Commit, or
    // the file put in place would lack it.
    if (archive_write_close(writer_.get()) != ARCHIVE_OK) {
        Library_Failed(archive_path_);
        return failure_;
    }
    if (const int error = out_.Commit())
        Fail(error, archive_path_);
    return failure_;
}

// Deflated entries, names in UTF-8 with the flag where they need it, and
// no padding after the archive's last byte.
bool Zip_Writing::Open()
{
    if (!out_.Started())
        return Fail(out_.Commit(), archive_path_);
    archive *writer = writer_.get();
    if (writer == nullptr)
        return Fail(ENOMEM, archive_path_);
    if (archive_write_set_format_zip(writer) != ARCHIVE_OK
        || archive_write_set_options(writer, "zip:compression=deflate,zip:hdrcharset=UTF-8") != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(writer, 1) != ARCHIVE_OK)
        return Library_Failed(archive_path_);
    const auto write = [](archive *, void *out, const void *data, std::size_t size) -> la_ssize_t {
        return static_cast<files::Atomic_Replace *>(out)->Write(static_cast<const char *>(data), size)
                 ? static_cast<la_ssize_t>(size)
                 : -1;
    };
    // No open or close callback is given: closing the archive leaves out_ open for Write to
    // commit.
    if (archive_write_open(writer, &out_, nullptr, write, nullptr) != ARCHIVE_OK)
        return Library_Failed(archive_path_);
    return true;
}

bool Zip_Writing::Add(const Zip_Member &member)
{
    const files::Opened_File source = files::Open_Regular_File(member.source_path);
    if (!source.Opened())
        return Fail(source.error, member.source_path);
    Entry entry(archive_entry_new(), &archive_entry_free);
    if (entry == nullptr)
        return Fail(ENOMEM, member.source_path);
    if (const int error = Set_Entry_Path(entry.get(), member.name))
        return Fail(error, member.source_path);
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(source.status.size));
    // Nanoseconds split into seconds and the rest: 1700000000123456789 gives 1700000000 and
    // 123456789.
    archive_entry_set_mtime(entry.get(), static_cast<time_t>(source.status.modified_ns / 1000000000),
                            static_cast<long>(source.status.modified_ns % 1000000000));
    // Even a warning counts as failure here, as anything but ARCHIVE_OK stops the run.
    if (archive_write_header(writer_.get(), entry.get()) != ARCHIVE_OK)
        return Library_Failed(member.source_path);
    return Copy(member, source);
}

// The source's bytes, exactly as many as it had when opened: a file that
// grows or shrinks meanwhile would not match its entry's header.
bool Zip_Writing::Copy(const Zip_Member &member, const files::Opened_File &source)
{
    std::unique_ptr<char[]> buffer(new char[Copy_Size]);
    std::uint64_t copied = 0;
    for (;;) {
        const std::ptrdiff_t got = files::sys::Read(source.fd.Get(), buffer.get(), Copy_Size);
        if (got < 0)
            return Fail(errno, member.source_path);
        if (got == 0)
            break;
        copied += static_cast<std::uint64_t>(got);
        // With a size of 100000, reads of 65536 and 34464 match it. Had the file grown to 150000,
        // the second read would bring the count to 131072, and the loop ends before that block is
        // written; the check below then gives EIO.
        if (copied > source.status.size)
            break;
        if (archive_write_data(writer_.get(), buffer.get(), static_cast<std::size_t>(got)) != got)
            return Library_Failed(member.source_path);
    }
    if (copied != source.status.size)
        return Fail(EIO, member.source_path);
    return true;
}

// Every name checked before anything is written.
Failure Check_Members(const std::vector<Zip_Member> &members)
{
    std::set<std::string> names;
    for (const Zip_Member &member : members) {
        if (!Holdable(member.name))
            return {EILSEQ, member.source_path};
        // insert reports false for a name already in the set, so the later of two equal names is
        // the one reported.
        if (!names.insert(member.name).second)
            return {EEXIST, member.source_path};
    }
    return {};
}

} // namespace

int Write_Zip(const std::string &archive_path, const std::vector<Zip_Member> &members, std::string *failed_path)
{
    const Utf8_Names utf8_names;
    Failure failure = Check_Members(members);
    // The temporary writer is destroyed at the end of this statement, while utf8_names still
    // lives.
    if (failure.error == 0)
        failure = Zip_Writing(archive_path).Write(members);
    if (failure.error != 0 && failed_path != nullptr)
        *failed_path = failure.path;
    return failure.error;
}

} // namespace archives
