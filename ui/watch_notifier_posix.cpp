/*
 * Turns read readiness of a descriptor into calls of a callback.
 */
#include "ui/watch_notifier.h"

#include <utility>

#include <QSocketNotifier>

namespace ui {

std::unique_ptr<QObject> Watch_Notifier(files::Wake_Handle handle, std::function<void()> ready)
{
    auto notifier = std::make_unique<QSocketNotifier>(handle, QSocketNotifier::Read);
    // As its own context, the notifier drops the callback when destroyed.
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), std::move(ready));
    return notifier;
}

} // namespace ui
