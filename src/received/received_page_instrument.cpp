// The received-data page's two buttons that talk to the instrument.
#include "instrument/record_transfer.h"
#include "instrument/usb_link.h"
#include "platform/error_box.h"
#include "platform/ui/input_block.h"
#include "program.h"
#include "received/received_page.h"
#include "shell/main_window.h"
#include "shell/program_identity.h"

namespace received {

namespace texts {
constexpr int InstrumentNotOpened = 564;
} // namespace texts

void ReceivedPage::setInstrumentButtons(bool enabled)
{
    CmdDataForward.setEnabled(enabled);
    CmdDataDelete.setEnabled(enabled);
}

void ReceivedPage::CmdDataForward_Click()
{
    instrument::InstrumentState& state = program_.instrument;
    // Both buttons come back on every way out, an error or the end of the program included.
    struct ButtonsBack {
        ReceivedPage& page;
        bool armed = false;
        ~ButtonsBack()
        {
            if (armed)
                page.setInstrumentButtons(true);
        }
    } buttonsBack{*this};
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataForward_Click"), [&] {
        state.link().IV_TRACER_DEVICE_CHECK();
        setInstrumentButtons(false);
        buttonsBack.armed = true;
        state.ForwardOpenFailed = false;
        bool transferred = false;
        {
            // The transfer shows its progress and messages; the window under it waits.
            const platform::ui::InputBlock inert(main_);
            transferred = instrument::QtaForwordData(program_, transferProgress_);
        }
        if (!transferred && state.ForwardOpenFailed)
            platform::dialogs::inform(program_.dialogs(), program_.langText(texts::InstrumentNotOpened),
                                      shell::ProgramTitle, platform::dialogs::Icon::Warning);
        // Also when the instrument failed to open for its clock after the files were written.
        ForwardDataView();
    });
}

void ReceivedPage::CmdDataDelete_Click()
{
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataDelete_Click"),
                      [&] { instrument::clearInstrumentMemory(program_, program_.instrument.link()); });
}

} // namespace received
