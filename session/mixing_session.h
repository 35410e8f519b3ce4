#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lang/language.h"
#include "session/import_result.h"
#include "session/program_places.h"
#include "session/save_result.h"

// The state of one mixing session and what can be done with it: the skins
// directory and its catalogue, the chosen top and bottom skins, the link of
// the two pickers, the height and the language. Names are the file names'
// own bytes, never re-encoded; a view decodes them for display only.
namespace session {

enum class Side { Top, Bottom };

// What the session reports to its view, as it happens. A selection made by
// code runs its list's handling at once, nested inside the call that made
// it, and only when the selection really changes; the reports come in that
// same nested order.
class Listener
{
public:
    virtual ~Listener() = default;
    // Around a replacement of the catalogue; selections are then none.
    virtual void Catalogue_Will_Change() {}
    virtual void Catalogue_Changed() {}
    // A list's selected index became `index` (-1: none).
    virtual void Selection_Changed(Side, int /*index*/) {}
    // After a relist that changed the catalogue, once both selections are
    // reported: each stands on the skin it stood on, or on the one now at
    // its place, so a view keeps each list scrolled as it was around it.
    virtual void Places_Kept() {}
    // The name shown for a side and mixed from it.
    virtual void Name_Changed(Side, const std::string & /*name*/) {}
    // The preview is to show these two files (each may fail to load).
    virtual void Preview_Requested(const std::string & /*top_path*/, const std::string & /*bottom_path*/) {}
    virtual void Link_Changed(bool /*linked*/) {}
    virtual void Height_Changed(bool /*short_height*/) {}
    virtual void Language_Changed(lang::Language) {}
    // A save passed its checks and starts writing files. It may still be
    // refused, when another save takes the name first.
    virtual void Mix_Starting() {}
    // A save put the new skin's pictures and .ini in place and merges its
    // .msk next: the one moment inside a save at which the view may paint
    // or handle its pending events. What the user changes then reaches
    // neither this save's names nor its directory.
    virtual void Files_Copied() {}
};

// What tidying the skins directory did (Trash_Skin, Delete_Skin_For_Good,
// Rename_Skin, Undo_Tidy). Only Done changed anything, but for the files
// named in `stranded`: those a failure could not put back (and after a
// deletion for good that failed half-way, those it could not remove, under
// hidden names, the others being gone).
struct Tidy_Result {
    enum class Outcome {
        Done,
        Busy,         // a save, an import or a relist is under way: nothing was done
        Skin_Gone,    // no file of the skin is there any more
        Name_Refused, // the new name, refused as a save would refuse it: `refusal`
        No_Trash,     // the directory's file system has no trash: the skin may be deleted for good
        Failed,       // `failed_path` could not be moved: `error`
        Name_Taken,   // an undo met a name taken meanwhile (`failed_path`): the files stay as they are
        Nothing_To_Undo,
    };
    Outcome outcome = Outcome::Done;
    std::optional<Save_Refusal> refusal;
    std::string failed_path;
    int error = 0;
    // After a failure: files that could not be put back where they were
    // (they are in the trash, or under a new or hidden name, as said).
    std::vector<std::string> stranded;
    bool Done() const { return outcome == Outcome::Done; }
};

// The last action that an undo takes back.
struct Undoable_Tidy {
    enum class Kind { Trash, Rename };
    Kind kind = Kind::Trash;
    std::string name;     // the skin trashed, or its name before the rename
    std::string new_name; // its name after the rename
};

class Mixing_Session
{
public:
    // The skins directory is empty until the start-up sets its default
    // (Place_Program), the settings or the user another one.
    Mixing_Session() = default;

    // The view; nullptr: nobody listens. Not owned.
    void Set_Listener(Listener *listener) { listener_ = listener ? listener : &silent_; }
    Mixing_Session(const Mixing_Session &) = delete;
    Mixing_Session &operator=(const Mixing_Session &) = delete;

    const std::string &Directory() const { return directory_; }
    // The directory chosen by the user; Reload_Catalogue lists it.
    void Set_Directory(const std::string &directory) { directory_ = directory; }
    const std::vector<std::string> &Catalogue() const { return catalogue_; }
    int Selected(Side side) const { return Of(side).selected; }
    // The skin mixed from a side: the last name a selection gave it.
    const std::string &Name(Side side) const { return Of(side).name; }
    // The catalogue's name at `index`; "" where there is none.
    const std::string &Item(int index) const;
    bool Linked() const { return linked_; }
    bool Short_Height() const { return short_height_; }
    lang::Language Language() const { return language_; }
    // "EN" or "FR".
    std::string Language_Code() const { return std::string(lang::Code_Of(language_)); }

    // Start-up: the default skins directory that `places` names, then the
    // stored settings read from where it says. When the default is the
    // directory in use, it is made and filled with the sample skins
    // (Prepare_Skins_Directory). Gives the steps of that which
    // failed; none when all went well or nothing was to be made.
    std::vector<Preparation_Failure> Start(const Program_Places &places);
    // Start-up: the stored directory and language code, when the settings
    // file can be read; otherwise the defaults stay.
    void Read_Settings(const std::string &path);
    // Start-up: reports the language read from the settings (or the
    // default, French) as the one shown.
    void Apply_Stored_Language();
    // Close: both values, written where `place` says, its directory made
    // first when asked for. False when they could not be stored.
    bool Write_Settings(const Settings_Place &place) const;

    // To the other language.
    void Switch_Language();

    // Lists the directory afresh, names the first skin on both sides, selects
    // it in both lists and asks for the preview. A directory that cannot be
    // listed gives an empty catalogue, never another directory's skins.
    void Reload_Catalogue();
    // Lists the directory afresh, as another program may have changed it,
    // and keeps the user's place: each list stays on its skin by name or,
    // when that skin is gone, takes the one now at its place (see
    // Place_After_Relist); the names follow, the link stays as it is, and the
    // preview is asked for. When the catalogue is the same, only the preview
    // is asked for (a picture may have been replaced). Called inside another
    // operation (during a save), it runs once that one is over, after the
    // save's own listing.
    void Relist_Catalogue();
    // Selects `index` (-1: none) in a list, as a click does: on a real change
    // the side takes the item's name, the other list follows while linked,
    // and the preview is asked for. An index outside the list changes nothing.
    void Select(Side side, int index);
    // One step back or on, wrapping at both ends (from no selection: the last
    // or the first); an empty list stays as it is.
    void Prior(Side side);
    void Next(Side side);
    void Toggle_Link();
    // The height shown; choosing the one already shown reports nothing.
    void Set_Short_Height(bool short_height);
    void Toggle_Height();
    // Asks for the preview of the selected items' pictures.
    void Request_Preview();

    // Writes the chosen top and bottom as a new skin named `typed_name`
    // (spaces at both ends removed, see Typed_Skin_Name), relists the directory and selects the new
    // skin in both lists. A refused save (the new name is no skin name, or
    // something of its name is there already, or another save takes it
    // meanwhile) changes nothing. The listener hears Mix_Starting once the
    // checks pass, and Files_Copied once between the copies and the merge.
    Save_Result Save(const std::string &typed_name);

    // Tidying the skins directory. Each action finds the skin's files afresh
    // as it runs (another program may have changed them since the skin was
    // shown), and is refused while another operation, such as a save, is
    // under way. All its files go or none.
    // Moves every file of the skin `name` to the trash, and relists keeping
    // each list's place. It can be undone when the system's trash tells
    // where the files went.
    Tidy_Result Trash_Skin(const std::string &name);
    // The same for good, where the file system has no trash: no undo.
    Tidy_Result Delete_Skin_For_Good(const std::string &name);
    // Renames the skin's files to the typed name (spaces at both ends
    // removed), checked as a save checks its name; lists the directory anew
    // and selects the renamed skin in both lists, as after a save.
    Tidy_Result Rename_Skin(const std::string &name, const std::string &typed_new_name);
    // Takes back the last trash or rename: the files come back from the
    // trash under their own names, or get their old ones again, never over
    // another file (a name taken meanwhile refuses it, and the undo stays
    // to be tried again); the skin is then selected in both lists.
    Tidy_Result Undo_Tidy();
    // Imports the skins of `sources` (archives, folders, skin files; paths
    // as the system names them, in the user's order) into the directory,
    // each skin whole or not at all; a name in use is settled by
    // `calls.choose`. Refused while another operation is under way. It ends
    // the undo, lists the directory once after, and selects the first skin
    // imported in both lists, as after a save.
    Import_Result Import_Skins(const std::vector<std::string> &sources, const Import_Calls &calls);
    // Writes the files of the skin `name` as one zip archive at
    // `archive_path`, whole or not at all, never over anything there.
    Share_Result Share_Skin(const std::string &name, const std::string &archive_path);

    // What Undo_Tidy would take back; nullptr when nothing. One level: a
    // new trash or rename replaces it, and an import ends it.
    const Undoable_Tidy *Undoable() const;
    void Forget_Undo();
    // The file names of its five that the skin `name` lacks in the
    // directory, as the program spells them ("Ocean3.bmp", "Ocean.msk"): for
    // a row's tooltip, which says "Missing: " and lists them.
    std::vector<std::string> Missing_Files(const std::string &name) const;

private:
    struct Picker {
        int selected = -1;
        std::string name;
    };
    Picker &Of(Side side) { return side == Side::Top ? top_ : bottom_; }
    const Picker &Of(Side side) const { return side == Side::Top ? top_ : bottom_; }
    void Set_Name(Side side, const std::string &name);
    void Step(Side side, int step);
    void Select_Skin(Side side, const std::string &name);
    void Relist_Now();
    void Keep_Place(Side side, int index);
    void Report_Changes();
    void Select_Skin_In_Both(const std::string &name);
    Tidy_Result Undo_Trash();
    Tidy_Result Undo_Rename();

    // What the operations under way changed and have yet to report.
    struct Changes {
        bool selection[2] = {false, false}; // by side: top, bottom
        bool name[2] = {false, false};
        bool places_kept = false;
        bool preview = false;
        bool link = false;
        bool height = false;
        bool language = false;

        bool Any() const
        {
            return selection[0] || selection[1] || name[0] || name[1] || places_kept || preview || link || height
                || language;
        }
    };

    // Held by every operation. One action's handling runs operations inside
    // one another; the outermost one reports, as it ends, each thing they
    // changed once, as it stands then.
    class Operation
    {
    public:
        explicit Operation(Mixing_Session &session) : session_(session) { ++session_.depth_; }
        ~Operation()
        {
            if (session_.depth_ == 1 && session_.relist_waiting_) {
                session_.relist_waiting_ = false;
                session_.Relist_Now();
            }
            if (session_.depth_ == 1)
                session_.Report_Changes();
            --session_.depth_;
        }
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;

    private:
        Mixing_Session &session_;
    };

    std::string directory_;
    std::vector<std::string> catalogue_;
    Picker top_;
    Picker bottom_;
    bool linked_ = false;
    bool short_height_ = false;
    lang::Language language_ = lang::Language::French;
    int depth_ = 0;
    Changes changes_;
    bool relist_waiting_ = false;
    // The last trash or rename, with what its undo needs (tidy_actions.cpp).
    struct Undo_Step;
    std::shared_ptr<const Undo_Step> undo_;
    Listener silent_;
    Listener *listener_ = &silent_;
};

} // namespace session
