#pragma once
// The catalogue page (page 3 of the main window): module and power-conditioner models by maker,
// one sheet each.
#include "platform/grid/list_grid.h"
#include "platform/ui/container.h"
#include "platform/ui/control_array.h"
#include "platform/ui/tab_control.h"

class Program;

namespace shell {
class FrmMain;
}

namespace catalogue {

class CataloguePage {
public:
    CataloguePage(Program& program, shell::FrmMain& main, platform::ui::Container& page);

    platform::ui::TabControl SSTab2; // sheet 0 modules, 1 power conditioners
    platform::ui::ControlArray<platform::grid::ListGrid> MfgMakerList;
    platform::ui::ControlArray<platform::grid::ListGrid> MfgSerialNoList;

    // Every caption of both sheets from the loaded language.
    void applyCaptions();
    // Reads a catalogue again (which also refills the array window's maker lists).
    void ModuleDataRead();
    void PowConDataRead();
    // Rebuild a sheet's maker list.
    void MakerListIni();
    void PowConListIni();
    // Stores the entry shown on `sheet`; false when refused or failed.
    bool CmdModuleReg_Click(int sheet);

private:
    Program& program_;
    shell::FrmMain& main_;
};

} // namespace catalogue
