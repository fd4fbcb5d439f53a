#include "platform/ui/picture_box.h"

#include "platform/ui/picture.h"

#include <QLabel>

namespace platform::ui {

PictureBox::PictureBox(Container& parent) : Control(parent, new QLabel), label_(static_cast<QLabel*>(widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    setBorder(true);
    watchClicks([this] { fireFromUser(Click); }, [this] { fireFromUser(DblClick); });
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    setPicture(picture_);
}

void PictureBox::setBorder(bool border)
{
    label_->setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    label_->setLineWidth(border ? 2 : 0);
}

void PictureBox::setPicture(const QString& path) { setPicture(loadPicture(path)); }

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    label_->setPixmap(picture);
    if (autoSize_ && !picture.isNull())
        label_->resize(picture.size() + QSize(2 * label_->frameWidth(), 2 * label_->frameWidth()));
}

} // namespace platform::ui
