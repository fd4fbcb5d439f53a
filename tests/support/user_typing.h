#pragma once
// Typing as a user does: each key or committed word goes to
// whatever holds the keyboard then, one per event-loop pass, so
// a window one key opens gets the keys after it. A modal window
// left open at the end is closed: a test fails, not hangs.
// With `into`, all goes to that widget (a window not on screen).
// `paced` waits between steps, as a typist does.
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

    // One key per character.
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
    UserTyping& press(Qt::Key key)
    {
        steps_.push_back([this, key] {
            if (into_)
                QTest::sendKeyEvent(QTest::Click, into_.data(), key, QString(), Qt::NoModifier);
            else if (QWindow* window = QGuiApplication::focusWindow())
                QTest::sendKeyEvent(QTest::Click, window, key, QString(), Qt::NoModifier);
        });
        return *this;
    }
    // Between two keys, as a step of its own.
    UserTyping& then(std::function<void()> step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }
    UserTyping& paced(int msPerStep)
    {
        msPerStep_ = msPerStep;
        return *this;
    }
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
    // False when it could not finish.
    bool deliver()
    {
        QApplication::processEvents(); // a window just shown takes the keyboard first
        startModal_ = QApplication::activeModalWidget();
        done_ = false;
        next();
        return QTest::qWaitFor([this] { return done_; });
    }

private:
    // Queue the next step first: a window this one opens
    // blocks in its own event loop.
    void next()
    {
        QTimer::singleShot(steps_.empty() ? 0 : msPerStep_, qApp, [this] {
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
    int msPerStep_ = 0;
};
