#pragma once
// Printed frames, images, boxes, lines, shapes.
class QPainter;

namespace platform::ui {
class Frame;
class Image;
class Line;
class PictureBox;
class Shape;
} // namespace platform::ui

namespace platform::print {

// Grey box, its top broken behind the caption.
void paintFrame(QPainter& painter, const ui::Frame& frame);
// Own size or stretched; clipped to the control.
void paintImage(QPainter& painter, const ui::Image& image);
// Picture top left; the drawing as vectors.
void paintPictureBox(QPainter& painter, const ui::PictureBox& box);
void paintLine(QPainter& painter, const ui::Line& line);
void paintShape(QPainter& painter, const ui::Shape& shape);

} // namespace platform::print
