#pragma once
// The note that tells, beside a box, what the user's typing lost there. A modal box would take
// the very keys typed after the one that was refused (a blank presses its OK), so the note is a
// tooltip window instead: the desktop never gives it the focus or a key, and the user types on
// while reading it. One note per box: a further notice joins the ones it shows. It goes after
// some seconds, on a click, or when the box loses the focus or hides.
#include <QFrame>
#include <QStringList>
#include <QTimer>

class QLabel;

namespace platform::dialogs {

class TypingNote : public QFrame {
public:
    // Shows `notice` beside `box`, in the note already there or in a new one.
    static void tell(QWidget& box, const QString& notice);

    QString text() const; // what the note shows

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
