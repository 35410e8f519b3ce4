#include "archives/zip_directory.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archives/entry_name.h"
#include "files/system_calls.h"

namespace archives {

namespace {

constexpr std::size_t Central_Header = 46;
constexpr std::size_t End_Record = 22;
constexpr std::size_t End_Search = 16 * 1024;
constexpr std::uint16_t Utf8_Flag = 1 << 11;

std::uint64_t Little(const char *p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

bool Signature(const char *p, const char *expected)
{
    return std::memcmp(p, expected, 4) == 0;
}

std::uint32_t Crc32(const std::string &bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The file read from a place on, through a buffer that holds at least
// what is asked for.
class File_Bytes
{
public:
    explicit File_Bytes(files::Fd fd) : fd_(fd) {}

    // A place past the end, where a damaged record may point, reads as the end.
    bool Go_To(std::uint64_t offset)
    {
        start_ = offset;
        buffer_.clear();
        used_ = 0;
        if (offset > static_cast<std::uint64_t>(std::max<std::int64_t>(size_, 0)))
            offset = static_cast<std::uint64_t>(std::max<std::int64_t>(size_, 0));
        return files::sys::Seek(fd_, static_cast<std::int64_t>(offset), SEEK_SET) >= 0 || Failed();
    }
    // The next `size` bytes, or nullptr at the end of the file (error 0) or
    // on a failure (error set).
    const char *Peek(std::size_t size)
    {
        while (buffer_.size() - used_ < size) {
            buffer_.erase(0, used_);
            start_ += used_;
            used_ = 0;
            const std::size_t had = buffer_.size();
            buffer_.resize(had + std::max<std::size_t>(size, 64 * 1024));
            const std::ptrdiff_t got = files::sys::Read(fd_, buffer_.data() + had, buffer_.size() - had);
            buffer_.resize(had + static_cast<std::size_t>(std::max<std::ptrdiff_t>(got, 0)));
            if (got <= 0) {
                if (got < 0)
                    Failed();
                return nullptr;
            }
        }
        return buffer_.data() + used_;
    }
    // The file's size; -1 on a failure (error set).
    std::int64_t Size()
    {
        size_ = files::sys::Seek(fd_, 0, SEEK_END);
        if (size_ < 0)
            Failed();
        return size_;
    }
    void Skip(std::size_t size) { used_ += size; }
    std::uint64_t Offset() const { return start_ + used_; }
    int Error() const { return error_; }

private:
    bool Failed()
    {
        error_ = errno;
        return false;
    }

    files::Fd fd_;
    std::string buffer_;
    std::size_t used_ = 0;
    std::uint64_t start_ = 0;
    std::int64_t size_ = 0;
    int error_ = 0;
};

struct Directory_Place {
    std::uint64_t start = 0;   // where to begin looking for its first record
    std::uint64_t offset = 0;  // where the end record says it is
    std::uint64_t entries = 0; // how many the end record counts (16 bits unless Zip64)
    bool zip64 = false;
    bool found = false;
};

// The end record's directory, checked as libarchive checks it before it
// takes a file for a zip; a valid Zip64 locator before it wins.
Directory_Place Place_From_End(File_Bytes &file, const char *record, std::uint64_t at, const char *locator)
{
    Directory_Place place;
    const std::uint64_t disk = Little(record + 4, 2), size = Little(record + 12, 4), offset = Little(record + 16, 4);
    if (disk != 0 || Little(record + 6, 2) != 0 || Little(record + 8, 2) != Little(record + 10, 2)
        || offset + size > at)
        return place;
    place = {at - size, offset, Little(record + 10, 2), false, true};
    if (locator == nullptr || !Signature(locator, "PK\6\7") || Little(locator + 4, 4) != 0
        || Little(locator + 16, 4) != 1 || !file.Go_To(Little(locator + 8, 8)))
        return place;
    const char *zip64 = file.Peek(56);
    if (zip64 != nullptr && Little(zip64 + 16, 4) == 0 && Little(zip64 + 20, 4) == 0
        && Little(zip64 + 24, 8) == Little(zip64 + 32, 8))
        place = {Little(zip64 + 48, 8), Little(zip64 + 48, 8), Little(zip64 + 32, 8), true, true};
    return place;
}

Directory_Place Find_Directory(File_Bytes &file)
{
    const std::int64_t size = file.Size();
    if (size <= 0)
        return {};
    const std::size_t tail = static_cast<std::size_t>(std::min<std::int64_t>(size, End_Search));
    const std::uint64_t tail_start = static_cast<std::uint64_t>(size) - tail;
    if (!file.Go_To(tail_start))
        return {};
    const char *bytes = file.Peek(tail);
    if (bytes == nullptr)
        return {};
    const std::string end(bytes, tail);
    for (std::size_t i = tail >= End_Record ? tail - End_Record : 0; i > 0; --i) {
        if (Signature(end.data() + i, "PK\5\6"))
            return Place_From_End(file, end.data() + i, tail_start + i, i >= 20 ? end.data() + i - 20 : nullptr);
    }
    return {};
}

// The Info-ZIP Unicode path field (0x7075) of an entry's extra fields, when
// it names the stored name it stands for; else "".
std::string Unicode_Path(const char *extra, std::size_t size, const std::string &stored)
{
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::size_t id = Little(extra + at, 2), length = Little(extra + at + 2, 2);
        if (at + 4 + length > size)
            break;
        const char *data = extra + at + 4;
        if (id == 0x7075 && length >= 5 && data[0] == 1 && Little(data + 1, 4) == Crc32(stored))
            return std::string(data + 5, length - 5);
        at += 4 + length;
    }
    return {};
}

// The local header's offset, from the Zip64 field (0x0001) when the
// 32-bit field is full: that field holds, in order, only the sizes and
// offset whose own fields are full.
std::uint64_t Local_Header(const char *header, const char *extra, std::size_t size)
{
    const std::uint64_t offset = Little(header + 42, 4);
    if (offset != 0xFFFFFFFFu)
        return offset;
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::size_t id = Little(extra + at, 2), length = Little(extra + at + 2, 2);
        if (at + 4 + length > size)
            break;
        if (id == 0x0001) {
            std::size_t skip = 0;
            skip += Little(header + 24, 4) == 0xFFFFFFFFu ? 8 : 0;
            skip += Little(header + 20, 4) == 0xFFFFFFFFu ? 8 : 0;
            if (skip + 8 <= length)
                return Little(extra + at + 4 + skip, 8);
        }
        at += 4 + length;
    }
    return offset;
}

// Made on MS-DOS (0), Windows NTFS (10) or VFAT (14): there "\" parts folders.
bool Made_On_Dos(const char *header)
{
    const auto system = static_cast<unsigned char>(header[5]);
    return system == 0 || system == 10 || system == 14;
}

Zip_Name Name_Of(const char *header, const char *variable)
{
    const std::size_t name_length = Little(header + 28, 2), extra_length = Little(header + 30, 2);
    Zip_Name entry;
    entry.raw.assign(variable, name_length);
    const std::string unicode = Unicode_Path(variable + name_length, extra_length, entry.raw);
    if (Little(header + 8, 2) & Utf8_Flag)
        entry.name = entry.raw;
    else if (!unicode.empty() && Is_Utf8(unicode))
        entry.name = unicode;
    else
        entry.name = Cp437_To_Utf8(entry.raw);
    if (Made_On_Dos(header)) {
        std::replace(entry.name.begin(), entry.name.end(), '\\', '/');
        std::replace(entry.raw.begin(), entry.raw.end(), '\\', '/');
    }
    entry.local_header = Local_Header(header, variable + name_length, extra_length);
    return entry;
}

// Looks forward from `start` for the first directory or end record, as
// libarchive does for archives with bytes put in front of them.
bool Find_First_Record(File_Bytes &file, std::uint64_t start)
{
    if (!file.Go_To(start))
        return false;
    for (const char *p; (p = file.Peek(4)) != nullptr; file.Skip(1)) {
        if (Signature(p, "PK\1\2") || Signature(p, "PK\5\6") || Signature(p, "PK\6\6"))
            return true;
    }
    return false;
}

Zip_Directory Damaged(const File_Bytes &file, const char *why)
{
    Zip_Directory directory;
    directory.error = file.Error();
    if (directory.error == 0)
        directory.damage = why;
    return directory;
}

} // namespace

Zip_Directory Read_Zip_Directory(files::Fd fd, std::size_t max_entries)
{
    File_Bytes file(fd);
    const Directory_Place place = Find_Directory(file);
    if (!place.found)
        return Damaged(file, "no end of the central directory");
    if (!Find_First_Record(file, place.start))
        return Damaged(file, "no central directory");
    const std::uint64_t correction = file.Offset() - place.offset;
    Zip_Directory directory;
    for (;;) {
        const char *p = file.Peek(4);
        if (p == nullptr)
            return Damaged(file, "truncated central directory");
        if (Signature(p, "PK\5\6") || Signature(p, "PK\6\6"))
            break;
        if (!Signature(p, "PK\1\2"))
            return Damaged(file, "invalid central directory signature");
        if (directory.entries.size() == max_entries) {
            directory.too_many = true;
            break;
        }
        const char *header = file.Peek(Central_Header);
        const std::size_t variable = header == nullptr
                                       ? 0
                                       : Little(header + 28, 2) + Little(header + 30, 2) + Little(header + 32, 2);
        header = header == nullptr ? nullptr : file.Peek(Central_Header + variable);
        if (header == nullptr)
            return Damaged(file, "truncated central directory");
        directory.entries.push_back(Name_Of(header, header + Central_Header));
        directory.entries.back().local_header += correction;
        file.Skip(Central_Header + variable);
    }
    // A directory that is not found where its end record says (libarchive
    // then reads what it finds further on, possibly nothing) is damaged; a
    // 16-bit count is taken as it wraps past 65535 entries.
    const std::uint64_t walked = directory.entries.size();
    if (!directory.too_many && (place.zip64 ? walked != place.entries : (walked & 0xFFFF) != place.entries))
        return Damaged(file, "the central directory holds other entries than its end record counts");
    std::stable_sort(directory.entries.begin(), directory.entries.end(),
                     [](const Zip_Name &a, const Zip_Name &b) { return a.local_header < b.local_header; });
    const auto shared = std::adjacent_find(directory.entries.begin(), directory.entries.end(),
                                           [](const Zip_Name &a, const Zip_Name &b) {
                                               return a.local_header == b.local_header;
                                           });
    if (shared != directory.entries.end())
        return Damaged(file, "two entries of the central directory share one local header");
    return directory;
}

} // namespace archives
