#pragma once
#include <string>

#include <QString>

#include "session/import_result.h"
#include "ui/message_boxes.h"

namespace ui {

// What the window says around an import and a share, in the language of the
// texts in place (ui/translations.h).
namespace import_messages {

// At the end of an import: a few summary lines (how many skins were
// imported, named when they are few, skipped, left out, refused, and whether
// the import was cancelled), and every skin and file with its reason behind
// the details.
message_boxes::Box Summary(const session::Import_Result &result);

// A drop that holds no local file or folder.
message_boxes::Box Nothing_To_Import();

// Why a share wrote nothing, for a share that was not written.
message_boxes::Box Share_Failure(const session::Share_Result &result, const QString &archive);

} // namespace import_messages

} // namespace ui
