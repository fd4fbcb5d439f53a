#include "platform/ui/window_slot.h"

#include <QTimer>
#include <QWidget>

namespace platform::ui {

WindowSlotBase::~WindowSlotBase()
{
    // No close requests: the program is ending.
    window_.reset();
    unloaded_.clear();
}

Form& WindowSlotBase::loadedForm()
{
    if (!window_) {
        window_ = factory_();
        window_->setUnloader([this] { release(); });
        Form& form = *window_;
        form.load(); // may unload it; it lives until the event loop runs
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
    QTimer::singleShot(0, &context_, [this] { destroyUnloaded(); });
}

void WindowSlotBase::destroyUnloaded()
{
    auto doomed = std::move(unloaded_);
    unloaded_.clear();
    for (auto& form : doomed)
        if (QWidget* box = form->openBox()) {
            // A box is destroyed once answered.
            QObject::connect(box, &QObject::destroyed, &context_, [this] { destroyUnloaded(); }, Qt::QueuedConnection);
            unloaded_.push_back(std::move(form));
        }
}

} // namespace platform::ui
