/*
 * Draws a chart frame and one curve into a recorded drawing, paints that drawing into an A4 PDF
 * through Qt, then reads the PDF back. The axis numbers, units and caption words must be found as
 * text, and the file must hold no image.
 */
#include "chart_support.h"
#include "platform/draw/drawing_painter.h"
#include "plot/chart_curves.h"
#include "plot/chart_frame.h"
#include "support/pdf_tools.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chart_test;

TEST(ChartPdf, AChartPrintedThroughTheDrawingIsVector)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::draw::Drawing drawing = picture();
    plot::PlotScale scale;
    plot::PlotFrame frame;
    const plot::ChartCurve sweep = curve({0, 20, 40, 52.34}, {8.53, 8.4, 7.9, 0}, 8.6);
    plot::drawChartFrame(drawing, scale, frame, {sweep}, {0.5, 100, 10, true}, "String curves");
    plot::drawChartCurve(drawing, scale, frame, sweep, {0xFF0000, 0x0000FF}, true);

    const QString file = dir.filePath("chart.pdf");
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    // The target keeps the drawing's shape: 1600 / 960 and 8000 / 4800 are both 5:3.
    platform::draw::paintDrawing(painter, drawing, QRectF(300, 300, 1600, 960), 300);
    // Ending the painter completes the PDF, so it has to come before the file is read.
    ASSERT_TRUE(painter.end());

    const QStringList words = pdfText(file).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const char* word : {"0.00", "4.50", "9.00", "0.0", "30.0", "60.0", "0", "200", "400", "(A)", "(W)", "(V)", "String", "curves"})
        EXPECT_TRUE(words.contains(word)) << word << ": " << words.join(' ').toStdString();
    EXPECT_EQ(pdfImageCount(file), 0);
}
