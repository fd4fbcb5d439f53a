/*
 * Gives the data-view tests a running program over a temporary data folder, with helpers that
 * write customers and measurements, open a history and read the grid back. The usual path is
 * storeCustomer(), then writeMeasurements(), then openHistory() or enterDataView(); a later step
 * relies on the files of the earlier ones. openHistory() sets the page's combos directly, while
 * enterDataView() goes by way of the customer page. ProgramOnHistory loads the same folder into a
 * set of its own, so that two programs can meet only through the files.
 */
#pragma once
// The data-view page over a temporary data folder.
#include "customers/customer_files.h"
#include "customers/ui/customer_page.h"
#include "history/core/history_load.h"
#include "history/core/meas_list_colours.h"
#include "history/ui/data_view_page.h"
#include "instrument/core/meas_file_name.h"
#include "instrument/core/measurement_file.h"
#include "platform/numbers/number_text.h"
#include "shell/ui/main_window.h"
#include "support/customer_stamps.h"
#include "support/program_fixture.h"
#include "text/language_files.h"

#include <QDir>
#include <QFileInfo>

class DataViewTest : public ProgramFixture {
protected:
    using MeasRecord = instrument::MeasRecord;
    using Fields = std::vector<std::pair<int, QString>>;

    void SetUp() override
    {
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
        markMissingTexts();
        // Made before the window is, because loading the window already builds the customer list.
        QDir().mkpath(dataRoot() + "/USER_DATA");
        // The window reads the catalogue on load; models go in after.
        mainWindow();
        // Three models of one maker that storeCustomer() can put into rows. SR-NA has an empty
        // Alpha, for tests that need a model with a value left out.
        program().catalogue.ModuleCatalog.addMaker(
            {"Sunrise", {module("SR-250", "250", "-0.41", "0.005"), module("SR-300", "300", "-0.5", "0.006"),
                         module("SR-NA", "200", "-0.45", "")}});
    }

    // Beta, Rs and K fixed; the rest as given.
    static catalogue::ModuleModel module(const QString& name, const QString& pm, const QString& pmTemp,
                                         const QString& alpha)
    {
        catalogue::ModuleModel model;
        model.Name = name;
        model.Pm = pm;
        model.PmTempCoef = pmTemp;
        model.Alpha = alpha;
        model.Beta = "-0.13";
        model.Rs = "0.35";
        model.K = "0.0012";
        return model;
    }

    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    history::DataViewPage& page() { return mainWindow().dataViewPage(); }
    // The program's own set and not a copy, so a test sees what the page's handlers have just
    // done.
    history::MeasSet& set() { return program().history; }
    platform::grid::ListGrid& list() { return page().MfgMeasList; }
    QString text(int n) { return program().langText(n); }

    QString customerFolder(const QString& number, const QString& name) const
    {
        return dataRoot() + "/USER_DATA/" + number + '_' + name;
    }
    // `history` counts from 1 here, as in the folder names: 2 and roof give
    // USER_DATA/0001_Alpha/2_roof. openHistory() and enterDataView() count from 0, so the same
    // history is 1 there.
    QString historyFolder(const QString& number, const QString& name, int history, const QString& title) const
    {
        return customerFolder(number, name) + '/' + QString::number(history) + '_' + title;
    }

    // Row r in group r / 5 + 1: ten of its Sunrise model in
    // series. Listed in the customer list too.
    void storeCustomer(const QString& number, const QString& name, const QStringList& histories,
                       const std::vector<std::pair<int, QString>>& rows = {{0, "SR-250"}, {5, "SR-250"}})
    {
        customers::CustomerState stored;
        stored.CurUser.ManageNo = number;
        stored.CurUser.Name = name;
        stored.CurUser.SiteName = name + " site";
        // The division picks the group's maker slot: rows 0 to 4 share slot 0, and row 5 is the
        // first of slot 1.
        for (const auto& [row, model] : rows) {
            stored.CurArray.Maker[std::size_t(row / 5)] = "Sunrise";
            // Has to agree with the Pm given to the same model in SetUp(); a new model needs an
            // entry in both places.
            const QString pm = model == "SR-300" ? "300" : model == "SR-NA" ? "200" : "250";
            stored.CurArray.Row[std::size_t(row)] = {model, "10", "1", pm, "37.5", "8.9"};
        }
        // Title i belongs to the history whose folder has the number i + 1.
        for (int i = 0; i < histories.size(); ++i)
            stored.WorkHistoryList[std::size_t(i)].Title = histories[i];
        const customers::CustomerPlace place{dataRoot(), customers::TreeNames::fromTexts(program().lang)};
        const QString folder = number + '_' + name; // written again when the customer is there already
        // Empty for a new customer. For one already on disk it names the existing folder, so that
        // the save replaces its files.
        const QString current = QFileInfo::exists(place.customer(folder)) ? folder : QString();
        if (!current.isEmpty()) {
            stored.CurUserFolder = current;
            customers::restampCustomerFiles(stored, place); // what stands there is written over
        }
        // A true result means the save failed. The assertion then leaves this method, and the
        // customer is not added to the list.
        ASSERT_FALSE(customers::UserDataSave(stored, place, current, folder));
        // Added at the end on each call. The customer index given to openHistory() is a place in
        // this list, not a customer number.
        customers::UserListEntry entry;
        entry.ManageNo = number;
        entry.Name = name;
        entry.Folder = folder;
        program().customers.UserList.push_back(entry);
    }

public:
    // 800 W/m2, 40 C, a straight 120-point curve; `fields` go
    // over it.
    static MeasRecord measurement(int number, int string, const QString& pm, const Fields& fields = {})
    {
        MeasRecord record;
        record[MeasRecord::Version] = "8.6";
        // The customer part is fixed at 0001, whichever folder the record is written to. String 1
        // and number 3 give 0001-01-03, and the same number sets the minute of the time.
        record[MeasRecord::Code] = QStringLiteral("0001-%1-%2").arg(string, 2, 10, QChar('0')).arg(number, 2, 10, QChar('0'));
        record[MeasRecord::Date] = "25/06/30";
        record[MeasRecord::Time] = QStringLiteral("10:%1:00").arg(number, 2, 10, QChar('0'));
        record[MeasRecord::TempSensor] = "1";
        record[MeasRecord::CellTemp] = "40";
        record[MeasRecord::AirTemp] = "25";
        record[MeasRecord::IrrSensor] = "1";
        record[MeasRecord::Irradiance] = "800";
        record[MeasRecord::Pmax] = pm;
        record[MeasRecord::Voc] = "380.0";
        record[MeasRecord::Isc] = "7.200";
        record[MeasRecord::Vpm] = "300.0";
        record[MeasRecord::Ipm] = "6.500";
        record[MeasRecord::ModelCode] = "0";
        record[MeasRecord::JudgeType] = "2";
        // Laid over the defaults before the curve is built. The curve uses fixed end values, so
        // another Voc or Isc given here does not bend it.
        for (const auto& [field, value] : fields)
            record[field] = value;
        // Voltage rises while current falls: point 0 is 0.0 and 7.200, point 60 is 191.6 and
        // 3.570, point 119 is 380.0 and 0.000.
        for (int p = 0; p < MeasRecord::ClassicPoints; ++p) {
            record.setPoint(MeasRecord::RowVoltage, p, platform::numbers::fixed(380.0 * p / 119, 1));
            record.setPoint(MeasRecord::RowCurrent, p, platform::numbers::fixed(7.2 * (119 - p) / 119, 3));
        }
        return record;
    }

protected:
    // Named by the record's identity.
    QString writeMeasurement(const QString& folder, MeasRecord record)
    {
        // The name comes from the record, so two records with the same identity in one folder
        // share one path. EXPECT is used because a method that returns a value cannot hold an
        // ASSERT.
        const QString path = folder + '/' + instrument::RowFileName(record);
        EXPECT_TRUE(
            instrument::HistoryFileWrite(path, record, {instrument::MeasVariant::History}, program().lang.LangText));
        return path;
    }

    // String 1, Pmax 100, 101, ...
    void writeMeasurements(const QString& folder, int count)
    {
        for (int k = 1; k <= count; ++k)
            writeMeasurement(folder, measurement(k, 1, QString::number(99 + k)));
    }

    // As the page switch leaves it, then both combos set.
    void openHistory(int customer, int history)
    {
        // The order matters: the reset lists the customers and empties the histories, the customer
        // fills the history combo, and the history loads the measurements. Both indexes count from
        // 0.
        asHandler([&] {
            page().DataViewDisplayInitial();
            page().CmbCodeName[0].setListIndex(customer);
            page().CmbHistorySel[0].setListIndex(history);
        });
    }

    // As a user goes: customer page, history (0-based),
    // then the data-view tab.
    void enterDataView(const QString& number, int history = 0) { enterPage(shell::PageDataView, number, history); }

    // The same way into `page`.
    void enterPage(int page, const QString& number, int history)
    {
        // The histories are paged on the customer page, one click for each step, so this has to be
        // done before the tab changes. History 0 needs no click.
        customers::CustomerPage& customerPage = openCustomer(number);
        for (int shown = 0; shown < history; ++shown)
            asHandler([&] { customerPage.CmdScl_Click(customers::CustomerPage::NextPage); });
        asHandler([&] { mainWindow().SSTab.setTab(page); });
    }

    // Reads the customer list anew first.
    customers::CustomerPage& openCustomer(const QString& number)
    {
        customers::CustomerPage& customerPage = mainWindow().customerPage();
        asHandler([&] {
            mainWindow().SSTab.setTab(shell::PageCustomers);
            customerPage.UserListIni(true);
        });
        // Starts below the header row. The customer must have been stored before, as the search
        // runs until its number is found.
        int userRow = 1;
        while (customerPage.MfgUserList.TextMatrix(userRow, 0) != number)
            ++userRow;
        // The click handler is called directly and gets no position, so the row has to be made
        // current first.
        customerPage.MfgUserList.setRow(userRow);
        asHandler([&] { customerPage.MfgUserList_Click(); });
        return customerPage;
    }

    // `box` counts from the top of the view, not of the list. The element hit is TopRow() - 1 +
    // box: with row 10 on top, box 1 ticks element 10. Setting the value sets off the page's
    // handler, as a user's click does.
    void tick(int box, int value = platform::ui::CheckBox::Checked)
    {
        asHandler([&] { page().ChkDspSel[box].setValue(value); });
    }

    QStringList row(int r) { return rowOf(list(), r); }
    std::uint32_t backColour(int r, int col = 0) { return backColourOf(list(), r, col); }

    static QStringList rowOf(platform::grid::ListGrid& grid, int r)
    {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(r, col);
        return cells;
    }
    // Moves the grid's current cell and leaves it there, so a test that relies on Row() or Col()
    // has to read them first.
    static std::uint32_t backColourOf(platform::grid::ListGrid& grid, int r, int col)
    {
        grid.setRow(r);
        grid.setCol(col);
        return grid.CellBackColor();
    }

    // Twips from the grid's left.
    static int middleOf(platform::grid::ListGrid& grid, int col)
    {
        grid.setCol(col);
        return grid.CellLeft() + grid.CellWidth() / 2;
    }
    static int rightBorderOf(platform::grid::ListGrid& grid, int col)
    {
        grid.setCol(col);
        return grid.CellLeft() + grid.CellWidth();
    }
};

// A program on the same history, as another PC runs it:
// loaded once, each tick written at once.
class ProgramOnHistory {
public:
    // The history is read once, here. What others write later reaches this set only through
    // tick().
    ProgramOnHistory(const QString& folder, const customers::ArrayLayout& layout)
    {
        history::loadHistory(set, folder, layout);
    }
    // `afterTicksWritten`: the other program's write landing.
    history::TotalsOutcome tick(int element, bool ticked = true, const std::function<void()>& afterTicksWritten = {})
    {
        // Marking and writing in one go. Use mark() alone to hold a tick back until a later tick()
        // writes both.
        mark(element, ticked);
        return history::DataViewTotalCalc(set, afterTicksWritten);
    }
    // Ticked here, not yet written.
    void mark(int element, bool ticked = true)
    {
        // Both arrays are set together, so that shown and selected agree for this element. Element
        // 0 is the combined row.
        set.MeasShow[std::size_t(element)] = ticked;
        set.MeasSel[std::size_t(element)] = ticked ? 1 : 0;
    }
    history::MeasSet set;
};

// 0001 Alpha's "roof": three measurements, on show.
class RoofHistoryTest : public DataViewTest {
protected:
    // The measurements are written before openHistory(), which lists what it finds in the folder.
    // Derived tests thus start with a loaded history of Pmax 100, 101 and 102.
    void SetUp() override
    {
        DataViewTest::SetUp();
        storeCustomer("0001", "Alpha", {"roof"});
        writeMeasurements(folder(), 3);
        mainWindow().Show();
        openHistory(0, 0);
    }
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }
    // Only measurement files: the pattern asks for two underscores, which leaves out MeasData.csv
    // and CheckMemory.csv. Sorted by name, so the order is the same on each run.
    QStringList files() const { return QDir(folder()).entryList({"*_*_*.csv"}, QDir::Files, QDir::Name); }
};
