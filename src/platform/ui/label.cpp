#include "platform/ui/label.h"

#include "platform/ui/colour.h"

#include <QFontMetrics>
#include <QLabel>

namespace platform::ui {

Label::Label(Container& parent) : Control(parent, new QLabel), label_(static_cast<QLabel*>(widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
    label_->setMargin(0);
    label_->setAutoFillBackground(true);
    watchClicks([this] { fireFromUser(Click); }, [this] { fireFromUser(DblClick); });
}

QString Label::Caption() const { return label_->text(); }

void Label::setCaption(const QString& caption)
{
    label_->setText(caption);
    fitToCaption();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToCaption();
}

void Label::setAlignment(Alignment alignment)
{
    const Qt::Alignment horizontal = horizontalOf(alignment);
    label_->setAlignment(horizontal | Qt::AlignTop);
}

void Label::setWordWrap(bool wrap)
{
    label_->setWordWrap(wrap);
    fitToCaption();
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    label_->setAutoFillBackground(!transparent);
}

void Label::applyColours()
{
    Control::applyColours();
    label_->setAutoFillBackground(!transparent_);
}

void Label::fitToCaption()
{
    if (!autoSize_)
        return;
    // Measured from the font, so an empty caption has no width.
    const QFontMetrics metrics(label_->font());
    const QString text = label_->text();
    if (text.isEmpty()) {
        label_->resize(0, metrics.height());
        return;
    }
    const int flags = label_->wordWrap() ? Qt::TextWordWrap : 0;
    const int wrapWidth = label_->wordWrap() ? label_->width() : 1 << 20;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), flags, text);
    label_->resize(label_->wordWrap() ? label_->width() : bounds.width(), bounds.height());
}

} // namespace platform::ui
