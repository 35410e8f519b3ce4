#pragma once
// Archives for the archive suites, made in the suites themselves: through
// libarchive's writer for the well-formed ones, byte by byte for the zips
// that no writer would make (names with NUL or backslashes, flags that lie,
// entries that share their data).
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

#include "archives/archive_reader.h"

namespace archive_suites {

enum class Format { Zip, Zip_Stored, Zip64, Ustar, Pax, Gnu_Tar, Tar_Gz };

struct Member {
    std::string name;
    std::string bytes;
    unsigned type = AE_IFREG;
    std::string link; // a symbolic link's target, or a hard link's
    bool hard_link = false;
};

inline Member File(std::string name, std::string bytes)
{
    return {std::move(name), std::move(bytes), AE_IFREG, {}, false};
}
inline Member Folder(std::string name)
{
    return {std::move(name), {}, AE_IFDIR, {}, false};
}
inline Member Symbolic_Link(std::string name, std::string target)
{
    return {std::move(name), {}, AE_IFLNK, std::move(target), false};
}
inline Member Hard_Link(std::string name, std::string target)
{
    return {std::move(name), {}, AE_IFREG, std::move(target), true};
}
// A device, FIFO or socket: `type` is its AE_IF... kind.
inline Member Special(std::string name, unsigned type)
{
    return {std::move(name), {}, type, {}, false};
}

// The archive's bytes, as libarchive writes the format.
inline std::string Make_Archive(Format format, const std::vector<Member> &members)
{
    std::string bytes;
    archive *writer = archive_write_new();
    switch (format) {
    case Format::Zip:
        archive_write_set_format_zip(writer);
        break;
    case Format::Zip_Stored:
        archive_write_set_format_zip(writer);
        archive_write_set_options(writer, "zip:compression=store");
        break;
    case Format::Zip64:
        archive_write_set_format_zip(writer);
        archive_write_set_options(writer, "zip:zip64");
        break;
    case Format::Ustar:
        archive_write_set_format_ustar(writer);
        break;
    case Format::Pax:
        archive_write_set_format_pax(writer);
        break;
    case Format::Gnu_Tar:
        archive_write_set_format_gnutar(writer);
        break;
    case Format::Tar_Gz:
        archive_write_set_format_pax_restricted(writer);
        archive_write_add_filter_gzip(writer);
        break;
    }
    archive_write_set_bytes_in_last_block(writer, 1);
    const auto write = [](archive *, void *out, const void *data, std::size_t size) -> la_ssize_t {
        static_cast<std::string *>(out)->append(static_cast<const char *>(data), size);
        return static_cast<la_ssize_t>(size);
    };
    archive_write_open(writer, &bytes, nullptr, write, nullptr);
    for (const Member &member : members) {
        archive_entry *entry = archive_entry_new();
        archive_entry_copy_pathname(entry, member.name.c_str());
        archive_entry_set_filetype(entry, member.type);
        archive_entry_set_perm(entry, 0644);
        if (member.hard_link)
            archive_entry_copy_hardlink(entry, member.link.c_str());
        else if (member.type == AE_IFLNK)
            archive_entry_copy_symlink(entry, member.link.c_str());
        archive_entry_set_size(entry, member.type == AE_IFREG && !member.hard_link
                                          ? static_cast<la_int64_t>(member.bytes.size())
                                          : 0);
        archive_write_header(writer, entry);
        if (member.type == AE_IFREG && !member.hard_link)
            archive_write_data(writer, member.bytes.data(), member.bytes.size());
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    return bytes;
}

inline std::uint32_t Crc32(const std::string &bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void Put(std::string &bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One entry of a zip made byte by byte: stored, its name's bytes as given.
struct Raw_Entry {
    std::string name;
    std::string bytes;
    std::uint16_t flags = 0;           // 1: encrypted, 1 << 11: UTF-8 name
    std::uint8_t made_on = 3;          // the system of "version made by": 3 Unix, 0 DOS
    std::uint32_t unix_mode = 0100644; // the external attributes' upper half
    std::string extra;                 // extra fields, in both headers
};

inline std::string Extra_Field(std::uint16_t id, const std::string &data)
{
    std::string field;
    Put(field, id, 2);
    Put(field, data.size(), 2);
    return field + data;
}

// An Info-ZIP Unicode path field for an entry stored under `stored`.
inline std::string Unicode_Path_Field(const std::string &stored, const std::string &utf8)
{
    std::string data(1, '\1');
    Put(data, Crc32(stored), 4);
    return Extra_Field(0x7075, data + utf8);
}

inline std::string Local_Header(const Raw_Entry &entry)
{
    std::string header = "PK\3\4";
    Put(header, 20, 2);
    Put(header, entry.flags, 2);
    Put(header, 0, 2); // stored
    Put(header, 0, 4); // time and date
    Put(header, Crc32(entry.bytes), 4);
    Put(header, entry.bytes.size(), 4);
    Put(header, entry.bytes.size(), 4);
    Put(header, entry.name.size(), 2);
    Put(header, entry.extra.size(), 2);
    return header + entry.name + entry.extra;
}

inline std::string Central_Header(const Raw_Entry &entry, std::uint64_t local_offset)
{
    std::string header = "PK\1\2";
    Put(header, 20 | (entry.made_on << 8), 2);
    Put(header, 20, 2);
    Put(header, entry.flags, 2);
    Put(header, 0, 2);
    Put(header, 0, 4);
    Put(header, Crc32(entry.bytes), 4);
    Put(header, entry.bytes.size(), 4);
    Put(header, entry.bytes.size(), 4);
    Put(header, entry.name.size(), 2);
    Put(header, entry.extra.size(), 2);
    Put(header, 0, 2); // comment
    Put(header, 0, 2); // disk
    Put(header, 0, 2); // internal attributes
    Put(header, std::uint64_t{entry.unix_mode} << 16, 4);
    Put(header, local_offset, 4);
    return header + entry.name + entry.extra;
}

inline std::string End_Record(std::size_t entries, std::uint64_t directory_size, std::uint64_t directory_offset)
{
    std::string end = "PK\5\6";
    Put(end, 0, 2);
    Put(end, 0, 2);
    Put(end, entries, 2);
    Put(end, entries, 2);
    Put(end, directory_size, 4);
    Put(end, directory_offset, 4);
    Put(end, 0, 2);
    return end;
}

// A zip of stored entries, each with its own data.
inline std::string Raw_Zip(const std::vector<Raw_Entry> &entries)
{
    std::string zip;
    std::vector<std::uint64_t> offsets;
    for (const Raw_Entry &entry : entries) {
        offsets.push_back(zip.size());
        zip += Local_Header(entry) + entry.bytes;
    }
    const std::uint64_t directory_offset = zip.size();
    for (std::size_t i = 0; i < entries.size(); ++i)
        zip += Central_Header(entries[i], offsets[i]);
    return zip + End_Record(entries.size(), zip.size() - directory_offset, directory_offset);
}

// One entry of a tar made byte by byte, with its name's bytes as given, so
// that every system writes the same bytes; with a pax path record when
// `pax_path` is given.
struct Raw_Tar_Entry {
    std::string name;
    std::string bytes;
    std::string pax_path;
};

inline std::string Tar_Header(const std::string &name, std::size_t size, char type)
{
    std::string header(512, '\0');
    const auto field = [&](std::size_t at, std::size_t width, const std::string &text) {
        header.replace(at, std::min(text.size(), width), text.substr(0, width));
    };
    const auto octal = [](std::uint64_t value, int digits) {
        std::string text(static_cast<std::size_t>(digits), '0');
        for (int i = digits - 1; i >= 0 && value != 0; --i, value >>= 3)
            text[static_cast<std::size_t>(i)] = static_cast<char>('0' + (value & 7));
        return text;
    };
    field(0, 100, name);
    field(100, 8, octal(0644, 7));
    field(108, 8, octal(0, 7));
    field(116, 8, octal(0, 7));
    field(124, 12, octal(size, 11));
    field(136, 12, octal(0, 11));
    field(148, 8, std::string(8, ' '));
    header[156] = type;
    field(257, 8,
          std::string("ustar\0"
                      "00",
                      8));
    unsigned sum = 0;
    for (const char c : header)
        sum += static_cast<unsigned char>(c);
    field(148, 8, octal(sum, 6) + std::string("\0 ", 2));
    return header;
}

inline std::string Tar_Padded(const std::string &bytes)
{
    return bytes + std::string((512 - bytes.size() % 512) % 512, '\0');
}

inline std::string Raw_Tar(const std::vector<Raw_Tar_Entry> &entries)
{
    std::string tar;
    for (const Raw_Tar_Entry &entry : entries) {
        if (!entry.pax_path.empty()) {
            // A record's length counts its own digits.
            const std::string rest = " path=" + entry.pax_path + "\n";
            std::size_t length = rest.size() + 1;
            while (std::to_string(length).size() + rest.size() != length)
                ++length;
            const std::string record = std::to_string(length) + rest;
            tar += Tar_Header("PaxHeader/entry", record.size(), 'x') + Tar_Padded(record);
        }
        tar += Tar_Header(entry.name, entry.bytes.size(), '0') + Tar_Padded(entry.bytes);
    }
    return tar + std::string(1024, '\0');
}

// What a reader handed on: each file taken with its bytes, in order.
struct Recording_Sink : archives::Entry_Sink {
    std::vector<std::string> begun;
    std::map<std::string, std::string> files;
    std::vector<std::string> ended;
    std::string current;
    bool take = true;
    int write_error = 0; // a Write gives it once the file has this many bytes or more
    std::size_t fail_after = 0;

    bool Begin(const std::string &name) override
    {
        begun.push_back(name);
        current = name;
        if (take)
            files[name];
        return take;
    }
    int Write(const void *data, std::size_t size) override
    {
        std::string &bytes = files[current];
        bytes.append(static_cast<const char *>(data), size);
        return write_error != 0 && bytes.size() >= fail_after ? write_error : 0;
    }
    int End() override
    {
        ended.push_back(current);
        return 0;
    }
};

} // namespace archive_suites
