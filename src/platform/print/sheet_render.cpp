/*
 * Paints a form's background and then its visible controls with a QPainter, working from their
 * properties. paintControls and paintControl call each other down through frames and picture
 * boxes, moving the origin and narrowing the clip at each level.
 */
#include "platform/print/sheet_render.h"

#include "platform/print/control_painters.h"
#include "platform/print/label_painter.h"
#include "platform/ui/colour.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

#include <QPainter>

namespace platform::print {

namespace {

// Declared ahead because it and paintPlacedOn reach each other.
void paintControls(QPainter& painter, ui::Form& form, ui::Container& container, const QRectF& area);

// Placed from the holder's corner, clipped to it.
void paintPlacedOn(QPainter& painter, ui::Form& form, ui::Container& container, const ui::Control& holder)
{
    painter.save();
    // What is drawn at 200 inside a holder with Left 1000 so lands at 1200 of the outer container;
    // restore undoes the shift for the next sibling.
    painter.translate(holder.Left(), holder.Top());
    paintControls(painter, form, container, QRectF(0, 0, holder.Width(), holder.Height()));
    painter.restore();
}

// Picks the painter by the control's actual type; a type outside this chain draws nothing.
void paintControl(QPainter& painter, ui::Form& form, ui::Control& control)
{
    if (auto* label = dynamic_cast<ui::Label*>(&control)) {
        paintLabel(painter, *label);
    } else if (auto* frame = dynamic_cast<ui::Frame*>(&control)) {
        // The frame itself goes first, so that what stands on it is drawn over it.
        paintFrame(painter, *frame);
        paintPlacedOn(painter, form, *frame, *frame);
    } else if (auto* box = dynamic_cast<ui::PictureBox*>(&control)) {
        paintPictureBox(painter, *box);
        paintPlacedOn(painter, form, *box, *box);
    } else if (auto* image = dynamic_cast<ui::Image*>(&control)) {
        paintImage(painter, *image);
    } else if (auto* line = dynamic_cast<ui::Line*>(&control)) {
        paintLine(painter, *line);
    } else if (auto* shape = dynamic_cast<ui::Shape*>(&control)) {
        paintShape(painter, *shape);
    }
    // No buttons or inputs: sheets hide theirs first.
}

void paintControls(QPainter& painter, ui::Form& form, ui::Container& container, const QRectF& area)
{
    painter.save();
    // Intersecting keeps the outer holders' clips in force, so a nested control is cut by each of
    // them.
    painter.setClipRect(area, Qt::IntersectClip);
    // A hidden holder is skipped together with all it holds.
    for (ui::Control* control : form.controlsOn(container))
        if (control->Visible())
            paintControl(painter, form, *control);
    painter.restore();
}

} // namespace

void paintForm(QPainter& painter, ui::Form& form)
{
    const QRectF client(0, 0, form.ScaleWidth(), form.ScaleHeight());
    painter.fillRect(client, ui::toQColor(form.BackColor()));
    paintControls(painter, form, form, client);
}

} // namespace platform::print
