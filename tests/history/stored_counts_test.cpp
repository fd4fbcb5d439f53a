// Series and parallel counts of a customer's array layout as the Windows program stores them (as
// typed): the corrected views total every count that is a number and refuse one that is none.
#include "data_view_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;

class StoredCountsTest : public DataViewTest {
protected:
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }

    // Alpha's MakerData.csv as the Windows program writes it: the rated total, then per group the
    // maker, five rows "model,series,Pm,Voc,Isc,parallel" and three power-conditioner lines, then
    // the other-equipment text. Group 1 holds one SR-250 row; the others are empty.
    void storeCounts(const QString& series, const QString& parallel)
    {
        QStringList lines{"2500"};
        for (int g = 0; g < customers::BlockCount; ++g) {
            lines << (g == 0 ? "Sunrise" : "");
            lines << (g == 0 ? "SR-250," + series + ",250,37.5,8.9," + parallel : ",,,,,");
            for (int r = 1; r < customers::RowsPerBlock; ++r)
                lines << ",,,,,";
            lines << "" << "" << "";
        }
        lines << "";
        writeFile(customerFolder("0001", "Alpha") + "/MakerData.csv", lines.join("\r\n").toLatin1() + "\r\n");
    }

    void pickView(int view)
    {
        asHandler([&] { page().SSTab3.setTab(view); });
    }
    double normalisedPmax() { return platform::numbers::val(set().measurements[0].normalised.fields[MeasRecord::Pmax]); }
};

} // namespace

// The normalised Pm adds Pnom x gamma x (25 - T): at 40 C with SR-250's -0.41 %/C, 0.0615 W for
// each watt of the group's rated power Pnom = 250 W x series x parallel rounded half to even.
// Against one string of ten (2500 W), 2.5 strings (rounded to 2) give 5000 W: 153.75 W more.
TEST_F(StoredCountsTest, CountsThatAreNumbersGiveTheRatedPowerOthersRefuseTheCorrectedViews)
{
    storeCustomer("0001", "Alpha", {"roof"});
    writeMeasurements(folder(), 1);
    storeCounts("10", "1");
    openHistory(0, 0);
    const double oneString = normalisedPmax();

    const struct {
        const char *series, *parallel;
        double ratedPower;             // of group 1 (W)
        const char* refused = nullptr; // no rated power: both corrected views refused, naming this
    } cases[] = {
        {"10", "2.5", 5000},            {"10", "3.5", 10000},             {"10", "0.5", 0},
        {"1 0", "2", 5000},             {"1e1", "", 2500},                {" 10 ", "0", 2500},
        {"1O", "2", 0, "01: Series 1O"}, {"10", "2O", 0, "01: Parallel 2O"}, {"10 pcs", "1", 0, "01: Series 10 pcs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series + std::string(" x ") + c.parallel);
        storeCounts(c.series, c.parallel);
        openHistory(0, 0);
        const QString refusal = c.refused ? text(texts::ArrayModelMissing) + "   [" + c.refused + "]\n\n" + text(texts::CompleteTheArrayLayout) : QString();
        for (const int view : {1, 2}) {
            if (c.refused)
                dialogs().answer(Answer::Ok, refusal);
            pickView(view);
            EXPECT_FALSE(dialogs().pending()) << view;
            EXPECT_EQ(page().SSTab3.Tab(), c.refused ? 0 : view) << view;
        }
        const QStringList shown = c.refused ? QStringList{refusal, refusal} : QStringList{};
        EXPECT_EQ(dialogs().texts(), shown);
        if (!c.refused)
            EXPECT_NEAR(normalisedPmax() - oneString, (c.ratedPower - 2500) * 0.0615, 0.011);
        dialogs().clear();
    }
}
