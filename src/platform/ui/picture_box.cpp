/*
 * Shows a picture with a drawing on top, both painted into one kept pixmap. A change to the
 * drawing reaches the widget through onChange, which asks for a repaint; a change of picture,
 * border, palette or font marks the image stale. paintEvent then decides whether the pixmap must
 * be rebuilt or can be copied as it is. The client size flows the other way: the widget's inner
 * rectangle goes to the drawing in twips on a resize, on a border change and whenever the drawing
 * is asked for.
 */
#include "platform/ui/picture_box.h"

#include "platform/draw/drawing_painter.h"
#include "platform/ui/picture.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace platform::ui {

// Its look is one kept image, rebuilt on change:
// charts hold millions of points, and a blit beats
// even drawing the frame.
class DrawingLabel : public QLabel {
public:
    // Qt then skips erasing the background, so paintEvent has to cover the whole widget itself.
    DrawingLabel() { setAttribute(Qt::WA_OpaquePaintEvent); }

    const draw::Drawing* drawing = nullptr;
    std::function<void()> resized;
    // Also for the window's font; Control never hears.
    std::function<void()> fontChanged;
    // Counts rebuilds that replayed a drawing; one that painted just the picture and frame leaves
    // it alone.
    int replays = 0;

    // Many changes, one paint.
    void scheduleRepaint()
    {
        if (repaintPending_)
            return;
        repaintPending_ = true;
        update();
    }

    // Picture or frame: both in the kept image.
    void lookChanged()
    {
        lookStale_ = true;
        update();
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::ContentsRectChange:
        case QEvent::LayoutDirectionChange:
            // Marked before QLabel handles the event, so a paint that follows from it already
            // rebuilds.
            lookStale_ = true;
            break;
        default:
            break;
        }
        return QLabel::event(event);
    }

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

    void paintEvent(QPaintEvent*) override
    {
        // Cleared first, so a change arriving from now on can ask for another paint.
        repaintPending_ = false;
        const qreal ratio = devicePixelRatioF();
        const std::uint64_t revision = drawing ? drawing->revision() : 0;
        // A new revision alone does not force a rebuild. The comparison of commands stands last,
        // so it is skipped when another reason already applies.
        if (image_.isNull() || lookStale_ || imageSize_ != size() || image_.devicePixelRatio() != ratio ||
            (imageRevision_ != revision && !drawingAsInImage())) {
            rebuild(ratio);
            keepDrawingOfImage();
        }
        // Stored even when the image was kept: the next paint then sees an equal revision and need
        // not compare the commands again.
        imageRevision_ = revision;
        QPainter painter(this);
        // Printers and PDFs get vectors.
        if (painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster) {
            paintLook(painter);
            return;
        }
        painter.drawPixmap(0, 0, image_);
    }

private:
    void rebuild(qreal ratio)
    {
        // Rounded to whole device pixels: 101 x 51 at a ratio of 1.5 is 151.5 x 76.5, so the
        // pixmap gets 152 x 77.
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (image_.size() != pixels)
            image_ = QPixmap(pixels);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
        QPainter painter(&image_);
        if (paintLook(painter))
            ++replays;
        // The painter must let go of the pixmap before it is read and replaced below.
        painter.end();
        // Retaken, an opaque image drops its alpha: the
        // screen copies it, not blends.
        image_ = QPixmap::fromImage(image_.toImage());
        imageSize_ = size();
        lookStale_ = false;
    }

    // A redrawn chart may be the same: comparing is
    // far cheaper than replaying.
    bool drawingAsInImage() const
    {
        return drawing && drawing->commands() == imageCommands_ && drawing->background() == imageBackground_;
    }
    void keepDrawingOfImage()
    {
        // Copies, because the drawing goes on changing while the image still shows the old
        // commands.
        imageCommands_ = drawing ? drawing->commands() : std::vector<draw::Command>{};
        imageBackground_ = drawing ? drawing->background() : std::vector<draw::Command>{};
    }

    // Picture greyed when disabled; true if drawn on.
    bool paintLook(QPainter& painter)
    {
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        const QRect inside = contentsRect();
        QPixmap picture = pixmap();
        if (!picture.isNull()) {
            if (!isEnabled()) {
                QStyleOption option;
                option.initFrom(this);
                picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
            }
            style()->drawItemPixmap(&painter, inside, int(alignment()), picture);
        }
        // The frame comes after the picture and before the drawing, which is confined to the
        // rectangle inside it.
        drawFrame(&painter);
        if (!drawing || inside.isEmpty() || (drawing->background().empty() && drawing->commands().empty()))
            return false;
        draw::paintDrawing(painter, *drawing, QRectF(inside), 96);
        return true;
    }

    bool repaintPending_ = false;
    bool lookStale_ = true;
    QPixmap image_;
    QSize imageSize_;
    std::uint64_t imageRevision_ = 0;
    std::vector<draw::Command> imageCommands_, imageBackground_; // what the image shows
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
    // Captures the guarded pointer by value, so a change made after the widget is gone does
    // nothing.
    drawing_.onChange = [canvas = canvas_] {
        if (canvas)
            canvas->scheduleRepaint();
    };
    // Starting values; later ones arrive through fontChanged and applyColours.
    drawing_.setFont(label_->font());
    drawing_.setForeColor(ForeColor());
    setBorder(true);
    watchClicks([this] { fireFromUser(Click); }, [this] { fireFromUser(DblClick); });
}

PictureBox::~PictureBox()
{
    // drawing_ is destroyed before the Control base, so a widget that still lives must first lose
    // its pointers and callbacks into this object.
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
    // Storing the same picture again runs the resize there. Turning AutoSize off leaves the size
    // as it is.
    setPicture(picture_);
}

void PictureBox::setBorder(bool border)
{
    border_ = border;
    label_->setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    label_->setLineWidth(border ? 2 : 0);
    if (canvas_)
        canvas_->lookChanged();
    // The border changes the inner rectangle without a resize event: 100 pixels of width leave 96
    // inside a border of 2.
    syncClientSize();
}

void PictureBox::setPicture(const QString& path) { setPicture(loadPicture(path)); }

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    label_->setPixmap(picture);
    if (canvas_)
        canvas_->lookChanged();
    // Room for the frame on both sides: a picture of 100 x 60 with a frame of 2 makes the label
    // 104 x 64. A null picture keeps the current size.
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
    // A new back colour leaves the pen alone.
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
