#include "cli/command_line.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace cli {

namespace {

bool Is_Option(const std::string &argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

Command Usage_Error(std::string error)
{
    Command command;
    command.error = std::move(error);
    return command;
}

// The command word and the number of operands it takes: `operands`, or at
// least that many when `more` is set.
struct Command_Word {
    const char *word;
    Action action;
    std::size_t operands;
    bool more;
    const char *synopsis;
};

constexpr Command_Word Command_Words[] = {
    {"list", Action::List, 1, false, "list [-z] DIR"},
    {"mix", Action::Mix, 4, false, "mix DIR TOP BOTTOM NEW"},
    {"import", Action::Import, 2, true, "import [--replace | --rename] DIR SOURCE..."},
    {"export", Action::Export, 3, false, "export DIR NAME ARCHIVE"},
    {"trash", Action::Trash, 2, false, "trash DIR NAME"},
    {"rename", Action::Rename, 3, false, "rename DIR OLD NEW"},
};

bool Takes(const Command_Word &known, std::size_t operands)
{
    return known.more ? operands >= known.operands : operands == known.operands;
}

} // namespace

Command Parse_Command_Line(const std::vector<std::string> &arguments)
{
    std::vector<std::string> operands;
    bool zero_terminated = false;
    std::optional<Name_In_Use> name_in_use;
    bool options_ended = false;
    for (const std::string &argument : arguments) {
        if (options_ended || !Is_Option(argument)) {
            operands.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "-h" || argument == "--help") {
            return Command{Action::Help, {}, false, Name_In_Use::Skip, {}};
        } else if (argument == "--version") {
            return Command{Action::Version, {}, false, Name_In_Use::Skip, {}};
        } else if (argument == "-z" || argument == "--zero") {
            zero_terminated = true;
        } else if (argument == "--replace" || argument == "--rename") {
            const Name_In_Use asked = argument == "--replace" ? Name_In_Use::Replace : Name_In_Use::Rename;
            if (name_in_use && *name_in_use != asked)
                return Usage_Error("options '--replace' and '--rename' exclude each other");
            name_in_use = asked;
        } else {
            return Usage_Error("unknown option '" + argument + "'");
        }
    }
    if (operands.empty())
        return Usage_Error("no command given");

    const std::string word = operands.front();
    operands.erase(operands.begin());
    for (const Command_Word &known : Command_Words) {
        if (word != known.word)
            continue;
        if (!Takes(known, operands.size()))
            return Usage_Error(std::string("usage: quarvel-mix ") + known.synopsis);
        if (zero_terminated && known.action != Action::List)
            return Usage_Error("option '-z' is only for 'list'");
        if (name_in_use && known.action != Action::Import)
            return Usage_Error(std::string("option '--")
                               + (*name_in_use == Name_In_Use::Replace ? "replace" : "rename")
                               + "' is only for 'import'");
        return Command{known.action,
                       std::move(operands),
                       zero_terminated,
                       name_in_use.value_or(Name_In_Use::Skip),
                       {}};
    }
    return Usage_Error("unknown command '" + word + "'");
}

const char *Help_Text()
{
    return R"help(Usage: quarvel-mix list [-z] DIR
       quarvel-mix mix DIR TOP BOTTOM NEW
       quarvel-mix trash DIR NAME
       quarvel-mix rename DIR OLD NEW
       quarvel-mix import [--replace | --rename] DIR SOURCE...
       quarvel-mix export DIR NAME ARCHIVE
Lists, mixes, tidies, imports and shares the skins of the Korvex calculator
emulator in a skins directory. A skin NAME is the five files NAME1.bmp,
NAME2.bmp, NAME3.bmp, NAME.ini and NAME.msk; a skin is listed when its
NAME2.bmp exists.

Commands:
  list DIR      print the skins of DIR, one name per line, ordered by the
                names of their NAME2.bmp files without regard to case
  mix DIR TOP BOTTOM NEW
                make the skin NEW in DIR: its top picture and the T lines of
                its .msk from the skin TOP; its bottom and third pictures, its
                .ini and the B lines of its .msk from the skin BOTTOM.
                TOP and BOTTOM are names that 'list' prints; NEW is taken
                exactly as given and must not be in use yet
  trash DIR NAME
                move every file of the skin NAME in DIR to the trash, all
                or none (on Linux the freedesktop trash of DIR's file system)
  rename DIR OLD NEW
                rename every file of the skin OLD in DIR to NEW, keeping each
                suffix as it is spelled, all or none; NEW is checked as mix
                checks it, and no file is ever replaced
  import DIR SOURCE...
                import the skins of each SOURCE (a .zip, .tar, .tar.gz or
                .tgz archive, a folder, or a skin's file) into DIR and print
                their names; a skin is each NAME2.bmp with its other files
                beside it, and what is no skin's file is left out and named.
                A source is checked whole first: a hostile or damaged
                archive is refused and nothing of it written. A skin whose
                name is in use is skipped
  export DIR NAME ARCHIVE
                write the files of the skin NAME into the zip ARCHIVE
                (whatever its suffix), which must not exist

Options:
      --replace with import: move a skin of the same name to the trash first
      --rename  with import: import as "NAME (2)", "NAME (3)"... instead
  -z, --zero    with list: end each name with a NUL byte, not a newline
  -h, --help    print this help and exit
      --version print the version and exit
  --            what follows is not an option, even when it begins with '-'

Exit status:
  0  done
  1  refused, nothing changed: for mix and rename, NEW is not a skin name
     (it holds a '/' or a control character, or on Linux begins with '.')
     or is in use (its NEW1.bmp, NEW2.bmp or NEW3.bmp exists); for mix, TOP
     or BOTTOM is not a skin of DIR; for trash and rename, NAME or OLD has no
     file in DIR, DIR's file system has no trash, or a file could not be
     moved and all were put back; for import, a source refused or a skin
     skipped, nothing of it written; for export, NAME is not a skin of DIR or
     ARCHIVE exists
  2  wrong usage, DIR cannot be listed, or the output cannot be written
  3  done in part: for mix, each file of NEW that could not be written is
     named on standard error with the reason, and what was written stays;
     for trash and rename, each file that could not be put back is named;
     for import and export, a write failed, each file is named, and every
     skin is whole or absent (3 wins over 1)
)help";
}

} // namespace cli
