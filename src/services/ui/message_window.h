#pragma once
// Large text that closes itself after a second.
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace services {

class ProgramBasics;

// Reads `messText` at load; the shell keeps the text.
class FrmMessWindow : public platform::ui::Form {
public:
    FrmMessWindow(ProgramBasics& program, const QString& messText);

    platform::ui::Label LblMess{*this};
    platform::ui::Timer TimClose{*this};

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;

private:
    void TimClose_Timer();

    ProgramBasics& program_;
    const QString& messText_;
};

} // namespace services
