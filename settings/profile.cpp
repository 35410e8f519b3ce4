#include "settings/profile.h"

#include <cerrno>
#include <exception>
#include <string_view>

#include "files/atomic_replace.h"
#include "files/regular_file.h"
#include "settings/ini_line.h"
#include "settings/text_file.h"

namespace settings {

namespace {

using Key_Values = std::vector<std::pair<std::string_view, std::string_view>>;

// The first line of a file may start with a UTF-8 byte order mark, which some
// editors add; it belongs to no name, so it is looked past (and kept on write).
Ini_Line Parse_File_Line(const Text_Line &line, bool first)
{
    const std::string_view text = line.text;
    return Parse_Ini_Line(first ? Without_Byte_Order_Mark(text) : text);
}

bool Has_Line_End(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool Storable(std::string_view section, std::string_view key, std::string_view value)
{
    return !key.empty() && key.front() != '[' && key.find('=') == std::string_view::npos
        && section.find(']') == std::string_view::npos && !Has_Line_End(section) && !Has_Line_End(key)
        && !Has_Line_End(value);
}

// Hand-written values are often quoted to show their blanks; the quotes
// themselves are not part of the value.
std::string_view Without_Enclosing_Quotes(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Looks for the keys in the first section of that name, in one pass; stops
// as soon as every key is found or the section ends. A line too long to be
// held ends the search with what was found before it.
std::optional<std::vector<std::optional<std::string>>> Find_Values(const std::string &path, std::string_view section,
                                                                   const std::vector<std::string_view> &keys)
{
    const files::Opened_File file = files::Open_Regular_File(path);
    if (!file.Opened())
        return std::nullopt;
    std::vector<std::optional<std::string>> values(keys.size());
    std::size_t found = 0;
    try {
        Line_Reader reader(file.fd.Get());
        Text_Line line;
        bool first = true;
        bool in_section = false;
        while (found < keys.size() && reader.Next(line)) {
            const Ini_Line parsed = Parse_File_Line(line, first);
            first = false;
            if (parsed.kind == Ini_Line::Kind::Section) {
                // Only the first section of that name is looked at.
                if (in_section)
                    break;
                in_section = Same_Name(parsed.name, section);
                continue;
            }
            if (!in_section || parsed.kind != Ini_Line::Kind::Key)
                continue;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (!values[i] && Same_Name(parsed.name, keys[i])) {
                    values[i] = std::string(Without_Enclosing_Quotes(parsed.value));
                    ++found;
                    break;
                }
            }
        }
    } catch (const std::exception &) {
        // Out of memory on an absurdly long line: the rest is as good as unreadable.
    }
    return values;
}

// Copies a file into its replacement line by line, setting the keys on the way.
class Key_Setter
{
public:
    Key_Setter(files::Atomic_Replace &output, std::string_view section, const Key_Values &keys)
        : output_(output), section_(section), keys_(keys), set_(keys.size(), false)
    {
    }

    void Take(const Text_Line &line, bool first);
    void Finish();

private:
    enum class Stage { Before_Section, In_Section, Done };

    void Take_In_Section(const Text_Line &line, const Ini_Line &parsed);
    bool Take_Key_Line(const Text_Line &line, const Ini_Line &parsed);
    void Emit(const Text_Line &line);
    void Emit_Key_Line(std::size_t key, std::string_view end);
    void Emit_Missing_Keys(std::string_view end);
    void End_Unfinished_Line();
    const std::string &Line_End() const { return line_end_.empty() ? New_Line_End : line_end_; }
    std::string_view Added_Line_End() const;

#ifdef _WIN32
    static inline const std::string New_Line_End = "\r\n";
#else
    static inline const std::string New_Line_End = "\n";
#endif

    files::Atomic_Replace &output_;
    std::string_view section_;
    const Key_Values &keys_;
    std::vector<bool> set_;
    std::size_t set_count_ = 0;
    Stage stage_ = Stage::Before_Section;
    // Blank lines at the end of the section seen so far; new keys go before them.
    std::string held_blanks_;
    std::string line_end_;              // the file's own line end: the first one met
    bool last_line_unfinished_ = false; // the last line emitted had text but no line end
};

void Key_Setter::Take(const Text_Line &line, bool first)
{
    if (line_end_.empty())
        line_end_ = line.end;
    if (stage_ == Stage::Done) {
        Emit(line);
        return;
    }
    const Ini_Line parsed = Parse_File_Line(line, first);
    if (stage_ == Stage::In_Section) {
        Take_In_Section(line, parsed);
        return;
    }
    if (parsed.kind == Ini_Line::Kind::Section && Same_Name(parsed.name, section_))
        stage_ = Stage::In_Section;
    Emit(line);
    // A lone byte order mark is no line that needs ending before appended text.
    if (first && line.end.empty() && Without_Byte_Order_Mark(line.text).empty())
        last_line_unfinished_ = false;
}

void Key_Setter::Take_In_Section(const Text_Line &line, const Ini_Line &parsed)
{
    switch (parsed.kind) {
    case Ini_Line::Kind::Blank:
        held_blanks_ += line.text;
        held_blanks_ += line.end;
        return;
    case Ini_Line::Kind::Section:
        // The section ends without some keys: add them after its last non-blank line.
        Emit_Missing_Keys(Added_Line_End());
        output_.Write(held_blanks_);
        Emit(line);
        stage_ = Stage::Done;
        return;
    case Ini_Line::Kind::Key:
        if (Take_Key_Line(line, parsed))
            return;
        break;
    case Ini_Line::Kind::Other:
        break;
    }
    output_.Write(held_blanks_);
    held_blanks_.clear();
    Emit(line);
}

// The first line of each key is replaced; later lines of the same name stay.
bool Key_Setter::Take_Key_Line(const Text_Line &line, const Ini_Line &parsed)
{
    for (std::size_t key = 0; key < keys_.size(); ++key) {
        if (set_[key] || !Same_Name(parsed.name, keys_[key].first))
            continue;
        output_.Write(held_blanks_);
        held_blanks_.clear();
        Emit_Key_Line(key, line.end);
        if (set_count_ == keys_.size())
            stage_ = Stage::Done;
        return true;
    }
    return false;
}

void Key_Setter::Finish()
{
    switch (stage_) {
    case Stage::Done:
        return;
    case Stage::In_Section:
        End_Unfinished_Line();
        Emit_Missing_Keys(Added_Line_End());
        output_.Write(held_blanks_);
        return;
    case Stage::Before_Section:
        End_Unfinished_Line();
        output_.Write("[");
        output_.Write(section_);
        output_.Write("]");
        output_.Write(Line_End());
        Emit_Missing_Keys(Line_End());
        return;
    }
}

// An added key line goes just before the held blank lines. Ended by a lone CR,
// it would join the LF of a following blank line into one CR LF and swallow
// that blank line; CR LF keeps the two apart.
std::string_view Key_Setter::Added_Line_End() const
{
    if (Line_End() == "\r" && !held_blanks_.empty() && held_blanks_.front() == '\n')
        return "\r\n";
    return Line_End();
}

void Key_Setter::Emit(const Text_Line &line)
{
    output_.Write(line.text);
    output_.Write(line.end);
    last_line_unfinished_ = line.end.empty() && !line.text.empty();
}

void Key_Setter::Emit_Key_Line(std::size_t key, std::string_view end)
{
    output_.Write(keys_[key].first);
    output_.Write("=");
    output_.Write(keys_[key].second);
    output_.Write(end);
    last_line_unfinished_ = end.empty();
    set_[key] = true;
    ++set_count_;
}

void Key_Setter::Emit_Missing_Keys(std::string_view end)
{
    for (std::size_t key = 0; key < keys_.size(); ++key) {
        if (!set_[key])
            Emit_Key_Line(key, end);
    }
}

void Key_Setter::End_Unfinished_Line()
{
    if (last_line_unfinished_)
        output_.Write(Line_End());
    last_line_unfinished_ = false;
}

bool Set_Keys(const std::string &path, std::string_view section, const Key_Values &keys)
{
    const files::Opened_File file = files::Open_Regular_File(path);
    if (!file.Opened() && file.error != ENOENT)
        return false;
    files::Atomic_Replace replacement(path);
    if (!replacement.Started())
        return false;
    Key_Setter setter(replacement, section, keys);
    if (file.Opened()) {
        Line_Reader reader(file.fd.Get());
        Text_Line line;
        bool first = true;
        while (reader.Next(line)) {
            setter.Take(line, first);
            first = false;
        }
        // A file that could not be read through must not be replaced by a part of it.
        if (reader.Failed())
            return false;
    }
    setter.Finish();
    return replacement.Commit() == 0;
}

} // namespace

std::string Read_Profile_String(const std::string &path, const std::string &section, const std::string &key,
                                const std::string &default_value)
{
    const auto values = Find_Values(path, Trim_Blanks(section), {Trim_Blanks(key)});
    if (!values || !values->front())
        return default_value;
    return *values->front();
}

std::optional<std::vector<std::optional<std::string>>>
Read_Profile_Strings(const std::string &path, const std::string &section, const std::vector<std::string> &keys)
{
    std::vector<std::string_view> names;
    for (const std::string &key : keys)
        names.push_back(Trim_Blanks(key));
    return Find_Values(path, Trim_Blanks(section), names);
}

bool Write_Profile_String(const std::string &path, const std::string &section, const std::string &key,
                          const std::string &value)
{
    return Write_Profile_Strings(path, section, {{key, value}});
}

bool Write_Profile_Strings(const std::string &path, const std::string &section,
                           const std::vector<std::pair<std::string, std::string>> &keys)
{
    const std::string_view section_name = Trim_Blanks(section);
    Key_Values storable;
    for (const auto &[key, value] : keys) {
        const std::string_view key_name = Trim_Blanks(key);
        if (Storable(section_name, key_name, value))
            storable.emplace_back(key_name, value);
    }
    if (path.empty() || storable.empty())
        return false;
    try {
        return Set_Keys(path, section_name, storable) && storable.size() == keys.size();
    } catch (const std::exception &) {
        return false; // the replacement removes its temporary file as it unwinds
    }
}

} // namespace settings
