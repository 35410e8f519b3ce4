#pragma once
#include "session/save_result.h"
#include "skins/mix.h"
#include "skins/save_check.h"

// The skin library's answers in the session's own words. Private to the
// session's sources: its public headers name none of the library's types.
namespace session {

Save_Refusal Refusal_Of(skins::Save_Refusal refusal);
Unwritten_File Unwritten_Of(skins::Unwritten_File file);

} // namespace session
