#pragma once
// A line or block of text.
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
    // ui:: needed: here Alignment is the property.
    ui::Alignment Alignment() const { return alignment_; }
    void setAlignment(ui::Alignment alignment);
    // Centred, a low cell cuts leading, not foot.
    bool VerticallyCentred() const { return vertical_ == Qt::AlignVCenter; }
    void setVerticallyCentred(bool centred);
    bool WordWrap() const;
    void setWordWrap(bool wrap);
    bool Border() const { return border_; }
    void setBorder(bool border); // a single line around it
    // Too wide (wrapped: too high): drawn smaller, in
    // steps to a floor. FontSize gives the size drawn.
    static constexpr double ShrinkStep = 0.25;
    static constexpr double SmallestShrunkPoints = 5;
    bool ShrinkToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool shrink);
    double GivenFontSize() const { return designPoints_ > 0 ? designPoints_ : FontSize(); }
    bool Transparent() const { return transparent_; } // the back style
    void setTransparent(bool transparent);

    Event<void()> Click;
    Event<void()> DblClick;

protected:
    void fontChanged() override;
    void applyColours() override;

private:
    void fitToCaption();
    void shrinkToRoom();

    QLabel* label_;
    ui::Alignment alignment_ = ui::Alignment::Left;
    bool autoSize_ = false;
    bool border_ = false;
    bool transparent_ = false;
    bool shrinkToFit_ = false;
    double designPoints_ = 0; // the size the window gave it
    double shrunkPoints_ = 0; // the size it is drawn in while shrunk, else 0
    Qt::Alignment vertical_ = Qt::AlignTop;
};

} // namespace platform::ui
