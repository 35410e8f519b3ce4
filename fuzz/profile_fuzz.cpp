// Writes one key into a fuzzed INI file and checks what the profile layer
// promises: reading never fails on any bytes; a refused name or value leaves
// the file byte for byte; a stored value reads back (without its surrounding
// blanks and one pair of enclosing double quotes); and every other line of
// the old file stays, in order, beside the one replaced key line or the one
// added key line (after a new section header when the section was missing).
// Then writes the settings (the value as directory, the key as language) in
// one pass and checks that the file comes out byte for byte as from two
// single-key writes, and reads back as what was stored.
//
// Input layout:
//   bytes 0-2  lengths of the section name, the key name and the value
//   then       the section name, the key name and the value
//   the rest   the old content of the file

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "settings/profile.h"
#include "settings/settings.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace {

void Write(const std::string &path, const std::string &bytes)
{
    fuzz::Require(test_support::Write_File(path, bytes), "cannot write a file of the input");
}

constexpr const char *Default_Value = "\x01(default)";
constexpr const char *Byte_Order_Mark = "\xEF\xBB\xBF";

struct Profile_Input {
    std::string section, key, value, old_content;
};

Profile_Input Parse(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input_Reader input(data, size);
    const std::size_t section_length = input.Byte(), key_length = input.Byte(), value_length = input.Byte();
    Profile_Input parsed;
    parsed.section = input.Bytes(section_length);
    parsed.key = input.Bytes(key_length);
    parsed.value = input.Bytes(value_length);
    parsed.old_content = input.Rest();
    return parsed;
}

std::string Trim(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Same_Name(const std::string &a, const std::string &b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Unquoted(const std::string &text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

bool Has_Line_End(const std::string &text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// What can be written as "Key=Value" under "[Section]" and read back the same.
bool Storable(const Profile_Input &input)
{
    const std::string section = Trim(input.section), key = Trim(input.key);
    return !key.empty() && key.front() != '[' && key.find('=') == std::string::npos
        && section.find(']') == std::string::npos && !Has_Line_End(section) && !Has_Line_End(key)
        && !Has_Line_End(input.value);
}

struct Line {
    std::string text, end;
};

// LF, CR LF and a lone CR each end a line; the last line may have no end.
std::vector<Line> Split_Lines(const std::string &bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t stop = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        std::size_t next = stop;
        if (next < bytes.size() && bytes[next++] == '\r' && next < bytes.size() && bytes[next] == '\n')
            ++next;
        lines.push_back({bytes.substr(start, stop - start), bytes.substr(stop, next - stop)});
        start = next;
    }
    return lines;
}

bool Starts_With_Mark(const std::string &bytes)
{
    return bytes.compare(0, 3, Byte_Order_Mark) == 0;
}

std::vector<Line> Lines_Without_Mark(const std::string &bytes)
{
    return Split_Lines(Starts_With_Mark(bytes) ? bytes.substr(3) : bytes);
}

// A kept line is unchanged, except that a last line without an end may have
// gained one when something was added after it.
bool Kept(const Line &old_line, const Line &new_line)
{
    return old_line.text == new_line.text && (old_line.end == new_line.end || old_line.end.empty());
}

bool Is_Line_Of_Key(const std::string &text, const std::string &key)
{
    const std::string trimmed = Trim(text);
    const std::size_t equals = trimmed.find('=');
    return !trimmed.empty() && trimmed.front() != '[' && equals != std::string::npos
        && Same_Name(Trim(trimmed.substr(0, equals)), key);
}

bool Texts_Are(const std::vector<Line> &lines, std::size_t from, std::size_t to,
               const std::vector<std::string> &texts)
{
    if (to - from != texts.size())
        return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (lines[from + i].text != texts[i])
            return false;
    }
    return true;
}

void Check_Only_The_Key_Line_Changed(const Profile_Input &input, const std::string &new_content)
{
    fuzz::Require(Starts_With_Mark(input.old_content) == Starts_With_Mark(new_content),
                  "the byte order mark was added or lost");
    const std::vector<Line> old_lines = Lines_Without_Mark(input.old_content);
    const std::vector<Line> new_lines = Lines_Without_Mark(new_content);

    std::size_t prefix = 0;
    while (prefix < old_lines.size() && prefix < new_lines.size() && Kept(old_lines[prefix], new_lines[prefix]))
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < old_lines.size() - prefix && suffix < new_lines.size() - prefix
           && Kept(old_lines[old_lines.size() - 1 - suffix], new_lines[new_lines.size() - 1 - suffix]))
        ++suffix;
    const std::size_t old_end = old_lines.size() - suffix, new_end = new_lines.size() - suffix;
    const std::size_t old_changed = old_end - prefix;

    const std::string key = Trim(input.key);
    const std::string key_line = key + "=" + input.value;
    const std::string header = "[" + Trim(input.section) + "]";
    const bool unchanged = old_changed == 0 && new_end == prefix;
    const bool replaced = old_changed == 1 && Is_Line_Of_Key(old_lines[prefix].text, key)
                       && Texts_Are(new_lines, prefix, new_end, {key_line});
    const bool inserted = old_changed == 0 && Texts_Are(new_lines, prefix, new_end, {key_line});
    const bool appended = old_changed == 0 && suffix == 0
                       && Texts_Are(new_lines, prefix, new_end, {header, key_line});
    fuzz::Require(unchanged || replaced || inserted || appended,
                  "lines other than the key's line were changed, moved or dropped");
}

std::vector<std::string> Names_In(const std::string &directory)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

// Reading must never fail, whatever the bytes; a value never spans lines.
void Check_Reading(const std::string &path, const Profile_Input &input)
{
    const std::string value = settings::Read_Profile_String(path, input.section, input.key, Default_Value);
    fuzz::Require(value == Default_Value || !Has_Line_End(value), "a value read spans lines");
    fuzz::Require(settings::Read_Settings(path).has_value(), "the settings file did not read");
}

// Spaces alone go from both ends of a settings value.
std::string Without_End_Spaces(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

// What a stored settings value reads back as.
std::string Setting_Read_Back(const std::string &stored)
{
    const std::string value = Unquoted(Trim(stored));
    return Without_End_Spaces(value.substr(0, value.find('\0')));
}

void Check_Settings_In_One_Pass(const std::string &directory, const Profile_Input &input)
{
    const std::string one_pass = directory + "/one_pass.ini", two_writes = directory + "/two_writes.ini";
    Write(one_pass, input.old_content);
    Write(two_writes, input.old_content);
    const settings::Settings stored{input.value, lang::Language_Of(input.key)};

    const bool written = settings::Write_Settings(one_pass, stored);
    const bool repertoire_written = settings::Write_Profile_String(two_writes, settings::Section,
                                                                   settings::Key_Repertoire,
                                                                   Without_End_Spaces(stored.directory));
    const bool langue_written = settings::Write_Profile_String(two_writes, settings::Section, settings::Key_Langue,
                                                               std::string(lang::Code_Of(stored.language)));
    fuzz::Require(written == (repertoire_written && langue_written), "the settings write reported otherwise");
    fuzz::Require(test_support::Read_File(one_pass) == test_support::Read_File(two_writes),
                  "the settings written in one pass differ from two single-key writes");
    const std::optional<settings::Settings> read = settings::Read_Settings(one_pass);
    fuzz::Require(read.has_value(), "the settings written did not read");
    if (repertoire_written)
        fuzz::Require(read->directory == Setting_Read_Back(stored.directory), "the directory does not read back");
    if (langue_written)
        fuzz::Require(read->language == stored.language, "the language does not read back");
    std::filesystem::remove(one_pass);
    std::filesystem::remove(two_writes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Profile_Input input = Parse(data, size);
    const test_support::Scratch_Dir scratch;
    const std::string &directory = scratch.Path();
    const std::string path = directory + "/profile.ini";
    Write(path, input.old_content);
    Check_Reading(path, input);

    const bool written = settings::Write_Profile_String(path, input.section, input.key, input.value);
    const std::optional<std::string> new_content = test_support::Read_File(path);
    fuzz::Require(Names_In(directory) == std::vector<std::string>{"profile.ini"}, "a temporary file was left");
    fuzz::Require(new_content.has_value(), "the file vanished");
    Check_Settings_In_One_Pass(directory, input);
    if (!Storable(input)) {
        fuzz::Require(!written, "a name or value that cannot be stored was reported written");
        fuzz::Require(*new_content == input.old_content, "a refused write changed the file");
        return 0;
    }
    fuzz::Require(written, "a storable value was not written");
    fuzz::Require(settings::Read_Profile_String(path, input.section, input.key, Default_Value)
                      == Unquoted(Trim(input.value)),
                  "the value written does not read back");
    Check_Only_The_Key_Line_Changed(input, *new_content);
    return 0;
}
