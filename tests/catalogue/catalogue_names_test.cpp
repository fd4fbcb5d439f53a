// Names typed for new models as the customer files and the Windows program need them: a module
// model without a comma.
#include "catalogue_page_support.h"

#include "services/main_frame.h"
#include "text/core/text_numbers.h"

#include <QDir>

using platform::dialogs::Answer;
using services::MainButton;

namespace {

class CatalogueNamesTest : public CataloguePageTest {
protected:
    void click(int button)
    {
        asHandler([&] { mainWindow().CmdBtn[button].Click(); });
    }
    QString text(int number) { return program().langText(number); }
    static QStringList entries(const QString& folder, QDir::Filters kind)
    {
        return QDir(folder).entryList(kind | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

// The comma of a module model's name would split it in a customer's array-layout file, so the
// name box takes it out as it is typed and says why; a power conditioner's model has a line of
// its own there and keeps it.
TEST_F(CatalogueNamesTest, AModuleModelNameTakesNoCommaAsItIsTyped)
{
    ASSERT_TRUE(QDir().mkpath(modules() + "/KJ Solar"));
    ASSERT_TRUE(QDir().mkpath(powCons() + "/KJ Power"));
    mainWindow();
    clickMaker(0, 1);
    dialogs().answerInput("KJ,250,").answer(Answer::Ok, text(texts::ModelNameCommaRefused) + "\n,");
    click(MainButton::NewModule);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(entries(modules() + "/KJ Solar", QDir::Files), QStringList{"KJ250.dat"});
    EXPECT_EQ(gridTexts(page().MfgSerialNoList[0]), QStringList{"KJ250"});

    clickMaker(1, 1);
    dialogs().answerInput("P,4");
    click(MainButton::NewPowCon);
    EXPECT_EQ(entries(powCons() + "/KJ Power", QDir::Files), QStringList{"P,4.dat"});
}
