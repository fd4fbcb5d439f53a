#pragma once
// The cursor the program imposes on all its windows, as a user would have met it.
#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QTimer>

#include <optional>

// None when each window shows its own.
inline std::optional<Qt::CursorShape> imposedCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

// Looks whenever the event loop runs, from its making to its end: while the program waits pumping
// events, say.
class CursorWatch {
public:
    CursorWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { seen_ << imposedCursor(); });
        timer_.start(LookMs);
    }
    const QList<std::optional<Qt::CursorShape>>& seen() const { return seen_; }
    qsizetype seenWaiting() const { return seen_.count(Qt::WaitCursor); }

private:
    static constexpr int LookMs = 10;
    QTimer timer_;
    QList<std::optional<Qt::CursorShape>> seen_;
};
