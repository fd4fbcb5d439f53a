#pragma once
// The looks of the other printed controls on paper, each in the twips of its container. The
// controls placed on a frame or a picture box are painted after, by the sheet.
class QPainter;

namespace platform::ui {
class Frame;
class Image;
class Line;
class PictureBox;
class Shape;
} // namespace platform::ui

namespace platform::print {

// Its back colour and a dark grey box whose top runs through the middle of the caption's line,
// broken behind the caption.
void paintFrame(QPainter& painter, const ui::Frame& frame);
// Its picture at the picture's own size, or stretched to the control; clipped to the control.
void paintImage(QPainter& painter, const ui::Image& image);
// Its back colour, border, picture at the top left of the inside, and drawing as vectors.
void paintPictureBox(QPainter& painter, const ui::PictureBox& box);
void paintLine(QPainter& painter, const ui::Line& line);
void paintShape(QPainter& painter, const ui::Shape& shape);

} // namespace platform::print
