// Preview texts read whole in each shipped language.
#include "preview_text_boxes.h"
#include "report_window_support.h"

#include <QFontMetrics>

namespace {

using namespace preview_boxes;
using platform::ui::Label;
using report::FrmReport;

// Measures where texts and pictures fall in the open preview, once per shipped language. SetUp
// loads the language before a test opens the window, and the tests then fill it with texts long or
// wide enough to strain the layout. The checks compare rectangles: the text as drawn against the
// inside of its own label, and against the outlines or texts of its neighbours. Indexes 0 and 3
// stand for groups 1 and 4 throughout, with the module rows of a group starting at five times its
// index.
struct Language {
    const char* name;
    const char* file;
    const char* sample; // a long name in the language
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

// sample() decodes these bytes as UTF-8, so the escapes need a compiler that writes narrow
// literals in UTF-8.
const Language languages[] = {
    {"English", "English.txt", "Riverside Solar Park, Building 5 (second phase)"},
    {"Japanese", "Japanese.txt", "\u5c4b\u6839\u4e0a\u767a\u96fb\u6240\uff08\u7b2c\u4e8c\u671f\uff09\u6771\u5074"}};

class FrmReportRoomTest : public ReportWindowTest, public testing::WithParamInterface<Language> {
protected:
    // The base fixture is set up first, and the language is in place before any test opens a
    // preview.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        useShippedLanguage(QString::fromLatin1(GetParam().file));
    }

    QString sample() const { return QString::fromUtf8(GetParam().sample); }
    // The box of the drawn text, not of the label, so blank space beside the title does not count
    // as a collision.
    QRect title() { return textBox(preview().LblReportTitle); }

    // All fields but the name, contractors, groups 1 and 4
    // set to `value`; three marked; the preview open.
    void openWithValues(const QString& value, const QString& address)
    {
        // The customer and the history have to be stored before enterDataView, and the view
        // entered before openReport.
        storeCustomerWith({"roof"}, [&](customers::CustomerState& stored) {
            customers::UserRecord& user = stored.CurUser;
            for (QString* field : {&user.Kana, &user.SiteName, &user.PostCode, &user.Tel1, &user.Tel2,
                                   &user.Mail, &user.RegDate})
                *field = value;
            user.Address = address;
            for (int n = 0; n < customers::ContractorRows; ++n) {
                // Only the first contractor list is filled; the chained assignment gives its three
                // columns the same value.
                customers::ContractorRec& contractors = stored.ContractorList[0];
                contractors.CompanyName[std::size_t(n)] = contractors.Tel[std::size_t(n)] =
                    contractors.Charge[std::size_t(n)] = value;
            }
            customers::ArrayLayout& layout = stored.CurArray;
            for (const int g : {0, 3}) {
                layout.Maker[std::size_t(g)] = value;
                // Only the middle text takes the value; the other two keep fixed texts.
                layout.Tail[std::size_t(g)] = {"PC1", value, "PCS-5500J"};
                // Group index 3 fills the rows from 15 on. Only the first field of a row takes the
                // value, the numbers stay fixed.
                for (int j = 0; j < customers::RowsPerBlock; ++j)
                    layout.Row[std::size_t(5 * g + j)] = {value, "10", "2", "250", "37.5", "8.9"};
            }
            layout.PmMaxText = "14000";
        });
        writeHistory(folder(), measurements(3), {1, 2, 3});
        enterDataView("0001");
        openReport();
    }
};

// Wide or tall: inside the right inset, above the
// instrument line, clear of the commands.
TEST_P(FrmReportRoomTest, AUserLogoKeepsClearOfTheTitle)
{
    // The two shapes press on different limits: 15 to 1 on the width, 1 to 2 on the height.
    writePicture(path("wide.png"), 1500, 100);
    writePicture(path("tall.png"), 200, 400);
    enterMarked(3);
    for (const char* file : {"wide.png", "tall.png"}) {
        SCOPED_TRACE(file);
        // Stored before openReport, so that the window opens with this picture.
        storeLogo(path(file));
        openReport();
        FrmReport& window = preview();
        const QRect logo = outline(window.Image1[0]);
        EXPECT_FALSE(logo.intersects(title())) << "logo " << logo << ", title " << title();
        EXPECT_FALSE(logo.intersects(outline(window.LblMeasMachine)));
        const platform::ui::Control* commands[] = {&window.Command1[FrmReport::StandardPrint],
                                                   &window.Command1[FrmReport::DetailedPrint], &window.CmdWavePrint,
                                                   &window.CmdBack};
        for (const platform::ui::Control* command : commands)
            EXPECT_FALSE(logo.intersects(outline(*command)));
        expectLogoPlaced();
        // Closes the preview so that the next picture is tested in a newly opened one; window must
        // not be used after this.
        asHandler([&] { window.CmdBack_Click(); });
    }
}

// Ten rows of ten models: all named.
TEST_P(FrmReportRoomTest, TheInstrumentLineStaysWholeAndClearOfTheTitle)
{
    Records records = measurements(10);
    const char modelCodes[] = "2ACGHBDEF0"; // ten models, none of column set B
    // One code per record: the string has ten characters, so more than ten records would run past
    // them.
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k][MeasRecord::ModelCode] = QString(QLatin1Char(modelCodes[k]));
    enter(records, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    openReport();
    const Label& line = preview().LblMeasMachine;
    // Each of the ten names contains QT once. Without this check a line that lost names would pass
    // the fit tests below.
    ASSERT_EQ(line.Caption().count("QT"), 10) << line.Caption().toStdString();
    EXPECT_TRUE(holdsItsText(line)) << "inside " << inside(line) << ", text " << textBox(line);
    EXPECT_FALSE(textBox(line).intersects(title())) << "line " << textBox(line) << ", title " << title();
    EXPECT_LE(outline(line).right(), preview().widget()->width());
}

// As long as page 1 prints on two lines.
TEST_P(FrmReportRoomTest, TheAddressShowsBothLines)
{
    // The sample twice with a space between gives the label a place to break the line.
    openWithValues("1", sample() + ' ' + sample());
    const Label& address = preview().LblData[5];
    // Text higher than one line of the label's font proves that it wrapped; fitting the box alone
    // would not show that.
    EXPECT_GT(textBox(address).height(), QFontMetrics(address.widget()->font()).height()) << "one line only";
    EXPECT_TRUE(holdsItsText(address)) << "inside " << inside(address) << ", text " << textBox(address);
}

// In the language's script, off the left border.
TEST_P(FrmReportRoomTest, ValuesSitWholeInsideTheirBoxes)
{
    // Six characters, short enough for narrow boxes but still in the script of the language.
    openWithValues(sample().left(6), sample().left(6));
    FrmReport& w = preview();
    std::vector<std::pair<std::string, const Label*>> values;
    // The last element of LblData is left out of the check.
    for (int k = 0; k < report::DataLabels - 1; ++k)
        values.push_back({"LblData " + std::to_string(k), &w.LblData[k]});
    for (int n = 0; n < customers::ContractorRows; ++n)
        for (auto* column : {&w.LblCompanyName, &w.LblCompanyTel, &w.LblCompanyCharge})
            values.push_back({"contractor " + std::to_string(n), &(*column)[n]});
    values.push_back({"LblMeasPmMax", &w.LblMeasPmMax});
    for (const int g : {0, 3}) {
        const std::string group = " of group " + std::to_string(g);
        for (auto* box : {&w.LblSrMaker, &w.LblPowConNo, &w.LblPowConMaker, &w.LblPowConSerial})
            values.push_back({"a value" + group, &(*box)[g]});
        // One row per group is enough here, the first: row 0 for group index 0 and row 15 for 3.
        for (auto* column : {&w.LblSerial, &w.LblCnt, &w.LblCntH})
            values.push_back({"a module row" + group, &(*column)[5 * g]});
    }
    // The left edge is compared strictly, so text that starts right on the inner border fails
    // although it fits.
    for (const auto& [name, label] : values) {
        EXPECT_TRUE(holdsItsText(*label) && textBox(*label).left() > inside(*label).left())
            << name << ": inside " << inside(*label) << ", text " << textBox(*label);
    }
}

// Equipment captions keep their given size.
TEST_P(FrmReportRoomTest, EquipmentCaptionsStandApartFromTheirBoxes)
{
    // Short values, since the captions are what is measured here.
    openWithValues("1", "1");
    FrmReport& w = preview();
    for (const int g : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "group " << g);
        struct Named {
            const Label* caption;
            const Label* box;
        };
        // Captions lie ten apart per group: the maker caption is 20 for group index 0 and 50 for
        // 3.
        std::vector<Named> named{{&w.LblRepoMess[20 + 10 * g], &w.LblSrMaker[g]},
                                 {&w.LblStringPm[g], &w.LblStringTotalPm[g]},
                                 {&w.LblPmTempCorrectTitle[g], &w.LblPmTemp[g]},
                                 {&w.LblAlphaTitle[g], &w.LblAlpha[g]},
                                 {&w.LblBetaTitle[g], &w.LblBeta[g]},
                                 {&w.LblRsTitle[g], &w.LblRs[g]},
                                 {&w.LblKTitle[g], &w.LblK[g]},
                                 {&w.LblRepoMess[27 + 10 * g], &w.LblPowConNo[g]},
                                 {&w.LblRepoMess[28 + 10 * g], &w.LblPowConMaker[g]},
                                 {&w.LblRepoMess[29 + 10 * g], &w.LblPowConSerial[g]}};
        Labels* columns[] = {&w.LblSerial, &w.LblCnt, &w.LblCntH, &w.LblSrPm, &w.LblSrVoc, &w.LblSrIsc};
        // The six column captions follow in the order of columns, 21 to 26 or 51 to 56, each
        // paired with the box of the group's first module row below it.
        for (int c = 0; c < 6; ++c)
            named.push_back({&w.LblRepoMess[21 + 10 * g + c], &(*columns[c])[5 * g]});
        for (const Named& pair : named) {
            const Label& caption = *pair.caption;
            const std::string name = caption.Caption().toStdString();
            EXPECT_TRUE(holdsItsText(caption)) << name << ": inside " << inside(caption) << ", text "
                                               << textBox(caption);
            // Fitting is not enough: a caption shrunk to fit would pass the check above and fail
            // here.
            EXPECT_EQ(caption.FontSize(), caption.GivenFontSize()) << name << " is drawn smaller";
            // The caption's text is held against the whole outline of the box, because its label
            // may reach further than its text.
            EXPECT_FALSE(textBox(caption).intersects(outline(*pair.box)))
                << name << ": text " << textBox(caption) << ", box " << outline(*pair.box);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FrmReportRoomTest, testing::ValuesIn(languages), caseName<Language>);

} // namespace
