#include "session/rule_answers.h"

#include <utility>

namespace session {
namespace {

// Each switch names every member, so the compiler tells of one added to the
// library alone.
Save_Refusal::Reason Reason_Of(skins::Save_Refusal::Reason reason)
{
    using From = skins::Save_Refusal::Reason;
    using To = Save_Refusal::Reason;
    switch (reason) {
    case From::Not_A_Skin_Name:
        return To::Not_A_Skin_Name;
    case From::Name_In_Use:
        return To::Name_In_Use;
    case From::Name_Blocked:
        return To::Name_Blocked;
    case From::No_Such_Source:
        return To::No_Such_Source;
    }
    return To::Name_Blocked;
}

Blocked_By Blocker_Of(skins::Blocked_By blocked_by)
{
    switch (blocked_by) {
    case skins::Blocked_By::Unreadable:
        return Blocked_By::Unreadable;
    case skins::Blocked_By::Directory:
        return Blocked_By::Directory;
    case skins::Blocked_By::Dangling_Link:
        return Blocked_By::Dangling_Link;
    case skins::Blocked_By::Special_File:
        return Blocked_By::Special_File;
    }
    return Blocked_By::Unreadable;
}

Name_Fault Fault_Of(skins::Name_Fault fault)
{
    switch (fault) {
    case skins::Name_Fault::None:
        return Name_Fault::None;
    case skins::Name_Fault::Refused_Character:
        return Name_Fault::Refused_Character;
    case skins::Name_Fault::Control_Character:
        return Name_Fault::Control_Character;
    case skins::Name_Fault::Hidden:
        return Name_Fault::Hidden;
    }
    return Name_Fault::None;
}

} // namespace

Save_Refusal Refusal_Of(skins::Save_Refusal refusal)
{
    return {Reason_Of(refusal.reason), std::move(refusal.path), Blocker_Of(refusal.blocked_by), refusal.error,
            Fault_Of(refusal.name_fault)};
}

Unwritten_File Unwritten_Of(skins::Unwritten_File file)
{
    return {std::move(file.path), std::move(file.failed_path), file.error, file.in_place, file.in_part};
}

} // namespace session
