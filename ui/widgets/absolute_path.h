#pragma once
#include <QString>

namespace ui {

// Paths here are Qt's: "/" separates, whatever the system.

// The root an absolute path starts from: "/", or on Windows also a drive's
// root such as "C:/". Empty for a relative path. A root ends in "/".
QString Root_Of(const QString &path);

// The tidy form of an absolute path: "." and ".." resolved, doubled and
// trailing separators dropped, the root as Root_Of gives it. Leading ".."
// components stay at the root, as the file system itself treats them.
// Returns an empty string for an empty or relative path.
QString Clean_Absolute_Path(const QString &path);

// True when `path` is `ancestor` or lies below it, by whole components.
// Both must already be in the tidy form above.
bool Is_Same_Or_Below(const QString &path, const QString &ancestor);

// `name` in `directory`, a tidy path: one separator between them.
QString Joined(const QString &directory, const QString &name);

} // namespace ui
