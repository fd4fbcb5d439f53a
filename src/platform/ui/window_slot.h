#pragma once
// The one instance of a window: made and loaded on first use, destroyed when it unloads, made
// afresh by the next use. Destruction waits for the event loop, so a window may unload itself
// from inside one of its own events, and for any box the window owns to be answered, so that a
// window closing itself under a box does not take the box away unread.
#include "platform/ui/form.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

class WindowSlotBase {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;
    explicit WindowSlotBase(Factory factory) : factory_(std::move(factory)) {}
    WindowSlotBase(const WindowSlotBase&) = delete;
    WindowSlotBase& operator=(const WindowSlotBase&) = delete;
    ~WindowSlotBase();

    bool isLoaded() const { return window_ != nullptr; }
    // Unloads from code when loaded; false when the window refused.
    bool unload();

protected:
    Form& loadedForm();
    Form* current() const { return window_.get(); }

private:
    void release();
    void destroyUnloaded();

    Factory factory_;
    std::unique_ptr<Form> window_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    QObject context_; // cancels a pending destruction when the slot goes first
};

template <class T>
class WindowSlot : public WindowSlotBase {
public:
    using WindowSlotBase::WindowSlotBase;
    // The window, loaded first when it is not (touching an unloaded window loads it).
    T& get() { return static_cast<T&>(loadedForm()); }
    T* operator->() { return &get(); }
    // The window when loaded, else null: for code that must not load it.
    T* loaded() const { return static_cast<T*>(current()); }
};

} // namespace platform::ui
