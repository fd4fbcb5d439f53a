// Code page 932 names from a Windows PC: left out,
// told once with how to convert, never renamed.
#include "customer_page_support.h"

#include "support/names_by_bytes.h"
#include "text/core/text_numbers.h"

using platform::dialogs::Answer;

namespace {

const QByteArray Yamada("2_\x8E\x52\x93\x63");  // 2_山田
const QByteArray Roof("2_\x89\xAE\x8D\xAA");    // 2_屋根

class NamesNotUtf8Test : public CustomerPageTest {
protected:
    // Whole files inside: only the names are at fault.
    void SetUp() override
    {
        CustomerPageTest::SetUp();
        storeCustomer("1", "Alpha", {"east"});
        makeFolderBytes(pathBytes(alpha(), Roof));
        writeFileBytes(pathBytes(alpha(), Roof) + "/MeasData.csv", "roof\r\n");
        storeCustomer("2", "Yamada");
        ASSERT_EQ(::rename(pathBytes(users(), "2_Yamada").constData(), pathBytes(users(), Yamada).constData()), 0);
    }
    void TearDown() override
    {
        removeTreeBytes(pathBytes(users(), Yamada));
        removeTreeBytes(pathBytes(alpha(), Roof));
        CustomerPageTest::TearDown();
    }
    QString alpha() const { return users() + "/1_Alpha"; }
    QString message(const QStringList& names, const QString& folder)
    {
        return skippedNamesMessage(text(texts::NamesNotUtf8), names, text(texts::HowToConvertNames), folder);
    }
};

} // namespace

TEST_F(NamesNotUtf8Test, TheListsLeaveThemOutAndTellThemOncePerListing)
{
    const QString customerMessage = message({users() + QString::fromUtf8("/2_山田")}, users());
    const QString historyMessage = message({alpha() + QString::fromUtf8("/2_屋根")}, alpha());
    dialogs().answer(Answer::Ok, customerMessage);
    mainWindow(); // the list is filled at start
    EXPECT_EQ(column(1), QStringList{"Alpha"});

    dialogs().answer(Answer::Ok, historyMessage);
    open("1");
    EXPECT_EQ(page().TxtIn[11].Text(), "east");
    EXPECT_EQ(page().LblTotalPage.Caption(), "1");

    // A save reopens silently; a refresh tells again.
    page().TxtIn[12].setText("memo");
    asHandler([&] { EXPECT_TRUE(page().CmdBtn0_Click(false)); });
    dialogs().answer(Answer::Ok, customerMessage);
    asHandler([&] { page().UserListIni(true); });

    EXPECT_EQ(asked(), (QStringList{customerMessage, historyMessage, customerMessage}));
    EXPECT_EQ(dialogs().log()[0].icon, platform::dialogs::Icon::Warning);
    // Nothing renamed, nothing written into them.
    EXPECT_TRUE(existsBytes(pathBytes(users(), Yamada) + "/UserData.csv"));
    EXPECT_TRUE(existsBytes(pathBytes(alpha(), Roof) + "/MeasData.csv"));
}
