/*
 * Pins down how model files map to fields, in both directions. Lines are parsed by position alone,
 * so the tests feed numbered lines and check which number lands in which field. Module files have
 * two layouts, told apart by the first line; power conditioner files have one. The later tests
 * write a model out, join its lines and parse them again, which must give back the model in its
 * stored form.
 */
#include "catalogue/core/model_file_format.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// numbered("v", 3) gives v1, v2, v3, so a value tells which line it came from.
QStringList numbered(const QString& prefix, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

} // namespace

// "Ver." in any case selects the current layout, whatever follows the point. Otherwise the first
// line is itself the cell type, so the photo is the 20th line of the file (v19), against the 26th
// (v25) in the current layout.
TEST(ModelFileFormat, FirstLineChoosesTheModuleLayout)
{
    struct Case {
        const char* firstLine;
        bool current;
    } cases[] = {{"VER.8", true}, {"ver.9", true}, {"Ver.", true}, {"VER8", false}, {"VE", false}, {"", false}};
    for (const Case& c : cases) {
        QStringList lines = QStringList{c.firstLine} + numbered("v", 30);
        const ModuleModel m = parseModuleLines(lines);
        SCOPED_TRACE(c.firstLine);
        // Version line, Pm coefficient: current only.
        EXPECT_EQ(m.CellType, c.current ? "v1" : QString(c.firstLine));
        EXPECT_EQ(m.PmTempCoef, c.current ? "v20" : "");
        EXPECT_EQ(m.PhotoFile, c.current ? "v25" : "v19");
    }
}

TEST(ModelFileFormat, CurrentModuleLayoutPlacesEveryField)
{
    // Lines v21 to v24 are the reserved ones. From the line after the photo on, the rest is the
    // memo, blank lines included.
    const ModuleModel m = parseModuleLines(QStringList{"VER.8"} + numbered("v", 25) + QStringList{"memo 1", "", "memo 3"});
    for (int k = ModuleModel::CellTypeField; k <= ModuleModel::KField; ++k)
        EXPECT_EQ(m.field(k), "v" + QString::number(k)) << k;
    EXPECT_EQ(m.PmTempCoef, "v20");
    EXPECT_EQ(m.Reserved, ""); // its lines are thrown away
    EXPECT_EQ(m.PhotoFile, "v25");
    EXPECT_EQ(m.Memo, "memo 1\r\n\r\nmemo 3");
    EXPECT_EQ(m.Name, "");
}

TEST(ModelFileFormat, PowConLayoutPlacesEveryField)
{
    const PowConModel m = parsePowConLines(numbered("p", 25) + QStringList{"memo"});
    for (int k = PowConModel::InputCircuitsField; k <= PowConModel::HeightField; ++k)
        EXPECT_EQ(m.field(k), "p" + QString::number(k)) << k;
    EXPECT_EQ(m.PhotoFile, "p25");
    EXPECT_EQ(m.Memo, "memo");
}

TEST(ModelFileFormat, ShortAndEmptyFilesLeaveMissingFieldsEmpty)
{
    EXPECT_EQ(parseModuleFile(QByteArray()), ModuleModel{});
    EXPECT_EQ(parsePowConFile(QByteArray()), PowConModel{});
    // Files of blank lines only, as made for a new model, equal a model that was never filled.
    EXPECT_EQ(parseModuleFile(QByteArray("\r\n").repeated(20)), ModuleModel{});
    EXPECT_EQ(parsePowConFile(QByteArray("\r\n").repeated(25)), PowConModel{});

    // No version line, so these are the first ten fields of the older layout and the file ends
    // after Depth.
    const ModuleModel ten = parseModuleFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    EXPECT_EQ(ten.CellType, "1");
    EXPECT_EQ(ten.Depth, "10");
    EXPECT_EQ(ten.Height, "");
    EXPECT_EQ(ten.PhotoFile, "");
    EXPECT_EQ(ten.Memo, "");
}

TEST(ModelFileFormat, WrittenModuleFileReadsBackTheSameModel)
{
    // Breaks at the end of a memo must survive too: a lone break may not come back as an empty
    // memo.
    const QString memos[] = {"", "one line", "first\r\n\r\nthird", "ends with a break\r\n", "\r\n"};
    for (const QString& memo : memos) {
        ModuleModel m;
        for (int k = ModuleModel::CellTypeField; k < ModuleModel::FieldCount; ++k)
            m.field(k) = "f" + QString::number(k);
        // Parsing discards the reserved lines, so a value here could not come back and the
        // comparison would fail.
        m.Reserved.clear();
        m.Memo = memo;
        const QStringList lines = moduleFileLines(m);
        EXPECT_EQ(lines.front(), "VER.8");
        EXPECT_EQ(parseModuleFile(lines.join("\r\n").toLatin1() + "\r\n"), m) << memo.toStdString();
    }
}

// Fields are found by line number, so a break inside one would move those after it. CR and LF each
// become a blank, hence two blanks in "4  hidden". The memo comes last and keeps its breaks, all
// turned into CR LF.
TEST(ModelFileFormat, LineBreaksCannotShiftTheFieldsAfterThem)
{
    PowConModel m;
    m.InputCircuits = "4\r\nhidden";
    m.Memo = "a\nb\rc";
    const PowConModel stored = storedForm(m);
    EXPECT_EQ(stored.InputCircuits, "4  hidden");
    EXPECT_EQ(stored.Memo, "a\r\nb\r\nc");
    // The model is written as entered, not as stored: the writer has to clean it by itself.
    EXPECT_EQ(parsePowConFile(powConFileLines(m).join("\r\n").toLatin1() + "\r\n"), stored);
}

TEST(ModelFileFormat, ModelNameIsTheFileNameBeforeItsLastDot)
{
    EXPECT_EQ(modelNameOfFile("A-200.x.dat"), "A-200.x");
    EXPECT_EQ(modelNameOfFile("B.dat"), "B");
    EXPECT_EQ(modelNameOfFile("plain"), "plain");
}
