// Refilling the array window with its handlers, against
// filling its 150 controls bare.
#include "bench_program.h"
#include "bench_report.h"
#include "catalogue/ui/array_window.h"
#include "catalogue/ui/array_window_display.h"
#include "catalogue/core/catalogue_files.h"
#include "platform/numbers/number_text.h"
#include "program.h"

#include <QWidget>

namespace {

// Times catalogue::ArraySetDisplay on a layout with every row used, and compares it with
// PlainControls, which loads as many lists and text boxes with no window logic behind them. main
// fills the program's catalogue and current layout first, then the window's maker lists, since the
// refill works from that state. Both timings read the same CurArray, and nothing is reported
// unless the window shows the result of a real refill.
constexpr int Makers = 10;
constexpr int ModelsPerMaker = 20;

QString modelName(int model) { return QStringLiteral("Model-%1").arg(model); }

void fillCatalogue(catalogue::CatalogueState& state)
{
    for (int mk = 0; mk < Makers; ++mk) {
        catalogue::ModuleMaker maker{QStringLiteral("Maker %1").arg(mk), {}};
        catalogue::PowConMaker pcMaker{QStringLiteral("Inverter %1").arg(mk), {}};
        // Powers run from 150 to 245 in steps of 5. Model names repeat under each maker, so a name
        // identifies a model only together with its maker.
        for (int md = 0; md < ModelsPerMaker; ++md) {
            catalogue::ModuleModel model;
            model.Name = modelName(md);
            model.Pm = platform::numbers::general(150 + md * 5);
            model.Voc = "37.2";
            model.Isc = "8.45";
            model.Alpha = "0.0035";
            model.PmTempCoef = "-0.45";
            maker.Model.push_back(model);
            pcMaker.Model.emplace_back();
            pcMaker.Model.back().Name = modelName(md);
        }
        state.ModuleCatalog.addMaker(maker);
        state.PowConCatalog.addMaker(pcMaker);
    }
}

// Every group and row in use, names in another case.
void fillLayout(customers::ArrayLayout& layout)
{
    for (int g = 0; g < customers::BlockCount; ++g) {
        const auto slot = std::size_t(g);
        layout.Maker[slot] = QStringLiteral("MAKER %1").arg(g);
        // The index 5 * g + r relies on five rows to a block. The model number steps by 3 within a
        // block and wraps at 20: block 9, row 4 gives (12 + 9) % 20 = 1, so the last row holds
        // MODEL-1.
        for (int r = 0; r < customers::RowsPerBlock; ++r)
            layout.Row[std::size_t(5 * g + r)] = {modelName((3 * r + g) % ModelsPerMaker).toUpper(), "12", "2", "200", "37.2", "8.45"};
        layout.Tail[slot] = {platform::numbers::general(g + 1), QStringLiteral("Inverter %1").arg(g), modelName(g)};
    }
    layout.ExDataText = "Junction box, monitor";
}

// The same 150 controls, filled as the refill fills them.
class PlainControls : public platform::ui::Form {
public:
    explicit PlainControls(platform::Runtime& runtime) : Form(runtime)
    {
        for (int i = 0; i < customers::RowCount; ++i) {
            lists.add(i, *this);
            series.add(i, *this);
            parallel.add(i, *this);
        }
    }
    void fill(const customers::ArrayLayout& layout)
    {
        for (int i = 0; i < customers::RowCount; ++i) {
            platform::ui::ComboBox& list = lists[i];
            list.setListIndex(-1);
            list.Clear();
            for (int md = 0; md < ModelsPerMaker; ++md)
                list.AddItem(modelName(md));
            // The modulo keeps the index within the 20 items just added: row 49 selects item 9.
            list.setListIndex(i % ModelsPerMaker);
            const customers::ModuleRow& row = layout.Row[std::size_t(i)];
            // The previous round left these same texts in the boxes, so they are emptied first to
            // make each round set a changed value.
            series[i].setText({});
            parallel[i].setText({});
            series[i].setText(row.Series);
            parallel[i].setText(row.Parallel);
        }
    }

    platform::ui::ControlArray<platform::ui::ComboBox> lists;
    platform::ui::ControlArray<platform::ui::TextBox> series, parallel;
};

} // namespace

int main(int argc, char* argv[])
{
    bench::BenchProgram bench(argc, argv);
    Program& program = bench.program;
    fillCatalogue(program.catalogue);
    fillLayout(program.customers.CurArray);
    catalogue::FrmArraySet& window = program.windows.FrmArraySet.get();
    // Done once and outside the timing, so the cost of listing makers is not part of the refill.
    for (auto kind : {catalogue::Kind::Module, catalogue::Kind::PowCon})
        window.fillMakerLists(kind, catalogue::makerNames(program.catalogue, kind));

    const double refill = bench::bestSeconds([&] { catalogue::ArraySetDisplay(program); });
    PlainControls plain(bench.runtime);
    const double baseline = bench::bestSeconds([&] { plain.fill(program.customers.CurArray); });
    // A total still at "0", a last row with no model selected or any logged dialog means the
    // refill did not do its full work, and its time would mean nothing.
    if (window.LblTotalPm.Caption() == "0" || window.CmbModSel[49].ListIndex() < 0 || !bench.dialogs.log().empty())
        return 1;
    bench::report("arrayset_refill", refill, baseline, 10.0);
    // The same refill in milliseconds, set against a fixed 50 instead of a measured baseline.
    bench::report("arrayset_refill_ms", refill * 1000.0, 50.0, 1.0);
    return 0;
}
