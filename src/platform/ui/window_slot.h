#pragma once
// A window's one instance, new after each unload.
#include "platform/ui/form.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

// Destroyed from the event loop once its boxes are
// answered: a window may unload itself, and boxes
// are never lost unread.
class WindowSlotBase {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;
    explicit WindowSlotBase(Factory factory) : factory_(std::move(factory)) {}
    WindowSlotBase(const WindowSlotBase&) = delete;
    WindowSlotBase& operator=(const WindowSlotBase&) = delete;
    ~WindowSlotBase();

    bool isLoaded() const { return window_ != nullptr; }
    // When loaded; false when the window refused.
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
    QObject context_; // cancels pending destruction if the slot goes first
};

template <class T>
class WindowSlot : public WindowSlotBase {
public:
    using WindowSlotBase::WindowSlotBase;
    // Touching an unloaded window loads it.
    T& get() { return static_cast<T&>(loadedForm()); }
    T* operator->() { return &get(); }
    // Null when not loaded; never loads it.
    T* loaded() const { return static_cast<T*>(current()); }
};

} // namespace platform::ui
