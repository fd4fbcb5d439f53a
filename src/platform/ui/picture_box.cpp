#include "platform/ui/picture_box.h"

#include "platform/draw/drawing_painter.h"
#include "platform/ui/picture.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPainter>

namespace platform::ui {

// The label with the drawing over its picture. The drawing's screen image is kept and rebuilt
// only when the drawing or the inside changed: a chart holds millions of points.
class DrawingLabel : public QLabel {
public:
    const draw::Drawing* drawing = nullptr;
    std::function<void()> resized;
    // Also when the font comes from the window, which never tells the control.
    std::function<void()> fontChanged;
    int replays = 0;

    // Many changes between two paints ask for one.
    void scheduleRepaint()
    {
        if (repaintPending_)
            return;
        repaintPending_ = true;
        update();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange && fontChanged)
            fontChanged();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (resized)
            resized();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        repaintPending_ = false;
        const QRect inside = contentsRect();
        if (!drawing || inside.isEmpty() || (drawing->background().empty() && drawing->commands().empty())) {
            image_ = QPixmap();
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (image_.isNull() || imageSize_ != inside.size() || image_.devicePixelRatio() != ratio ||
            imageRevision_ != drawing->revision()) {
            const QSize pixels = (QSizeF(inside.size()) * ratio).toSize();
            if (image_.size() != pixels)
                image_ = QPixmap(pixels);
            image_.setDevicePixelRatio(ratio);
            // Transparent, so the back colour and the picture show under the drawing.
            image_.fill(Qt::transparent);
            QPainter painter(&image_);
            draw::paintDrawing(painter, *drawing, QRectF(QPointF(), QSizeF(inside.size())), 96);
            imageSize_ = inside.size();
            imageRevision_ = drawing->revision();
            ++replays;
        }
        QPainter painter(this);
        painter.drawPixmap(inside.topLeft(), image_);
    }

private:
    bool repaintPending_ = false;
    QPixmap image_;
    QSize imageSize_;
    std::uint64_t imageRevision_ = 0;
};

PictureBox::PictureBox(Container& parent)
    : Control(parent, new DrawingLabel), label_(static_cast<QLabel*>(widget())),
      canvas_(static_cast<DrawingLabel*>(widget())), drawingForeColor_(ForeColor())
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    canvas_->drawing = &drawing_;
    canvas_->resized = [this] { syncClientSize(); };
    canvas_->fontChanged = [this] { drawing_.setFont(label_->font()); };
    drawing_.onChange = [canvas = canvas_] {
        if (canvas)
            canvas->scheduleRepaint();
    };
    drawing_.setFont(label_->font());
    drawing_.setForeColor(ForeColor());
    setBorder(true);
    watchClicks([this] { fireFromUser(Click); }, [this] { fireFromUser(DblClick); });
}

PictureBox::~PictureBox()
{
    drawing_.onChange = nullptr;
    if (canvas_) {
        canvas_->drawing = nullptr;
        canvas_->resized = nullptr;
        canvas_->fontChanged = nullptr;
    }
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
    syncClientSize();
}

void PictureBox::setPicture(const QString& path) { setPicture(loadPicture(path)); }

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    label_->setPixmap(picture);
    if (autoSize_ && !picture.isNull())
        label_->resize(picture.size() + QSize(2 * label_->frameWidth(), 2 * label_->frameWidth()));
}

draw::Drawing& PictureBox::drawing()
{
    syncClientSize();
    return drawing_;
}

const draw::Drawing& PictureBox::drawing() const
{
    syncClientSize();
    return drawing_;
}

int PictureBox::drawingReplays() const { return canvas_ ? canvas_->replays : 0; }

void PictureBox::applyColours()
{
    Control::applyColours();
    // Only a new fore colour of the control: a back colour leaves the drawing's pen alone.
    if (ForeColor() != drawingForeColor_) {
        drawingForeColor_ = ForeColor();
        drawing_.setForeColor(drawingForeColor_);
    }
}

void PictureBox::syncClientSize() const
{
    if (const QWidget* host = widget()) {
        const QSize inside = host->contentsRect().size();
        drawing_.setClientSize(pixelsToTwips(inside.width()), pixelsToTwips(inside.height()));
    }
}

} // namespace platform::ui
