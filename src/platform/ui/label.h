#pragma once
// A line or block of text. With AutoSize it takes the size of its caption in its font.
#include "platform/ui/alignment.h"
#include "platform/ui/control.h"

class QLabel;

namespace platform::ui {

class Label : public Control {
public:
    explicit Label(Container& parent);

    QString Caption() const;
    void setCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    void setAlignment(Alignment alignment);
    void setWordWrap(bool wrap);
    bool Transparent() const { return transparent_; } // the back style
    void setTransparent(bool transparent);

    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void fontChanged() override { fitToCaption(); }
    void applyColours() override;

private:
    void fitToCaption();

    QLabel* label_;
    bool autoSize_ = false;
    bool transparent_ = false;
};

} // namespace platform::ui
