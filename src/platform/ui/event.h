#pragma once
// An event handler with a name.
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
    // A literal (the pointer is kept); titles error boxes.
    template <class F>
    Event(const char* name, F&& handler) : Handler(std::forward<F>(handler)), name_(name)
    {
    }

    const char* name() const { return name_; }

private:
    const char* name_ = nullptr;
};

} // namespace platform::ui
