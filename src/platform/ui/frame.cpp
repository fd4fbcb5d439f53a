/*
 * Shows a titled group box that can hold other controls and raises Click when the user clicks it.
 */
#include "platform/ui/frame.h"

#include <QGroupBox>

namespace platform::ui {

Frame::Frame(Container& parent) : Control(parent, new QGroupBox), box_(static_cast<QGroupBox*>(widget()))
{
    watchClicks([this] { fireFromUser(Click); }, {});
}

QString Frame::Caption() const { return box_->title(); }
void Frame::setCaption(const QString& caption) { box_->setTitle(caption); }

} // namespace platform::ui
