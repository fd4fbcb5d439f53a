#pragma once
// A strip of tabs over one page per tab.
#include "platform/ui/control.h"

#include <memory>
#include <vector>

class QTabBar;

namespace platform::ui {

class TabPage;

// Page controls place from the control's corner. A
// store changing Tab runs Click(previous), nested.
class TabControl : public Control {
public:
    explicit TabControl(Container& parent, int tabs = 3);
    ~TabControl() override;

    int Tabs() const;
    void setTabs(int tabs); // at least 1, else 380; the current tab stays when it still exists
    int Tab() const { return tab_; }
    void setTab(int tab); // out of range: 380
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool enabled);
    bool TabVisible(int tab) const;
    void setTabVisible(int tab, bool visible);

    Container& page(int tab);

    Event<void(int previousTab)> Click;
    // On the strip; codes of keys.h.
    Event<void(int button, int shift)> MouseDown;

private:
    void checkTab(int tab) const;
    void show(int tab);
    void layoutPages();

    QTabBar* bar_;
    QWidget* frame_; // the border around the pages
    std::vector<std::unique_ptr<TabPage>> pages_;
    int tab_ = 0;
};

} // namespace platform::ui
