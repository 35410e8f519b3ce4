#pragma once
#include <QString>

namespace ui {

// The tidy form of an absolute path: "." and ".." resolved, doubled and
// trailing separators dropped, "/" for the root. Leading ".." components
// stay at the root, as the file system itself treats them.
// Returns an empty string for an empty or relative path.
QString Clean_Absolute_Path(const QString &path);

// True when `path` is `ancestor` or lies below it, by whole components.
// Both must already be in the tidy form above.
bool Is_Same_Or_Below(const QString &path, const QString &ancestor);

} // namespace ui
