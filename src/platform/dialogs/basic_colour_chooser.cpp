/*
 * Shows Qt's basic colours as a grid of swatches and returns the chosen one as a number. The
 * swatches share an exclusive button group, so checking one unchecks the last, and the group is
 * the only record of the choice. OK or a double click accepts the dialog, after which the checked
 * id is turned back into its colour; cancelling returns nullopt.
 */
#include "platform/dialogs/basic_colour_chooser.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace platform::dialogs {

namespace {

constexpr int colourCount = 48;
// Must divide colourCount evenly to give a full grid: 48 / 6 = 8.
constexpr int rows = 6; // by 8 columns

// A colour well; the checked one is framed.
class Swatch : public QAbstractButton {
public:
    Swatch(const QColor& colour, QWidget* parent) : QAbstractButton(parent), colour_(colour)
    {
        setCheckable(true);
        setFixedSize(24, 20);
    }

    // Must be set before the swatch can be double-clicked: calling an empty std::function throws.
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isChecked()) {
            // Drawn before a brush is set, so the frame stays unfilled.
            painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
            painter.drawRect(rect().adjusted(1, 1, -1, -1));
        }
        // The outline keeps white visible on white.
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(colour_);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence 4 on
        // the far sides against 3 on the near ones. In a 24 by 20 swatch it covers 3 to 20 across
        // and 3 to 16 down, which leaves three pixels free all round for the frame.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QAbstractButton::mouseDoubleClickEvent(event);
        // Checked first, since the callback accepts the dialog and the checked id is what gets
        // read afterwards.
        setChecked(true);
        onDoubleClick();
    }

private:
    QColor colour_;
};

std::uint32_t bgrOf(const QColor& colour)
{
    // Red goes in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF.
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

} // namespace

std::optional<std::uint32_t> chooseBasicColour(QWidget* parent, const QString& okWord, const QString& cancelWord)
{
    // Qt's context: its translation has these.
    const auto qt = [](const char* text) { return QCoreApplication::translate("QColorDialog", text); };

    QDialog dialog(parent);
    dialog.setObjectName("basicColourChooser");
    dialog.setWindowTitle(qt("Select Color"));
    auto* label = new QLabel(qt("&Basic colors"));
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    QButtonGroup group;
    for (int i = 0; i < colourCount; ++i) {
        auto* swatch = new Swatch(QColorDialog::standardColor(i), &dialog);
        swatch->setObjectName(QStringLiteral("basicColour%1").arg(i));
        swatch->onDoubleClick = [&dialog] { dialog.accept(); };
        group.addButton(swatch, i);
        // Swatch 13 goes to row 13 % 6 = 1, column 13 / 6 = 2.
        grid->addWidget(swatch, i % rows, i / rows); // by columns, as Qt lays them out
        // Only the first black is checked, should the palette hold it twice.
        if (QColorDialog::standardColor(i) == Qt::black && !group.checkedButton())
            swatch->setChecked(true);
    }
    // The label's shortcut key moves the focus to its buddy, so it lands on the current choice.
    label->setBuddy(group.checkedButton() ? group.checkedButton() : group.button(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (!okWord.isEmpty())
        buttons->button(QDialogButtonBox::Ok)->setText(okWord);
    if (!cancelWord.isEmpty())
        buttons->button(QDialogButtonBox::Cancel)->setText(cancelWord);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int chosen = group.checkedId();
    // With no black in the palette nothing starts checked; OK then gives 0, which is black as
    // well.
    return chosen < 0 ? 0 : bgrOf(QColorDialog::standardColor(chosen));
}

} // namespace platform::dialogs
