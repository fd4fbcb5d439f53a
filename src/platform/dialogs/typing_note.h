#pragma once
// A note of what typing in a box lost.
#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QLabel;

namespace platform::dialogs {

// A tooltip: a modal box would take the keys typed
// after (a blank presses OK). One per box; it stays
// a while after the last notice, whatever has the
// focus, and outlives the box: Enter or Tab usually
// follows the refused key at once. Clicks go through.
class TypingNote : public QFrame {
public:
    // Joins the note already shown, if any.
    static void tell(QWidget& box, const QString& notice);
    // The note up for `box`, if any.
    static TypingNote* shownFor(const QWidget& box);

    QString text() const;

private:
    explicit TypingNote(QWidget& box);
    void add(const QString& notice);
    void fit();
    void moveBesideBox();
    void letClicksThrough();

    QPointer<QWidget> box_;
    QLabel* text_;
    QStringList notices_;
    QTimer closer_;
};

} // namespace platform::dialogs
