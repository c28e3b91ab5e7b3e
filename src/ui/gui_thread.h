#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>
#include <utility>

namespace labrix::ui {

// Runs function on the GUI thread and returns its result: at once when called there, otherwise
// as an event of the GUI thread that the calling thread waits for. The windows a print asks
// through are shown this way from the print's own thread; the GUI thread must be running its
// events meanwhile (never waiting for that print).
template <class Function>
std::invoke_result_t<Function&> onGuiThread(Function function) {
    using Result = std::invoke_result_t<Function&>;
    QCoreApplication* application = QCoreApplication::instance();
    if (QThread::currentThread() == application->thread()) return function();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(application, std::move(function), Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(application, std::move(function), Qt::BlockingQueuedConnection,
                                  &result);
        return result;
    }
}

}  // namespace labrix::ui
