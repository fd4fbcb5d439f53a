// The received-data list: loading and rows.
#include "received/ui/received_page.h"

#include "history/core/meas_list_row.h"
#include "history/move_notice.h"
#include "history/ui/data_view_page_grid.h"
#include "instrument/core/record_transfer.h"
#include "platform/error_box.h"
#include "program.h"
#include "received/core/received_load.h"
#include "received/point_names_notice.h"
#include "services/messages.h"
#include "services/skipped_names.h"
#include "text/core/text_numbers.h"

#include <QFileInfo>

namespace received {

using namespace platform::ui;

// Rebuilds the list from the received-data folder: the files are loaded into program_.received,
// the grid is emptied and headed, and then rows and check boxes follow from the set. What loading
// could not read, skipped or set aside is collected outside the guarded part, so it is still told
// when an error stops the rebuild half way. Loading comes first because header and rows both take
// their column layout from the set.
void ReceivedPage::ForwardDataView(UnfinishedMoves unfinishedMoves)
{
    QStringList unreadable, setAside;
    std::vector<platform::files::SkippedName> skipped;
    history::UnfinishedMove unfinished;
    const QString folder = instrument::forwardDataFolder(program_.shell.SaveFolder);
    const QString procedure = QStringLiteral("ForwardDataView");
    platform::guarded(program_.dialogs(), procedure, [&] {
        ReceivedSet& set = program_.received;
        setDamagedNamesAside(program_, folder, procedure);
        unreadable = loadReceived(set, folder, &skipped, &setAside, &unfinished);
        ForwardListIni();
        // Set without the box handler acting on it, so that the page's own reset is not taken for
        // the user unticking records.
        setBoxesQuietly(CheckBox::Unchecked);
        for (int box = 0; box < ForwardListBoxes; ++box)
            ChkFwdSel[box].setVisible(false);
        CmdFwdAll.setVisible(false);
        // Hidden again because ForwardListIni ends by showing the grid; the rows are then filled
        // out of sight.
        MfgForwardList.setVisible(false);
        // One row more than records, for the header: 3 files give 4 rows, and an empty folder
        // gives 1, which a double click takes as nothing to edit.
        MfgForwardList.setRows(set.ForwardCount + 1);
        fillRows();
        MfgForwardList.setVisible(true);
        MfgForwardList.Refresh();
        placeBoxes();
        CmdFwdAll.setVisible(set.ForwardCount > 0);
    });
    // Even when loading stopped part way.
    MfgForwardList.setVisible(true);
    if (!unreadable.isEmpty())
        services::showText(program_, texts::FilesUnreadable, platform::dialogs::Icon::Warning,
                        u'\n' + unreadable.join(u'\n'));
    services::tellSkippedNames(program_, skipped, folder);
    if (!setAside.isEmpty())
        services::showText(program_, texts::ReceivedCopiesSetAside, platform::dialogs::Icon::Warning,
                           u'\n' + setAside.join(u'\n'));
    if (unfinishedMoves == UnfinishedMoves::Tell)
        history::tellUnfinishedMove(program_, unfinished);
    // Only a missing data folder is told.
    if (!QFileInfo(program_.shell.SaveFolder).isDir())
        services::showText(program_, texts::DataFolderMissing, platform::dialogs::Icon::Warning,
                           u'\n' + program_.shell.SaveFolder);
}

void ReceivedPage::ForwardListIni()
{
    platform::guarded(program_.dialogs(), QStringLiteral("ForwardListIni"), [&] {
        // fillRows reads the same flag for its cells; if it changed between the two, values would
        // stand under the wrong headers.
        const bool setA = program_.received.ForwardLayoutA;
        editor_->close(); // its row may hold another record now
        MfgForwardList.setVisible(false);
        MfgForwardList.Clear();
        history::prepareEmptyList(MfgForwardList, history::centredFormat(history::measListBlanks(setA)));
        std::vector<QString> headers;
        for (const int number : history::receivedListHeaders(setA))
            headers.push_back(program_.langText(number));
        history::setHeaderRow(MfgForwardList, headers);
        // The header row becomes the current one. A double click takes Row() - 1 as its record,
        // here -1, and so opens no editor until a record's row is current.
        MfgForwardList.setRow(0);
        MfgForwardList.setCol(1);
        MfgForwardList.setVisible(true);
        MfgForwardList.Refresh();
        Pic[Chart].drawing().Cls();
    });
}

void ReceivedPage::fillRows()
{
    const ReceivedSet& set = program_.received;
    const history::RowRules rules{set.ForwardLayoutA, history::ValueColumns::FormattedUncut, true, false};
    const history::RowTexts texts = history::rowTexts([this](int number) { return program_.langText(number); });
    // Record 0 goes to row 1, below the header. The rows must exist already, so setRows has to
    // come before this method.
    for (int record = 0; record < set.ForwardCount; ++record)
        history::writeRow(MfgForwardList, record + 1,
                          history::MeasListFill(set.ForwardData[std::size_t(record)].fields, rules, texts));
}

} // namespace received
