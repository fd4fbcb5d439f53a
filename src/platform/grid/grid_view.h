#pragma once
// The Qt side of a list grid.
#include <QTableWidget>
#include <functional>

namespace platform::grid {

struct GridMouse {
    int button; // 1 left, 2 right, 4 middle; for a move, the buttons held
    int shift;  // 1 Shift, 2 Ctrl, 4 Alt
    QPoint at;  // pixels from the grid's top left corner
};

// Its header row is the grid's fixed row.
class GridView : public QTableWidget {
public:
    GridView();

    std::function<void(const GridMouse&)> onMouseDown;
    std::function<void(const GridMouse&)> onMouseMove;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // Scrolled by the user or a resize; queued.
    std::function<void()> onScrolled;
    // It, or a window or page around it, was shown.
    std::function<void()> onShown;

    bool wheelHooked() const { return wheelHooked_; }
    void setWheelHooked(bool hooked) { wheelHooked_ = hooked; }
    bool hasVerticalScrollBar() const;

    // Brings scroll ranges up to date now.
    void settle();

    // While set, view moves leave Row/Col and report no scroll.
    bool quiet() const { return quiet_; }
    class Quiet {
    public:
        explicit Quiet(GridView& view) : view_(view), was_(view.quiet_) { view.quiet_ = true; }
        ~Quiet() { view_.quiet_ = was_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        GridView& view_;
        bool was_;
    };

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridMouse mouseOf(const QMouseEvent& event, QWidget* from, bool held) const;
    void press(const QMouseEvent& event, QWidget* from);
    void release(const QMouseEvent& event, QWidget* from);
    void doubleClick(const QMouseEvent& event);
    void scrolled();

    bool wheelHooked_ = false;
    bool quiet_ = false;
    bool leftPressed_ = false;
    bool afterDoubleClick_ = false;
    bool scrollReportPending_ = false;
};

} // namespace platform::grid
