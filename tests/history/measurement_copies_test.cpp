// A rename stopped at each step, files renamed by hand,
// and measurements that only look alike.
#include "history/core/measurement_copies.h"
#include "instrument/core/meas_file_name.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace measurement_copies {

using instrument::MeasRecord;

const char* const Old = "250630_100100_0001-01-01.csv";
const char* const Later = "250701_100100_0001-01-01.csv";   // a new date: after the old name
const char* const Earlier = "250629_100100_0001-01-01.csv"; // before it
const char* const Second = "250630_100200_0001-01-02.csv";
const char* const ByHand = "250630_120000_0001-01-05.csv";
// ByHand's record makes this name, which no case puts in its folder.
const char* const Absent = "250630_100500_0001-01-05.csv";

// A and B differ in Pmax, 100 against 101. ACurveApart has A's Pmax and differs from it only in
// the current of the last point, 0.1 against 0.0.
enum class Values { None, A, B, ACurveApart };

// One file of a case. Where `name` and `recordName` differ, the file carries the identity of
// another name, which is what makes it a possible copy.
struct File {
    const char* name;
    const char* recordName; // the file name its record's date, time and number make
    Values values;          // None: the file gave no record
};

// `fileName` is "YYMMDD_HHMMSS_<number>.csv".
MeasRecord record(const QString& fileName, Values values)
{
    MeasRecord r;
    // The empty record still takes its place in the list, so records and names keep the same
    // indices.
    if (values == Values::None)
        return r;
    // The name is cut at fixed positions: "250630_100100_0001-01-01.csv" gives 25/06/30, 10:01:00
    // and, without its last four characters, 0001-01-01.
    r[MeasRecord::Date] = fileName.mid(0, 2) + '/' + fileName.mid(2, 2) + '/' + fileName.mid(4, 2);
    r[MeasRecord::Time] = fileName.mid(7, 2) + ':' + fileName.mid(9, 2) + ':' + fileName.mid(11, 2);
    r[MeasRecord::Code] = fileName.mid(14).chopped(4);
    r[MeasRecord::Version] = "99.0";
    r[MeasRecord::PointTotal] = "3";
    r[MeasRecord::Pmax] = values == Values::B ? "101" : "100";
    const char* volts[] = {"0.0", "10.0", "20.0"};
    // Three points, matching PointTotal above. With ACurveApart the fields all equal A's, so only
    // a comparison that reaches the last point tells the two apart.
    const char* amps[] = {"8.0", "6.0", values == Values::ACurveApart ? "0.1" : "0.0"};
    for (int k = 0; k < 3; ++k) {
        r.setPoint(MeasRecord::RowVoltage, k, volts[k]);
        r.setPoint(MeasRecord::RowCurrent, k, amps[k]);
    }
    return r;
}

// A file counts as a copy when its record makes the name of another file in the list and that file
// holds the same values and curve. Being alike is not enough, and neither is naming a file that is
// absent or differs. If two files name each other, the first by name stays.
TEST(MeasurementCopies, OnlyAFileNamedByItsTwinsRecordIsLeftOut)
{
    using enum Values;
    struct Case {
        const char* what;
        std::vector<File> files; // in name order
        QStringList copies;
    };
    // For example, in the second case Later's record makes the name Old, and Old is there with
    // equal values, so Later is the copy. With Old deleted, Later names itself and nothing is left
    // out.
    const Case cases[] = {
        {"no copies", {{Old, Old, A}, {Second, Second, B}, {Later, Later, ACurveApart}}, {}},
        {"old bytes copied under the new name", {{Old, Old, A}, {Later, Old, A}}, {Later}},
        {"old bytes copied under an earlier name", {{Earlier, Old, A}, {Old, Old, A}}, {Earlier}},
        {"each names the other: the first by name stays", {{Old, Later, A}, {Later, Old, A}}, {Later}},
        {"each names the other, new name first", {{Earlier, Old, A}, {Old, Earlier, A}}, {Old}},
        {"both hold the new identity", {{Old, Later, A}, {Later, Later, A}}, {Old}},
        {"both hold the new identity, new name first", {{Earlier, Earlier, A}, {Old, Earlier, A}}, {Old}},
        {"old file deleted", {{Later, Later, A}, {Second, Second, B}}, {}},
        {"renamed by hand, its record names no file there", {{Old, Old, A}, {ByHand, Absent, A}}, {}},
        {"renamed by hand, the file its record names holds other values", {{Old, Old, B}, {ByHand, Old, A}}, {}},
        {"the file named differs in its curve only", {{Old, Old, ACurveApart}, {Later, Old, A}}, {}},
        {"the file named gave no record", {{Old, Old, None}, {Later, Old, A}}, {}},
        {"two measurements alike, each named after itself", {{Old, Old, A}, {Second, Second, A}}, {}},
        {"three alike: two copies of one", {{Earlier, Old, A}, {Old, Old, A}, {Later, Old, A}}, {Earlier, Later}},
        {"three alike: a copy and a measurement alike",
         {{Old, Old, A}, {Second, Second, A}, {Later, Old, A}},
         {Later}},
        {"three alike: a copy of a measurement named by itself",
         {{Old, Later, A}, {Second, Second, A}, {Later, Later, A}},
         {Old}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList names;
        std::vector<MeasRecord> records;
        for (const File& file : c.files) {
            names << file.name;
            records.push_back(record(file.recordName, file.values));
            if (file.values != None) {
                // Checks the case itself: the fields cut from the name must make that same name
                // again, or the case would test another situation than it describes. A file
                // without a record has no identity to check.
                ASSERT_EQ(instrument::RowFileName(records.back()), file.recordName);
            }
        }
        std::vector<const MeasRecord*> pointers;
        // Taken only once `records` is complete, since a push_back that reallocates would leave
        // earlier pointers dangling.
        for (const MeasRecord& r : records)
            pointers.push_back(&r);
        QStringList copies;
        for (int i : history::measurementCopies(names, pointers))
            copies << names[i];
        // Compares order too, so a case with several copies lists them in name order.
        EXPECT_EQ(copies, c.copies);
    }
}

} // namespace measurement_copies
