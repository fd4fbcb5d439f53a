#pragma once
// Typing as the user does it: each key, and each word an input method commits, goes to whatever
// holds the keyboard at that moment, one at a time from the event loop, so that a window which
// opens on one key gets the keys after it. A modal window that opened meanwhile and is still up
// after the last key is closed, so that a test fails on what was lost instead of waiting for ever.
// Made with `into`, everything goes straight to that widget, for a window that is not on screen.
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

class UserTyping {
public:
    explicit UserTyping(QWidget* into = nullptr) : into_(into) {}

    // Each character a key of its own, carrying it.
    UserTyping& keys(const QString& text)
    {
        for (QChar c : text)
            steps_.push_back([this, c] {
                const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown;
                if (into_)
                    QTest::sendKeyEvent(QTest::Click, into_.data(), key, QString(c), Qt::NoModifier);
                else if (QWindow* window = QGuiApplication::focusWindow())
                    QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
            });
        return *this;
    }
    // A word an input method commits.
    UserTyping& commit(const QString& text)
    {
        steps_.push_back([this, text] {
            if (QObject* target = into_ ? into_.data() : QGuiApplication::focusObject()) {
                QInputMethodEvent event;
                event.setCommitString(text);
                QApplication::sendEvent(target, &event);
            }
        });
        return *this;
    }
    // Delivers everything; false when it could not finish.
    bool deliver()
    {
        QApplication::processEvents(); // a window shown or activated just now takes the keyboard first
        startModal_ = QApplication::activeModalWidget();
        done_ = false;
        next();
        return QTest::qWaitFor([this] { return done_; });
    }

private:
    // The next step is due before this one runs: a window this one opens runs its own event loop.
    void next()
    {
        QTimer::singleShot(0, qApp, [this] {
            if (steps_.empty())
                return finish();
            const std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            next();
            step();
        });
    }
    void finish()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == startModal_) {
            done_ = true;
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, qApp, [this] { finish(); });
    }

    QPointer<QWidget> into_;
    std::deque<std::function<void()>> steps_;
    QPointer<QWidget> startModal_;
    bool done_ = false;
};
