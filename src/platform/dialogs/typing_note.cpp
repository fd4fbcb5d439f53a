#include "platform/dialogs/typing_note.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace platform::dialogs {

namespace {

// Long enough to read while typing on.
int shownFor(const QString& text) { return 8000 + 50 * int(text.size()); }

// Two or three lines; at most half the screen.
constexpr int WidestInCharacters = 48;

} // namespace

TypingNote::TypingNote(QWidget& box)
    : QFrame(&box, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus), box_(box), text_(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    box_.installEventFilter(this);
}

void TypingNote::tell(QWidget& box, const QString& notice)
{
    TypingNote* note = nullptr;
    for (TypingNote* shown : box.findChildren<TypingNote*>(QString(), Qt::FindDirectChildrenOnly))
        if (shown->isVisible()) // not one that is closing
            note = shown;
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
    place();
    QWidget::show();
    raise();
    closer_.start(shownFor(text()));
}

// Below the box, or above at the screen's end.
void TypingNote::place()
{
    const QRect screen = box_.screen()->availableGeometry();
    const QFontMetrics metrics(text_->font());
    int natural = 0;
    for (const QString& line : text().split(u'\n'))
        natural = std::max(natural, metrics.horizontalAdvance(line) + 1);
    const int widest = std::min(metrics.averageCharWidth() * WidestInCharacters, screen.width() / 2);
    text_->setFixedWidth(std::min(natural, widest));
    adjustSize();
    QPoint at = box_.mapToGlobal(QPoint(0, box_.height()));
    if (at.y() + height() > screen.bottom())
        at.setY(box_.mapToGlobal(QPoint(0, 0)).y() - height());
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - width())));
    move(at);
}

bool TypingNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &box_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        close();
    return QFrame::eventFilter(watched, event);
}

void TypingNote::mousePressEvent(QMouseEvent*) { close(); }

} // namespace platform::dialogs
