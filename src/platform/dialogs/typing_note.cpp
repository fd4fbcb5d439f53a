#include "platform/dialogs/typing_note.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace platform::dialogs {

namespace {

// Long enough to read while typing on.
int readingMs(const QString& text) { return 8000 + 50 * int(text.size()); }

// Two or three lines; at most half the screen.
constexpr int WidestInCharacters = 48;

QRect globalRect(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// What a note must not cover: the window's buttons;
// with `controls`, its labels and whatever else takes
// the keyboard.
QList<QRect> inTheWay(const QWidget& box, bool controls)
{
    QList<QRect> rects;
    for (const QWidget* widget : box.window()->findChildren<QWidget*>()) {
        const bool wanted = qobject_cast<const QAbstractButton*>(widget)
            || (controls && (widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QLabel*>(widget)));
        // A grid holding the box is where it is typed.
        if (wanted && widget != &box && !widget->isAncestorOf(&box) && widget->isVisible())
            rects << globalRect(*widget);
    }
    return rects;
}

// Below or above the box, else beside or past its
// window; at worst below the box as it fits.
QPoint notePlace(const QWidget& box, QSize size, const QRect& screen)
{
    const QRect at = globalRect(box);
    const QRect window = box.window()->frameGeometry();
    const auto alongBox = [&](int y) {
        return QPoint(std::clamp(at.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())), y);
    };
    const QPoint candidates[] = {alongBox(at.bottom() + 1),
                                 alongBox(at.top() - size.height()),
                                 {window.right() + 1, at.top()},
                                 {window.left() - size.width(), at.top()},
                                 alongBox(window.bottom() + 1),
                                 alongBox(window.top() - size.height())};
    for (const bool controls : {true, false}) {
        const QList<QRect> obstacles = inTheWay(box, controls);
        for (const QPoint& candidate : candidates) {
            const QRect note(candidate, size);
            const bool clear = screen.contains(note) && !note.intersects(at)
                && std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect& r) { return note.intersects(r); });
            if (clear)
                return candidate;
        }
    }
    return at.bottom() + size.height() < screen.bottom() ? candidates[0] : candidates[1];
}

} // namespace

TypingNote::TypingNote(QWidget& box)
    : QFrame(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput), box_(&box),
      text_(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setFont(QToolTip::font());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addWidget(text_, 1);
    closer_.setSingleShot(true);
    connect(&closer_, &QTimer::timeout, this, &QWidget::close);
}

TypingNote* TypingNote::shownFor(const QWidget& box)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* note = dynamic_cast<TypingNote*>(window); note && note->box_ == &box && note->isVisible())
            return note; // not one that is closing
    return nullptr;
}

void TypingNote::tell(QWidget& box, const QString& notice)
{
    TypingNote* note = shownFor(box);
    if (!note)
        note = new TypingNote(box);
    note->add(notice);
}

QString TypingNote::text() const { return text_->text(); }

void TypingNote::add(const QString& notice)
{
    if (!notices_.contains(notice))
        notices_ << notice;
    text_->setText(notices_.join(QStringLiteral("\n\n")));
    fit();
    moveBesideBox();
    const bool firstShown = !isVisible();
    QWidget::show();
    if (frameSize() != size()) // a frame known only once shown
        moveBesideBox();
    if (firstShown)
        letClicksThrough();
    raise();
    closer_.start(readingMs(text()));
}

// Qt on X11 loses a window's empty input shape when it
// remakes the native window before mapping it: set again.
void TypingNote::letClicksThrough()
{
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
}

void TypingNote::fit()
{
    ensurePolished(); // its style sets the size
    const QRect screen = box_->screen()->availableGeometry();
    const QFontMetrics metrics(text_->font());
    int natural = 0;
    for (const QString& line : text().split(u'\n'))
        natural = std::max(natural, metrics.horizontalAdvance(line) + 1);
    const int widest = std::min(metrics.averageCharWidth() * WidestInCharacters, screen.width() / 2);
    text_->setFixedWidth(std::min(natural, widest));
    adjustSize();
}

void TypingNote::moveBesideBox() { move(notePlace(*box_, frameSize(), box_->screen()->availableGeometry())); }

} // namespace platform::dialogs
