// The Windows program stores counts as typed: numbers count,
// anything else refuses the corrected views.
#include "data_view_support.h"

#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;

class StoredCountsTest : public DataViewTest {
protected:
    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }

    // As the Windows program writes it: the rated total; per
    // group the maker, five "model,series,Pm,Voc,Isc,parallel"
    // rows and three power-conditioner lines; then the
    // other-equipment text. Group 1: one SR-250 row.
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

// Pnom x gamma x (25 - T) at 40 C, -0.41 %/C: 0.0615 W per W.
// Pnom = 250 W x series x parallel, parallel rounded half to
// even: 2.5 (so 2) gives 5000 W, 153.75 W over 2500 W.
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
