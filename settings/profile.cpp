#include "settings/profile.h"

#include <exception>
#include <optional>
#include <string_view>

#include "settings/atomic_file.h"
#include "settings/ini_line.h"
#include "settings/text_file.h"

namespace settings {

namespace {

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
        && section.find(']') == std::string_view::npos && !Has_Line_End(section)
        && !Has_Line_End(key) && !Has_Line_End(value);
}

std::optional<std::string> Find_Value(const std::string &path, std::string_view section,
                                      std::string_view key)
{
    Opened_File file = Open_Regular_File(path);
    if (file.outcome != Open_Outcome::Opened)
        return std::nullopt;
    Line_Reader reader(file.fd.Get());
    Text_Line line;
    bool first = true;
    bool in_section = false;
    while (reader.Next(line)) {
        const Ini_Line parsed = Parse_File_Line(line, first);
        first = false;
        if (parsed.kind == Ini_Line::Kind::Section) {
            // Only the first section of that name is looked at.
            if (in_section)
                return std::nullopt;
            in_section = Same_Name(parsed.name, section);
        } else if (in_section && parsed.kind == Ini_Line::Kind::Key && Same_Name(parsed.name, key)) {
            return std::string(parsed.value);
        }
    }
    return std::nullopt;
}

// Copies a file into its replacement line by line, setting one key on the way.
class Key_Setter
{
public:
    Key_Setter(Atomic_Replacement &output, std::string_view section, std::string_view key,
               std::string_view value)
        : output_(output), section_(section), key_(key), value_(value)
    {
    }

    void Take(const Text_Line &line, bool first);
    void Finish();

private:
    enum class Stage { Before_Section, In_Section, Done };

    void Take_In_Section(const Text_Line &line, const Ini_Line &parsed);
    void Emit(const Text_Line &line);
    void Emit_Key_Line(std::string_view end);
    void End_Unfinished_Line();
    const std::string &Line_End() const { return line_end_.empty() ? New_Line_End : line_end_; }
    std::string_view Added_Line_End() const;

    static inline const std::string New_Line_End = "\n";

    Atomic_Replacement &output_;
    std::string_view section_;
    std::string_view key_;
    std::string_view value_;
    Stage stage_ = Stage::Before_Section;
    // Blank lines at the end of the section seen so far; a new key goes before them.
    std::string held_blanks_;
    std::string line_end_;            // the file's own line end: the first one met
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
        // The section ends without the key: add it after its last non-blank line.
        Emit_Key_Line(Added_Line_End());
        output_.Write(held_blanks_);
        Emit(line);
        stage_ = Stage::Done;
        return;
    case Ini_Line::Kind::Key:
        if (Same_Name(parsed.name, key_)) {
            output_.Write(held_blanks_);
            Emit_Key_Line(line.end);
            stage_ = Stage::Done;
            return;
        }
        break;
    case Ini_Line::Kind::Other:
        break;
    }
    output_.Write(held_blanks_);
    held_blanks_.clear();
    Emit(line);
}

void Key_Setter::Finish()
{
    switch (stage_) {
    case Stage::Done:
        return;
    case Stage::In_Section:
        End_Unfinished_Line();
        Emit_Key_Line(Added_Line_End());
        output_.Write(held_blanks_);
        return;
    case Stage::Before_Section:
        End_Unfinished_Line();
        output_.Write("[");
        output_.Write(section_);
        output_.Write("]");
        output_.Write(Line_End());
        Emit_Key_Line(Line_End());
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

void Key_Setter::Emit_Key_Line(std::string_view end)
{
    output_.Write(key_);
    output_.Write("=");
    output_.Write(value_);
    output_.Write(end);
}

void Key_Setter::End_Unfinished_Line()
{
    if (last_line_unfinished_)
        output_.Write(Line_End());
    last_line_unfinished_ = false;
}

bool Set_Key(const std::string &path, std::string_view section, std::string_view key,
             std::string_view value)
{
    Opened_File file = Open_Regular_File(path);
    if (file.outcome == Open_Outcome::Failed)
        return false;
    Atomic_Replacement output(path);
    if (!output.Started())
        return false;
    Key_Setter setter(output, section, key, value);
    std::optional<unsigned> permissions;
    if (file.outcome == Open_Outcome::Opened) {
        permissions = file.permissions;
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
    return output.Commit(permissions);
}

} // namespace

std::string Read_Profile_String(const std::string &path, const std::string &section,
                                const std::string &key, const std::string &default_value)
{
    try {
        return Find_Value(path, Trim_Blanks(section), Trim_Blanks(key)).value_or(default_value);
    } catch (const std::exception &) {
        // Out of memory on an absurdly long line: the file is as good as unreadable.
        return default_value;
    }
}

bool Write_Profile_String(const std::string &path, const std::string &section,
                          const std::string &key, const std::string &value)
{
    const std::string_view section_name = Trim_Blanks(section);
    const std::string_view key_name = Trim_Blanks(key);
    if (path.empty() || !Storable(section_name, key_name, value))
        return false;
    try {
        return Set_Key(path, section_name, key_name, value);
    } catch (const std::exception &) {
        return false; // the replacement removes its temporary file as it unwinds
    }
}

} // namespace settings
