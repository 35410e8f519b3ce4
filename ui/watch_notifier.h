#pragma once
#include <functional>
#include <memory>

#include <QObject>

#include "files/directory_watch.h"

namespace ui {

// Runs `ready` from the event loop whenever `handle` tells of changes
// waiting: a socket notifier on the descriptor on POSIX, an event notifier
// on Windows.
std::unique_ptr<QObject> Watch_Notifier(files::Wake_Handle handle, std::function<void()> ready);

} // namespace ui
