#pragma once
#include <string>

namespace ui {

// The system's file manager, opened on a folder.
namespace file_manager {

// Opens the file manager on `directory`, with `file` (a path in it) selected
// where the system allows it; `file` empty: the folder alone. Both as the
// system names them. Does not wait for the file manager.
void Show(const std::string &directory, const std::string &file);

} // namespace file_manager

} // namespace ui
