/*
 * Turns the signalling of a Windows event object into calls of a callback.
 */
#include "ui/watch_notifier.h"

#include <utility>

#include <QWinEventNotifier>

namespace ui {

std::unique_ptr<QObject> Watch_Notifier(files::Wake_Handle handle, std::function<void()> ready)
{
    // The notifier never closes the handle, which must outlive it.
    auto notifier = std::make_unique<QWinEventNotifier>(handle);
    QObject::connect(notifier.get(), &QWinEventNotifier::activated, notifier.get(), std::move(ready));
    return notifier;
}

} // namespace ui
