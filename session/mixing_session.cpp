#include "session/mixing_session.h"

#include <optional>
#include <utility>

#include "files/directories.h"
#include "session/kept_place.h"
#include "session/rule_answers.h"
#include "session/skin_names.h"
#include "settings/settings.h"
#include "skins/mix.h"
#include "skins/save_check.h"
#include "skins/skin_files.h"

namespace session {
namespace {

Side Other(Side side)
{
    return side == Side::Top ? Side::Bottom : Side::Top;
}

int Index_Of(Side side)
{
    return side == Side::Top ? 0 : 1;
}

// The skins of the directory in catalogue order; none when it cannot be
// listed. Never another directory's: the preview, the save and the watch all
// look in this one, so the lists must name only what is there.
std::vector<std::string> Skin_Names_Of(const std::string &directory)
{
    return skins::Scan_Skins(directory).value_or(std::vector<std::string>());
}

} // namespace

const std::string &Mixing_Session::Item(int index) const
{
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue_.size())
        return none;
    return catalogue_[static_cast<std::size_t>(index)];
}

std::vector<Preparation_Failure> Mixing_Session::Start(const Program_Places &places)
{
    directory_ = places.default_skins_directory;
    Read_Settings(places.settings.read_path);
    // A directory stored in the settings wins; the default is made only
    // when it is the one in use.
    if (directory_ != places.default_skins_directory)
        return {};
    return Prepare_Skins_Directory(places);
}

void Mixing_Session::Read_Settings(const std::string &path)
{
    if (std::optional<settings::Settings> stored = settings::Read_Settings(path)) {
        directory_ = std::move(stored->directory);
        language_ = stored->language;
    }
}

void Mixing_Session::Apply_Stored_Language()
{
    const Operation operation(*this);
    changes_.language = true;
}

bool Mixing_Session::Write_Settings(const Settings_Place &place) const
{
    if (!place.directory_to_create.empty() && files::Make_Directories(place.directory_to_create) != 0)
        return false;
    return settings::Write_Settings(place.write_path, {directory_, language_});
}

void Mixing_Session::Switch_Language()
{
    const Operation operation(*this);
    language_ = lang::Other(language_);
    changes_.language = true;
}

void Mixing_Session::Reload_Catalogue()
{
    const Operation operation(*this);
    listener_->Catalogue_Will_Change();
    // Freed before the new listing, whose names then reuse its memory.
    std::vector<std::string>().swap(catalogue_);
    catalogue_ = Skin_Names_Of(directory_);
    top_.selected = -1;
    bottom_.selected = -1;
    listener_->Catalogue_Changed();
    Set_Name(Side::Top, Item(0));
    Set_Name(Side::Bottom, Item(0));
    Select(Side::Top, 0);
    Select(Side::Bottom, 0);
    Request_Preview();
}

void Mixing_Session::Relist_Catalogue()
{
    if (depth_ > 0) {
        relist_waiting_ = true;
        return;
    }
    Relist_Now();
}

// Both lists' places are worked out from the catalogue they were chosen in,
// then shown at once: the link moves neither list here.
void Mixing_Session::Relist_Now()
{
    const Operation operation(*this);
    std::vector<std::string> listed = Skin_Names_Of(directory_);
    if (listed != catalogue_) {
        const int top = Place_After_Relist(catalogue_, top_.selected, listed);
        const int bottom = Place_After_Relist(catalogue_, bottom_.selected, listed);
        listener_->Catalogue_Will_Change();
        catalogue_ = std::move(listed);
        listener_->Catalogue_Changed();
        Keep_Place(Side::Top, top);
        Keep_Place(Side::Bottom, bottom);
        changes_.places_kept = true;
    }
    Request_Preview();
}

// The list's selection is reported even when its index stayed, since the
// view dropped it with the old catalogue; its name only when it changed.
void Mixing_Session::Keep_Place(Side side, int index)
{
    Picker &picker = Of(side);
    picker.selected = index;
    changes_.selection[Index_Of(side)] = true;
    if (Item(index) != picker.name)
        Set_Name(side, Item(index));
}

void Mixing_Session::Select(Side side, int index)
{
    const Operation operation(*this);
    Picker &picker = Of(side);
    if (index == picker.selected || index < -1 || index >= static_cast<int>(catalogue_.size()))
        return;
    picker.selected = index;
    changes_.selection[Index_Of(side)] = true;
    Set_Name(side, Item(index));
    if (linked_)
        Select(Other(side), picker.selected);
    Request_Preview();
}

void Mixing_Session::Prior(Side side)
{
    Step(side, -1);
}

void Mixing_Session::Next(Side side)
{
    Step(side, +1);
}

void Mixing_Session::Step(Side side, int step)
{
    const Operation operation(*this);
    const int count = static_cast<int>(catalogue_.size());
    if (count == 0)
        return;
    int index = Of(side).selected + step;
    if (index >= count)
        index = 0;
    else if (index < 0)
        index = count - 1;
    Select(side, index);
    Set_Name(side, Item(index));
    Request_Preview();
}

// Closing or opening the padlock moves neither list.
void Mixing_Session::Toggle_Link()
{
    const Operation operation(*this);
    linked_ = !linked_;
    changes_.link = true;
}

// Choosing the height already shown changes nothing.
void Mixing_Session::Set_Short_Height(bool short_height)
{
    const Operation operation(*this);
    if (short_height == short_height_)
        return;
    short_height_ = short_height;
    changes_.height = true;
}

void Mixing_Session::Toggle_Height()
{
    Set_Short_Height(!short_height_);
}

void Mixing_Session::Request_Preview()
{
    const Operation operation(*this);
    changes_.preview = true;
}

void Mixing_Session::Set_Name(Side side, const std::string &name)
{
    Of(side).name = name;
    changes_.name[Index_Of(side)] = true;
}

// What the listener does with a report may start another operation; what
// that one changes is reported in turn. Each picture of the preview is found
// with its suffix in any letter case (CLASSIC2.BMP is listed as "CLASSIC").
void Mixing_Session::Report_Changes()
{
    while (changes_.Any()) {
        const Changes changes = std::exchange(changes_, Changes{});
        if (changes.language)
            listener_->Language_Changed(language_);
        if (changes.height)
            listener_->Height_Changed(short_height_);
        if (changes.link)
            listener_->Link_Changed(linked_);
        for (Side side : {Side::Top, Side::Bottom}) {
            if (changes.selection[Index_Of(side)])
                listener_->Selection_Changed(side, Of(side).selected);
            if (changes.name[Index_Of(side)])
                listener_->Name_Changed(side, Of(side).name);
        }
        if (changes.places_kept)
            listener_->Places_Kept();
        if (changes.preview)
            listener_->Preview_Requested(
                skins::Skin_Path_To_Read(directory_, Item(top_.selected), skins::Suffix_Top),
                skins::Skin_Path_To_Read(directory_, Item(bottom_.selected), skins::Suffix_Bottom));
    }
}

Save_Result Mixing_Session::Save(const std::string &typed_name)
{
    const Operation operation(*this);
    // The inputs are taken once: the view may let the user change the
    // choices while the files are copied.
    const std::string directory = directory_;
    const std::string top_name = top_.name;
    const std::string bottom_name = bottom_.name;
    const std::string new_name = Typed_Skin_Name(typed_name);
    if (std::optional<skins::Save_Refusal> refusal = skins::Check_Save(directory, new_name))
        return {Refusal_Of(std::move(*refusal)), {}};
    listener_->Mix_Starting();
    skins::Mix_Result mix = skins::Copy_Skin_Files(directory, top_name, bottom_name, new_name);
    // Another save took the name first: this one left nothing behind.
    if (mix.refusal)
        return {Refusal_Of(std::move(*mix.refusal)), {}};
    listener_->Files_Copied();
    if (auto failed = skins::Merge_Skin_Msk(directory, top_name, bottom_name, new_name))
        mix.unwritten.push_back(std::move(*failed));
    Reload_Catalogue();
    Select_Skin(Side::Top, new_name);
    Select_Skin(Side::Bottom, new_name);
    Save_Result result;
    for (skins::Unwritten_File &file : mix.unwritten)
        result.unwritten.push_back(Unwritten_Of(std::move(file)));
    return result;
}

// The first item that names the skin, spaces around it aside.
void Mixing_Session::Select_Skin(Side side, const std::string &name)
{
    for (std::size_t row = 0; row < catalogue_.size(); ++row) {
        if (Typed_Skin_Name(catalogue_[row]) == name) {
            Select(side, static_cast<int>(row));
            return;
        }
    }
}

} // namespace session
