/*
 * Draws a small picture of a sun, a row of cells and the program title into an image in memory,
 * and returns it as a pixmap built anew on each call.
 */
#include "report/built_in_logo.h"

#include "platform/ui/fonts.h"
#include "services/core/program_identity.h"

#include <QImage>
#include <QPainter>

namespace report {

QPixmap builtInLogo()
{
    QImage logo(150, 30, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // Four solar cells under a sun, then the name.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xA0, 0x20));
    painter.drawEllipse(QRectF(17, 2, 10, 10));
    painter.setBrush(QColor(0x1F, 0x3F, 0x8F));
    // Left edges fall at 3, 10, 17 and 24, leaving one pixel between cells; the last ends at 30,
    // before the text at 36.
    for (int cell = 0; cell < 4; ++cell)
        painter.drawRect(QRectF(3 + 7 * cell, 15, 6, 12));
    QFont font(QString::fromLatin1(platform::ui::fonts::PGothic));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x3F, 0x8F));
    painter.drawText(QRect(36, 0, 112, 30), Qt::AlignVCenter | Qt::AlignLeft, services::ProgramTitle);
    // Painting ends before the image is converted, so the painter no longer holds it.
    painter.end();
    return QPixmap::fromImage(logo);
}

} // namespace report
