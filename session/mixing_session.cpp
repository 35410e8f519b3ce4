#include "session/mixing_session.h"

#include <optional>
#include <utility>

#include "files/directories.h"
#include "settings/settings.h"
#include "skins/skin_files.h"

namespace session {
namespace {

Side Other(Side side)
{
    return side == Side::Top ? Side::Bottom : Side::Top;
}

Save_Outcome Outcome_Of(const skins::Save_Refusal &refusal)
{
    switch (refusal.reason) {
    case skins::Save_Refusal::Reason::Not_A_Skin_Name:
        return Save_Outcome::Not_A_Skin_Name;
    case skins::Save_Refusal::Reason::Name_In_Use:
        return Save_Outcome::Name_Taken;
    case skins::Save_Refusal::Reason::Name_Blocked:
    case skins::Save_Refusal::Reason::No_Such_Source:
        break;
    }
    return Save_Outcome::Name_Blocked;
}

} // namespace

const std::string &Mixing_Session::Item(int index) const
{
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= m_catalogue.size())
        return none;
    return m_catalogue[static_cast<std::size_t>(index)];
}

void Mixing_Session::Read_Settings(const std::string &path)
{
    if (std::optional<settings::Settings> stored = settings::Read_Settings(path)) {
        m_directory = std::move(stored->directory);
        m_language = stored->language;
    }
}

void Mixing_Session::Apply_Stored_Language()
{
    const Operation operation(*this);
    m_listener->Language_Changed(m_language);
}

bool Mixing_Session::Write_Settings(const settings::Settings_Place &place) const
{
    if (!place.directory_to_create.empty() && files::Make_Directories(place.directory_to_create) != 0)
        return false;
    return settings::Write_Settings(place.write_path, {m_directory, m_language});
}

void Mixing_Session::Switch_Language()
{
    const Operation operation(*this);
    m_language = lang::Other(m_language);
    m_listener->Language_Changed(m_language);
}

void Mixing_Session::Init_List()
{
    const Operation operation(*this);
    m_listener->Catalogue_Will_Change();
    // Freed before the new listing, whose names then reuse its memory.
    std::vector<std::string>().swap(m_catalogue);
    m_catalogue = m_fileList.skinNames(m_directory);
    m_top.selected = -1;
    m_bottom.selected = -1;
    m_listener->Catalogue_Changed();
    Set_Name(Side::Top, Item(0));
    Set_Name(Side::Bottom, Item(0));
    Select(Side::Top, 0);
    Select(Side::Bottom, 0);
    Change_Pic();
}

void Mixing_Session::Select(Side side, int index)
{
    const Operation operation(*this);
    Picker &picker = Of(side);
    if (index == picker.selected || index < -1 || index >= static_cast<int>(m_catalogue.size()))
        return;
    picker.selected = index;
    m_listener->Selection_Changed(side, index);
    Set_Name(side, Item(index));
    if (m_linked)
        Select(Other(side), picker.selected);
    Change_Pic();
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
    const int count = static_cast<int>(m_catalogue.size());
    if (count == 0)
        return;
    int index = Of(side).selected + step;
    if (index >= count)
        index = 0;
    else if (index < 0)
        index = count - 1;
    Select(side, index);
    Set_Name(side, Item(index));
    Change_Pic();
}

// Closing or opening the padlock moves neither list.
void Mixing_Session::Toggle_Link()
{
    const Operation operation(*this);
    m_linked = !m_linked;
    m_listener->Link_Changed(m_linked);
}

// Choosing the height already shown changes nothing.
void Mixing_Session::Set_Short_Height(bool short_height)
{
    const Operation operation(*this);
    if (short_height == m_shortHeight)
        return;
    m_shortHeight = short_height;
    m_listener->Height_Changed(m_shortHeight);
}

void Mixing_Session::Toggle_Height()
{
    Set_Short_Height(!m_shortHeight);
}

// Each picture is found with its suffix in any letter case (CLASSIC2.BMP is
// listed as "CLASSIC").
void Mixing_Session::Change_Pic()
{
    const Operation operation(*this);
    m_listener->Preview_Requested(
        skins::Skin_Path_To_Read(m_directory, Item(m_top.selected), skins::Suffix_Top),
        skins::Skin_Path_To_Read(m_directory, Item(m_bottom.selected), skins::Suffix_Bottom));
}

void Mixing_Session::Set_Name(Side side, const std::string &name)
{
    Of(side).name = name;
    m_listener->Name_Changed(side, name);
}

Save_Result Mixing_Session::Save(const std::string &typed_name, const std::function<void()> &yield)
{
    const Operation operation(*this);
    // The inputs are taken once: a yield may let the user change the choices.
    const std::string directory = m_directory;
    const std::string top_name = m_top.name;
    const std::string bottom_name = m_bottom.name;
    const std::string new_name = settings::Trim_Spaces(typed_name);
    if (std::optional<skins::Save_Refusal> refusal = skins::Check_Save(directory, new_name))
        return {Outcome_Of(*refusal), std::move(refusal), {}};
    m_listener->Mix_Starting();
    skins::Mix_Result mix = skins::Mix_Skin(directory, top_name, bottom_name, new_name, yield);
    Init_List();
    Select_Skin(Side::Top, new_name);
    Select_Skin(Side::Bottom, new_name);
    if (mix.Complete())
        return {Save_Outcome::Done, std::nullopt, {}};
    return {Save_Outcome::Written_In_Part, std::nullopt, std::move(mix.unwritten)};
}

// The first item that names the skin, spaces around it aside.
void Mixing_Session::Select_Skin(Side side, const std::string &name)
{
    for (std::size_t row = 0; row < m_catalogue.size(); ++row) {
        if (settings::Trim_Spaces(m_catalogue[row]) == name) {
            Select(side, static_cast<int>(row));
            return;
        }
    }
}

} // namespace session
