#include "platform/ui/window_slot.h"

#include <QTimer>

namespace platform::ui {

WindowSlotBase::~WindowSlotBase()
{
    // Destroyed without close requests: the program is going away.
    window_.reset();
    unloaded_.clear();
}

Form& WindowSlotBase::loadedForm()
{
    if (!window_) {
        window_ = factory_();
        window_->setUnloader([this] { release(); });
        Form& form = *window_;
        form.load(); // may unload the window again; it stays alive until the event loop runs
        return form;
    }
    return *window_;
}

bool WindowSlotBase::unload()
{
    return !window_ || window_->Unload();
}

void WindowSlotBase::release()
{
    unloaded_.push_back(std::move(window_));
    QTimer::singleShot(0, &context_, [this] {
        auto doomed = std::move(unloaded_);
        unloaded_.clear();
    });
}

} // namespace platform::ui
