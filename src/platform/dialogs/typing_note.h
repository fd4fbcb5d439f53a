#pragma once
// A note of what typing in a box lost.
#include <QFrame>
#include <QStringList>
#include <QTimer>

class QLabel;

namespace platform::dialogs {

// A tooltip: a modal box would take the keys typed
// after (a blank presses OK). One per box; goes after
// a while, on a click, or when the box hides or
// loses focus.
class TypingNote : public QFrame {
public:
    // Joins the note already shown, if any.
    static void tell(QWidget& box, const QString& notice);

    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit TypingNote(QWidget& box);
    void add(const QString& notice);
    void place();

    QWidget& box_;
    QLabel* text_;
    QStringList notices_;
    QTimer closer_;
};

} // namespace platform::dialogs
