#pragma once

// The guard every handler runs in, at the bottom of the layer: an exception ends the handler
// and is shown in the error report of the window's Dialogs (widgets/dialogs.h), never travelling
// on into Qt's frames.

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class Dialogs;
class QObject;

// The Dialogs attached to object or its nearest ancestor (Dialogs::of); nullptr if none.
Dialogs* dialogsOf(const QObject* object);

// Shows the error report for the exception in flight; never throws. Without dialogs the
// message goes to the log, so that an unattached widget still cannot leak an exception.
void reportHandlerError(Dialogs* dialogs, std::exception_ptr error) noexcept;

// Runs f(args...) as a handler: an exception abandons it and is shown in the error report
// instead of travelling on into Qt. Returns whether f ran to its end.
template <class F, class... Args> bool guarded(Dialogs* dialogs, F&& f, Args&&... args) noexcept {
    try {
        std::invoke(std::forward<F>(f), std::forward<Args>(args)...);
        return true;
    } catch (...) {
        reportHandlerError(dialogs, std::current_exception());
        return false;
    }
}

template <class F, class... Args> bool guarded(Dialogs& dialogs, F&& f, Args&&... args) noexcept {
    return guarded(&dialogs, std::forward<F>(f), std::forward<Args>(args)...);
}

// The same, reporting to the Dialogs attached to context's window.
template <class F, class... Args>
bool guardedFor(const QObject* context, F&& f, Args&&... args) noexcept {
    return guarded(dialogsOf(context), std::forward<F>(f), std::forward<Args>(args)...);
}

// Wraps a handler for connect(): signal arguments are passed on when f takes them, dropped
// otherwise, e.g. connect(action, &QAction::triggered, this, guard(dialogs, [this] { ... })).
template <class F> auto guard(Dialogs& dialogs, F f) {
    return [d = &dialogs, f = std::move(f)](auto&&... args) mutable {
        if constexpr (std::is_invocable_v<F&, decltype(args)...>)
            guarded(d, f, std::forward<decltype(args)>(args)...);
        else
            guarded(d, f);
    };
}
