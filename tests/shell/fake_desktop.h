#pragma once
// A stand-in window manager on a virtual X screen.
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

struct xcb_connection_t;

namespace desktop_test {

// A window stating no position goes top left, standing
// in for a real desktop's own rule. Nothing runs unless
// the test drives it.
class FakeDesktop {
public:
    // Takes over the app's display; on failure running() is
    // false and error() says why.
    FakeDesktop();
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    bool running() const;
    QString error() const { return error_; }

    // Answers pending map and configure requests, then waits
    // until the app has handled the results (`window`, a
    // top-level one, carries the mark). False if it never came.
    bool settle(unsigned window);
    // As a user's drag: the desktop itself moves it.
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
