#pragma once
// The one point where events that Qt delivers enter the program's handlers. Whatever the
// handler throws stops here and shows the application's standard error box; nothing reaches
// Qt's event loop.
#include <utility>

namespace ui {

namespace detail {
// Shows the exception being handled in the standard error box. Called from a catch block.
void ShowCurrentException() noexcept;
// False while the application is being torn down: events then reach no handler.
bool HandlersMayRun() noexcept;
} // namespace detail

template <class Action>
void Dispatch(Action&& action) noexcept
{
    if (!detail::HandlersMayRun())
        return;
    try {
        std::forward<Action>(action)();
    } catch (...) {
        detail::ShowCurrentException();
    }
}

// Calls a bound handler if there is one (program code calling it: errors go to the caller).
template <class Handler, class... Args>
void Fire(const Handler& handler, Args&&... args)
{
    if (handler)
        handler(std::forward<Args>(args)...);
}

} // namespace ui
