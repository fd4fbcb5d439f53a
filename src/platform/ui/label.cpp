/*
 * Shows text in a QLabel and can fit the label to the text (auto size) or the font to the label
 * (shrink to fit). A change of caption, wrapping or font runs fitToCaption first and shrinkToRoom
 * second, because the room must be settled before the text is measured against it. Resizing the
 * label runs shrinkToRoom again. designPoints_ keeps the size asked for while a smaller one is
 * drawn, so the text can grow back.
 */
#include "platform/ui/label.h"

#include "platform/ui/colour.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::ui {

namespace {

// Passes its resizes on through onResize, as QLabel has no signal for them.
class ResizingLabel : public QLabel {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

} // namespace

Label::Label(Container& parent) : Control(parent, new ResizingLabel), label_(static_cast<QLabel*>(widget()))
{
    static_cast<ResizingLabel*>(label_)->onResize = [this] { shrinkToRoom(); };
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
    shrinkToRoom();
}

void Label::setShrinkToFit(bool shrink)
{
    shrinkToFit_ = shrink;
    // While shrunk, FontSize gives the drawn size, and taking that would lose the design size.
    if (shrunkPoints_ == 0)
        designPoints_ = FontSize();
    shrinkToRoom();
}

// A size equal to shrunkPoints_ is taken for the shrunk size coming back: with 10 points given and
// 8 drawn, a switch to bold arrives with 8 and the design size stays 10.
void Label::fontChanged()
{
    // setFontName/Bold pass the shrunk size on.
    if (shrunkPoints_ == 0 || FontSize() != shrunkPoints_)
        designPoints_ = FontSize();
    fitToCaption();
    shrinkToRoom();
}

void Label::shrinkToRoom()
{
    if (!shrinkToFit_ || designPoints_ <= 0)
        return;
    QFont font = label_->font();
    // Starting from the design size each time lets the text grow again when there is more room.
    font.setPointSizeF(designPoints_);
    const QRect room = label_->contentsRect();
    if (label_->wordWrap()) {
        const auto tooHigh = [&font, &room, this] {
            // The very tall rectangle leaves the height free, so the width alone decides the
            // wrapping.
            const QRect needed =
                QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label_->text());
            return needed.height() > room.height();
        };
        // tooHigh holds font by reference, so the new size must be set before the next test, as
        // the loop's step does.
        for (double points = designPoints_; room.height() > 0 && tooHigh() && points > SmallestShrunkPoints;
             font.setPointSizeF(points))
            points = std::max(SmallestShrunkPoints, points - ShrinkStep);
    } else {
        const auto needed = [&font, this] { return QFontMetrics(font).horizontalAdvance(label_->text()); };
        // Width goes roughly with size: at 10 points, text 97 wide in a room of 80 gives 8.247,
        // rounded down to the step 8.0. The loop then steps further down while the text is still
        // too wide, as far as the floor.
        if (room.width() > 0 && needed() > room.width()) {
            // Whole-pixel glyphs: only a first guess.
            double points = std::floor(designPoints_ * room.width() / needed() / ShrinkStep) * ShrinkStep;
            for (font.setPointSizeF(std::max(SmallestShrunkPoints, points));
                 needed() > room.width() && points > SmallestShrunkPoints;
                 font.setPointSizeF(std::max(SmallestShrunkPoints, points)))
                points -= ShrinkStep;
        }
    }
    shrunkPoints_ = font.pointSizeF() == designPoints_ ? 0 : font.pointSizeF();
    if (font.pointSizeF() == label_->font().pointSizeF())
        return;
    label_->setFont(font); // directly: shrink from the size the window gave
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToCaption();
}

void Label::setAlignment(ui::Alignment alignment)
{
    alignment_ = alignment;
    label_->setAlignment(horizontalOf(alignment) | vertical_);
}

void Label::setVerticallyCentred(bool centred)
{
    vertical_ = centred ? Qt::AlignVCenter : Qt::AlignTop;
    // QLabel keeps both directions in one value, so the horizontal part is masked out and put
    // back.
    label_->setAlignment((label_->alignment() & Qt::AlignHorizontal_Mask) | vertical_);
}

bool Label::WordWrap() const { return label_->wordWrap(); }

void Label::setWordWrap(bool wrap)
{
    label_->setWordWrap(wrap);
    fitToCaption();
    shrinkToRoom();
}

void Label::setBorder(bool border)
{
    border_ = border;
    label_->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label_->setLineWidth(1);
}

void Label::setTransparent(bool transparent)
{
    transparent_ = transparent;
    label_->setAutoFillBackground(!transparent);
}

void Label::applyColours()
{
    Control::applyColours();
    // Comes after the base call so that transparency has the last word on the fill.
    label_->setAutoFillBackground(!transparent_);
}

// Without wrapping, both width and height follow the text; with wrapping the width is kept and
// only the height follows.
void Label::fitToCaption()
{
    if (!autoSize_)
        return;
    // From the font: an empty caption has no width.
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
