#pragma once
// What nearly all code needs of one run, and no more.
#include "platform/runtime.h"
#include "services/settings_store.h"
#include "text/core/text_state.h"

namespace services {

// `Program` is one; code below the windows takes this, so it
// never reaches a window or another subsystem's state.
class ProgramBasics {
public:
    explicit ProgramBasics(platform::Runtime& runtime) : runtime(runtime), settings(runtime.info.configFile) {}
    ProgramBasics(const ProgramBasics&) = delete;
    ProgramBasics& operator=(const ProgramBasics&) = delete;

    platform::Runtime& runtime;
    platform::dialogs::Dialogs& dialogs() { return runtime.dialogs; }
    const platform::sys::SystemInfo& system() const { return runtime.info; }
    [[noreturn]] void end() { runtime.ending.endProgram(); }

    QString langText(int number) const { return lang.LangText[number]; }

    SettingsStore settings;
    text::TextState lang;

protected:
    ~ProgramBasics() = default;
};

} // namespace services
