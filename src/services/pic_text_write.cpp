/*
 * Draws one centred line into a pixmap and makes that the box's picture. The box's font is set
 * first, because the painter takes its font from the widget afterwards. Everything runs inside
 * guarded, which handles a fault at any step.
 */
#include "services/pic_text_write.h"

#include "platform/error_box.h"
#include "platform/ui/colour.h"
#include "platform/ui/picture_box.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace services {

namespace {

QColor colourOf(const QWidget& widget, std::uint32_t value)
{
    // The one system colour resolved here; others with the top bit set, such as 0x80000005, raise
    // error 380.
    if (value == SystemButtonFace)
        return QApplication::palette(&widget).color(QPalette::Button);
    if (value & 0x80000000u)
        platform::raiseError(380, QStringLiteral("Invalid property value"));
    return platform::ui::toQColor(value);
}

} // namespace

void PicTextWrite(platform::dialogs::Dialogs& dialogs, platform::ui::PictureBox& box, const QString& text,
                  std::uint32_t foreColor, std::uint32_t backColor, double fontSize, PicTextMode)
{
    platform::guarded(dialogs, QStringLiteral("PicTextWrite"), [&] {
        box.setPicture(QPixmap());
        QWidget& widget = *box.widget();
        // Resolved before the setters, so a refused background leaves the box's colours and font
        // as they were.
        const QColor back = colourOf(widget, backColor);
        box.setForeColor(foreColor);
        box.setFontSize(fontSize);
        box.setBackColor(platform::ui::fromQColor(back));

        const QSize inside = widget.contentsRect().size();
        if (inside.isEmpty())
            return;
        // At ratio 2 an inside of 100 x 40 gets 200 x 80 pixels, still drawn in 100 x 40
        // coordinates.
        const qreal ratio = widget.devicePixelRatioF();
        QPixmap picture(inside * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(back);
        QPainter painter(&picture);
        painter.setFont(widget.font());
        painter.setPen(platform::ui::toQColor(foreColor));
        painter.drawText(QRect(QPoint(0, 0), inside), Qt::AlignCenter | Qt::TextSingleLine, text);
        painter.end();
        box.setPicture(picture);
    });
}

} // namespace services
