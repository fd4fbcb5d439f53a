/*
 * Holds minimum and maximum sizes and puts them on a form's window. Setters may be called before
 * Initialize: apply does nothing without a window, and Initialize applies what was stored.
 */
#include "platform/ui/size_limit.h"

#include "platform/ui/form.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::ui {

namespace {

QSize screenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the limit is Qt's own largest size, so nothing is restricted.
    return screen ? screen->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

int limited(int pixels) { return std::min(pixels, QWIDGETSIZE_MAX); }

} // namespace

CLimitForm::CLimitForm() : maxWidth_(screenPixels().width()), maxHeight_(screenPixels().height()) {}

CLimitForm::~CLimitForm()
{
    // The guarded pointer is null if the window was destroyed first.
    if (window_) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool CLimitForm::Initialize(Form& form)
{
    if (&form == form_)
        return false;
    form_ = &form;
    window_ = form.widget();
    apply();
    return true;
}

void CLimitForm::setMaxWidth(int pixels)
{
    maxWidth_ = pixels < 1 ? screenPixels().width() : pixels;
    apply();
}

void CLimitForm::setMaxHeight(int pixels)
{
    maxHeight_ = pixels < 1 ? screenPixels().height() : pixels;
    apply();
}

void CLimitForm::setMinWidth(int pixels)
{
    minWidth_ = std::max(0, pixels);
    apply();
}

void CLimitForm::setMinHeight(int pixels)
{
    minHeight_ = std::max(0, pixels);
    apply();
}

void CLimitForm::apply()
{
    if (!window_)
        return;
    // Limits are capped here and not when stored, so the getters still return the number that was
    // set.
    window_->setMinimumSize(limited(minWidth_), limited(minHeight_));
    window_->setMaximumSize(limited(maxWidth_), limited(maxHeight_));
}

} // namespace platform::ui
