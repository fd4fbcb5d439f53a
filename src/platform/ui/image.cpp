/*
 * Shows a pixmap in a QLabel, either scaled to the label or with the label sized to the picture,
 * and raises events for the user's clicks. The pixmap is kept so that a later change of stretch
 * can apply it again.
 */
#include "platform/ui/image.h"

#include "platform/ui/picture.h"

#include <QLabel>

namespace platform::ui {

Image::Image(Container& parent) : Control(parent, new QLabel), label_(static_cast<QLabel*>(widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    watchClicks([this] { fireFromUser(Click); }, [this] { fireFromUser(DblClick); },
                [this](int button, int shift) {
                    fireFromUser(MouseDown.name(), [this, button, shift] {
                        if (MouseDown)
                            MouseDown(button, shift);
                    });
                });
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    label_->setScaledContents(stretch);
    // Turning stretch off brings the label back to the picture's own size.
    setPicture(picture_);
}

void Image::setPicture(const QString& path) { setPicture(loadPicture(path)); }

// Unstretched, a 200 by 100 pixmap of device pixel ratio 2 gives a label of 100 by 50; a null
// pixmap leaves the size as it was.
void Image::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    label_->setPixmap(picture);
    // HiDPI pictures count pixels at 96 dpi.
    if (!stretch_ && !picture.isNull())
        label_->resize(picture.deviceIndependentSize().toSize());
}

} // namespace platform::ui
