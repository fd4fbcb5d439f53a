// The received-data page's two buttons that talk to the instrument.
#include "instrument/memory_clear.h"
#include "instrument/record_transfer.h"
#include "instrument/usb_link.h"
#include "platform/error_box.h"
#include "platform/ui/input_block.h"
#include "program.h"
#include "received/received_page.h"
#include "services/messages.h"
#include "services/main_frame.h"
#include "text/text_numbers.h"

namespace received {

void ReceivedPage::setInstrumentButtons(bool enabled)
{
    CmdDataForward.setEnabled(enabled);
    CmdDataDelete.setEnabled(enabled);
}

void ReceivedPage::CmdDataForward_Click()
{
    instrument::InstrumentState& state = program_.instrument;
    // From the first look for the instrument to the rebuilt list the window waits, and both
    // buttons come back on every way out, an error or the end of the program included.
    const platform::ui::InputBlock inert(main_);
    struct ButtonsBack {
        ReceivedPage& page;
        ~ButtonsBack() { page.setInstrumentButtons(true); }
    } buttonsBack{*this};
    setInstrumentButtons(false);
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataForward_Click"), [&] {
        state.link().IV_TRACER_DEVICE_CHECK();
        state.ForwardOpenFailed = false;
        const bool transferred = instrument::QtaForwordData(program_, transferProgress_);
        if (!transferred && state.ForwardOpenFailed)
            services::showText(program_, texts::InstrumentNotOpened, platform::dialogs::Icon::Warning);
    });
    // Whatever the transfer met, even an instrument that would not open again for its clock after
    // the files were written, the list shows what the folder now holds.
    ForwardDataView();
}

void ReceivedPage::CmdDataDelete_Click()
{
    const platform::ui::InputBlock inert(main_);
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataDelete_Click"),
                      [&] { instrument::clearInstrumentMemory(program_, program_.instrument.link()); });
}

} // namespace received
