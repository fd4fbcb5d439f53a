// Names from an input method: a character code page 932
// stores as another shows as stored at once; one it
// cannot hold, and a comma, are left out and named.
#include "received_edit_support.h"

#include "received/core/point_names.h"
#include "support/input_method.h"
#include "text/core/text_numbers.h"

namespace {

using platform::dialogs::Answer;

class TypedNameTest : public ReceivedEditTest {
protected:
    void SetUp() override
    {
        ReceivedEditTest::SetUp();
        writeReceivedMeasurements(1);
        enterReceived("0001");
    }
    // Commits `typed` over the selection.
    QString typeName(const QString& typed)
    {
        doubleClick(1, 5);
        EXPECT_TRUE(editor().Visible());
        commitTyped(editor().widget(), typed);
        return editor().Text();
    }
    void pressEnter()
    {
        int keyAscii = platform::ui::key::Return;
        asHandler([&] { receivedPage().TxtPoinrIn_KeyPress(1, keyAscii); });
    }
    QString storedName() { return received::readPointNames(forwardFolder()).at("250630_100100_0001-01-01.csv"); }
};

TEST_F(TypedNameTest, EachOfTheNineIsStoredAsWhatTheFileHoldsAndReadsBack)
{
    const QString typed = QString::fromUtf8("\u301C\u2212\u2014\u2016\u00A2\u00A3\u00AC\u00A5\u203E");
    const QString held = QString::fromUtf8("\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2\uFFE5\uFFE3");
    for (qsizetype k = 0; k < typed.size(); ++k) {
        SCOPED_TRACE(k);
        const QString shown = "9:00" + held.mid(k, 1) + "17:00";
        EXPECT_EQ(typeName("9:00" + typed.mid(k, 1) + "17:00"), shown);
        pressEnter();
        EXPECT_EQ(receivedList().TextMatrix(1, 5), shown);
        EXPECT_EQ(storedName(), shown);
        reloadReceived();
        EXPECT_EQ(receivedList().TextMatrix(1, 5), shown);
    }
    EXPECT_TRUE(dialogs().log().empty());
}

TEST_F(TypedNameTest, WhatNoFileHoldsAndACommaAreLeftOutAloneAndNamed)
{
    EXPECT_EQ(typeName(QString::fromUtf8("Caf\u00E9 roof")), "Caf roof");
    EXPECT_EQ(dialogs().notes(), QStringList{text(texts::UnwritableTyped) + QString::fromUtf8("\n\u00E9")});

    dialogs().clear();
    EXPECT_EQ(typeName("West, B-1"), "West B-1");
    EXPECT_EQ(dialogs().notes(), QStringList{text(texts::NameCommaRefused) + "\n,"});
    pressEnter();
    EXPECT_EQ(storedName(), "West B-1");

    // A comma set by code: refused at Enter, kept.
    doubleClick(1, 5);
    editor().setText("West, B-1");
    dialogs().answer(Answer::Ok, text(texts::NameCommaRefused));
    pressEnter();
    EXPECT_FALSE(dialogs().pending());
    EXPECT_TRUE(editor().Visible());
    EXPECT_EQ(editor().Text(), "West, B-1");
    EXPECT_EQ(storedName(), "West B-1");

    // Other columns take a comma and judge it at Enter.
    int escape = platform::ui::key::Escape;
    asHandler([&] { receivedPage().TxtPoinrIn_KeyPress(1, escape); });
    doubleClick(1, 0);
    commitTyped(editor().widget(), "25,07,01");
    EXPECT_EQ(editor().Text(), "25,07,01");
}

} // namespace
