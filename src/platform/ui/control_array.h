/*
 * Owns elements by index in an ordered map, along with a list of bindings, each of which sets one
 * event on one element. on() stores a binding and runs it over the elements present; add() runs
 * the stored ones on each new element, so the two may be called in either order.
 */
#pragma once
// Controls of one kind by index, sharing handlers.
#include "platform/errors.h"
#include "platform/ui/event.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform::ui {

class Container;

template <class T>
class ControlArray {
public:
    // Error 360 when it exists.
    template <class... Args>
    T& add(int index, Container& parent, Args&&... args)
    {
        if (elements_.count(index))
            raiseError(360, QStringLiteral("Object already loaded"));
        // The right side is evaluated first, so a constructor that throws leaves no empty entry.
        auto& element = elements_[index] = std::make_unique<T>(parent, std::forward<Args>(args)...);
        for (const auto& bind : bindings_)
            bind(*element, index);
        return *element;
    }
    void remove(int index) { elements_.erase(index); }

    // Error 340 when there is none.
    T& operator[](int index) const
    {
        const auto found = elements_.find(index);
        if (found == elements_.end())
            raiseError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return *found->second;
    }
    bool contains(int index) const { return elements_.count(index) != 0; }
    int count() const { return int(elements_.size()); }
    // Ascending, as the map is; a copy, so a caller may remove elements while walking it.
    std::vector<int> indexes() const
    {
        std::vector<int> result;
        for (const auto& [index, element] : elements_)
            result.push_back(index);
        return result;
    }

    // For all elements, loaded later ones too.
    template <class Owner, class... Args>
        requires std::is_base_of_v<Owner, T>
    void on(Event<void(Args...)> Owner::*event, std::type_identity_t<Event<void(int, Args...)>> handler)
    {
        bindings_.push_back([event, handler](T& element, int index) {
            // Replaces what the event held, so the last on() wins. The copy carries its index:
            // element 3 calls handler(3, args...).
            element.*event = {handler.name(), [handler, index](Args... args) { handler(index, args...); }};
        });
        for (const auto& [index, element] : elements_)
            bindings_.back()(*element, index);
    }

private:
    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<std::function<void(T&, int)>> bindings_;
};

} // namespace platform::ui
