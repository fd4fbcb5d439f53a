#pragma once
// A tab control: a strip of tabs over one page per tab. Controls are placed on a page with
// Left/Top measured from the tab control's own top left corner; the controls of a tab that is not
// current are hidden with their page and keep their own Visible flag. A store into Tab by code
// that changes it runs Click(previous tab) at once, nested, so a handler may store Tab again; the
// user's choice of a tab runs it from the event boundary. A press on the strip runs MouseDown.
#include "platform/ui/control.h"

#include <memory>
#include <vector>

class QTabBar;

namespace platform::ui {

class TabPage;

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
    // A mouse button pressed on the tab strip: button 1 left, 2 right, 4 middle; shift as for keys.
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
