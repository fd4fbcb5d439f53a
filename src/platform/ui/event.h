#pragma once
// An event of a control, a menu, a timer or a window: the handler the window wires, and the
// handler's name, which titles the error box when a run-time error leaves it at the event
// boundary.
//
//   CmdOK.Click = {"CmdOK_Click", [this] { CmdOK_Click(); }};
//
// It is the handler itself (a std::function), so it is called, tested and passed on as one. A
// handler stored without a name has none.
#include <functional>
#include <type_traits>
#include <utility>

namespace platform::ui {

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> : public std::function<void(Args...)> {
    using Handler = std::function<void(Args...)>;

public:
    Event() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Event> && std::is_constructible_v<Handler, F>)
    Event(F&& handler) : Handler(std::forward<F>(handler))
    {
    }
    // `name` is a literal: the event keeps the pointer.
    template <class F>
    Event(const char* name, F&& handler) : Handler(std::forward<F>(handler)), name_(name)
    {
    }

    const char* name() const { return name_; }

private:
    const char* name_ = nullptr;
};

} // namespace platform::ui
