/*
 * Stores a customer with measurements on disk, enters the data view on them and opens the report
 * preview from there, for tests to read what it shows. A test usually calls enter or enterMarked
 * first, then openReport; preview, cell, chart and curves read the window that is loaded at that
 * moment. Changes to the loaded set, the language texts or the stored logo go between those steps,
 * so that the window is filled from them. Curve colours are set before any of this and encode the
 * curve number, which lets drawn lines and swatches be identified by colour alone.
 */
#pragma once
// The report preview opened from the data-view page.
#include "history/data_view_support.h"
#include "platform/ui/scaled_pictures.h"
#include "report/ui/frm_report.h"
#include "services/settings_store.h"
#include "support/drawing_log.h"
#include "text/language_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

// Base fixture for the report tests. It holds no state of its own: everything lives in the program
// object and the data folder of DataViewTest, so the helpers depend on the order in which they are
// called.
class ReportWindowTest : public DataViewTest {
public:
    using Records = std::vector<MeasRecord>;
    using Fields = DataViewTest::Fields;
    using Labels = platform::ui::ControlArray<platform::ui::Label>;
    using Column = Labels report::FrmReport::*; // a table column

protected:
    void SetUp() override
    {
        // The base goes first, so that its own setup can't overwrite the colours written below.
        DataViewTest::SetUp();
        // A swatch's colour tells its curve number.
        for (int n = 0; n <= plot::CurveCount; ++n) {
            // Runs up to and including CurveCount, since number 0 is a curve too.
            program().plot.WaveColor[plot::IvCurve][std::size_t(n)] = ivColour(n);
            program().plot.WaveColor[plot::PvCurve][std::size_t(n)] = pvColour(n);
        }
    }

    // IV and PV numbers start 0x100000 apart and so never meet: curve 3 is 0x100003 as IV and
    // 0x200003 as PV.
    static std::uint32_t ivColour(int n) { return 0x100000u + std::uint32_t(n); }
    static std::uint32_t pvColour(int n) { return 0x200000u + std::uint32_t(n); }

    QString folder() const { return historyFolder("0001", "Alpha", 1, "roof"); }

    // String 1, Pmax 100, 101, ...
    static Records measurements(int count, const Fields& fields = {})
    {
        // Numbers run from 1 and Pmax is 99 + k, so three records have 100, 101 and 102. `fields`
        // is applied to each of them alike.
        Records records;
        for (int k = 1; k <= count; ++k)
            records.push_back(measurement(k, 1, QString::number(99 + k), fields));
        return records;
    }

    // As storeCustomer stores it, then `edit`.
    void storeCustomerWith(const QStringList& histories, const std::function<void(customers::CustomerState&)>& edit)
    {
        customers::CustomerState stored;
        stored.CurUser.ManageNo = "0001";
        stored.CurUser.Name = "Alpha";
        // Rows 0 and 5 belong to makers 0 and 1, by row / 5.
        for (const int row : {0, 5}) {
            stored.CurArray.Maker[std::size_t(row / 5)] = "Sunrise";
            stored.CurArray.Row[std::size_t(row)] = {"SR-250", "10", "1", "250", "37.5", "8.9"};
        }
        for (int i = 0; i < histories.size(); ++i)
            stored.WorkHistoryList[std::size_t(i)].Title = histories[i];
        // Runs last before saving, so it can override anything set above. The folder and the list
        // entry below stay "0001_Alpha" even if it changes the number or name.
        edit(stored);
        const customers::CustomerPlace place{dataRoot(), customers::TreeNames::fromTexts(program().lang)};
        // A true result means the save failed. The assertion then leaves this function, and the
        // customer is not added to the list.
        ASSERT_FALSE(customers::UserDataSave(stored, place, {}, "0001_Alpha"));
        customers::UserListEntry entry;
        entry.ManageNo = "0001";
        entry.Name = "Alpha";
        entry.Folder = "0001_Alpha";
        program().customers.UserList.push_back(entry);
    }

    // `marked` is stored; 0 is the combined row.
    void writeHistory(const QString& historyPath, const Records& records, const std::vector<int>& marked)
    {
        for (const MeasRecord& record : records)
            writeMeasurement(historyPath, record);
        QByteArray selection;
        // One line for each element from 0 to the record count, so one more line than there are
        // records. Three records with {1, 3} marked give False, True, False, True; an element
        // named twice still gives one True.
        for (int element = 0; element <= int(records.size()); ++element)
            selection += std::count(marked.begin(), marked.end(), element) ? "True\r\n" : "False\r\n";
        writeFile(historyPath + "/CheckMemory.csv", selection);
    }

    // History "roof"; the data view entered.
    void enter(const Records& records, const std::vector<int>& marked)
    {
        storeCustomer("0001", "Alpha", {"roof"});
        writeHistory(folder(), records, marked);
        enterDataView("0001");
        // Catches records lost on the way through the files before a test relies on their
        // positions.
        ASSERT_EQ(set().MeasCount, int(records.size()));
    }

    // The reader turns versions below 8.3 into 8.3 and
    // takes old Vpm and Ipm from the curves; undo that.
    void holdAsMade(const Records& records)
    {
        // The loop below indexes the loaded set by the positions of `records`, so both must have
        // the same length.
        ASSERT_EQ(set().measurements.size(), records.size());
        for (std::size_t k = 0; k < records.size(); ++k)
            set().measurements[k].record = records[k];
    }

    void enterMarked(int count, bool combined = false)
    {
        std::vector<int> marked;
        // With `combined` the marks start at the combined row: a count of 3 gives 0 to 3,
        // otherwise 1 to 3.
        for (int element = combined ? 0 : 1; element <= count; ++element)
            marked.push_back(element);
        enter(measurements(count), marked);
    }

    void openReport()
    {
        asHandler([&] { page().CmdReportMake_Click(); });
    }
    report::FrmReport* loaded() { return program().windows.FrmReport.loaded(); }
    // Throws, failing the test, if none is open.
    report::FrmReport& preview()
    {
        // A fatal assertion can't be used in a function that returns a value, hence the exception
        // below.
        report::FrmReport* window = loaded();
        if (!window)
            throw std::runtime_error("the report preview is not open");
        return *window;
    }
    void scrollTo(int value)
    {
        asHandler([&] { preview().VScroll1.setValue(value); });
    }

    // The column is a pointer to a member of FrmReport, so one helper serves the different label
    // arrays of the table.
    QString cell(Column column, int row) { return (preview().*column)[row].Caption(); }

    // Text N reads "TN" from now on.
    void numberTexts()
    {
        // Texts 0 and 1 keep what they had. Call this before the window under test is filled, as
        // captions already set don't follow.
        for (int n = 2; n < text::TextTable::Size; ++n)
            program().lang.LangText.set(n, T(n));
    }
    static QString T(int number) { return QStringLiteral("T%1").arg(number); }

    void useShippedLanguage(const QString& file)
    {
        QFile in(QStringLiteral(KVT_SOURCE_DIR) + "/LANGUAGE/" + file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        const QStringList texts = text::languageLines(in.readAll());
        // Line n of the file becomes text n. QStringList::value yields an empty text where the
        // file is too short, so a short file doesn't read past the end.
        for (int n = 2; n < text::TextTable::Size; ++n)
            program().lang.LangText.set(n, texts.value(n));
    }

    static void writePicture(const QString& path, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        picture.fill(Qt::darkGreen);
        // QImage::save doesn't create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
    }

    // Right edge 150 twips inside the window's.
    void expectLogoPlaced()
    {
        report::FrmReport& window = preview();
        EXPECT_EQ(window.Image1[0].Left() + window.Image1[0].Width(), window.Width() - 150) << "the logo's right edge";
        EXPECT_EQ(window.Image1[0].Top(), 60);
    }
    bool showsBuiltInLogo()
    {
        // Pixmaps can't be compared, so their images are. Two null images are equal, so without
        // the second test a window with no picture at all would pass.
        return preview().Image1[0].Picture().toImage() == preview().Image2.Picture().toImage() &&
               !preview().Image2.Picture().isNull();
    }
    QString storedLogo() { return program().settings.RegStrGet(services::SystemKeyPath, "Logo"); }
    void storeLogo(const QString& path)
    {
        ASSERT_TRUE(program().settings.RegStrSet(services::SystemKeyPath, "Logo", path));
    }

    // 20,000 x 15,000: a gigabyte decoded whole.
    void writeHugeJpeg(const QString& path)
    {
        // A real small JPEG is encoded first, then just the size in its frame header is
        // overwritten, so the file on disk stays tiny.
        QImage small(16, 12, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(small.save(&buffer, "JPG"));
        // indexOf gives -1 if the marker is missing, and the assertion stops before a wrong place
        // is patched.
        const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
        ASSERT_GT(frame, 0);
        // After the two marker bytes come two of length and one of precision, so the height starts
        // at offset 5. 0x3a98 is 15000 and 0x4e20 is 20000.
        jpeg.replace(frame + 5, 4, QByteArray::fromHex("3a984e20")); // height, then width
        writeFile(path, jpeg);
        // Confirms that the patched header is what a reader of the file sees.
        ASSERT_EQ(platform::ui::ScaledPictures::naturalSize(path), QSize(20000, 15000));
    }

    const platform::draw::Drawing& chart() { return preview().PicWave.drawing(); }
    // Counts the lines drawn in one colour; as colours encode numbers, 1 means that curve is drawn
    // exactly once.
    int curves(std::uint32_t colour) { return int(polylinesIn(chart(), colour).size()); }
};

// For cases with a Latin-1 `name`. Spaces become underscores, commas and apostrophes vanish; other
// punctuation is left in and would make an invalid test name.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    QString name = QString::fromLatin1(info.param.name);
    name.replace(' ', '_').remove(',').remove('\'');
    return name.toStdString();
}
