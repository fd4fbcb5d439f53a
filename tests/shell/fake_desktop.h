#pragma once
// A stand-in window manager on a virtual X screen, for tests that need a desktop which places
// windows. It maps what asks to be mapped, moves a window the way a user's drag does, and puts a
// window that states no position of its own into the top left corner, as a real desktop puts
// such a window wherever its own rule says. Driven step by step by the test: nothing runs behind
// its back.
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

struct xcb_connection_t;

namespace desktop_test {

class FakeDesktop {
public:
    // Takes over the window management of the X display the application runs on; running() is
    // false, and error() says why, when that fails.
    FakeDesktop();
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    bool running() const;
    QString error() const { return error_; }

    // Answers every map and configure request the application has made so far, then lets the
    // application handle all that came of it (`window`, one of its top-level windows, carries
    // the mark that says so). False when the mark never came back.
    bool settle(unsigned window);
    // Moves a top-level window as the user would: the desktop itself moves it.
    bool drag(unsigned window, QPoint clientTopLeft);

private:
    struct Xcb;
    class MarkWatch;
    void roundTrip(xcb_connection_t* connection);
    bool statesPosition(unsigned window);
    void answerRequests();
    bool markHandled(unsigned window);

    std::unique_ptr<Xcb> xcb_;
    std::unique_ptr<MarkWatch> watch_;
    unsigned markAtom_ = 0;
    xcb_connection_t* own_ = nullptr; // the desktop's own connection
    xcb_connection_t* app_ = nullptr; // the application's, borrowed from Qt
    QString error_;
};

} // namespace desktop_test
