// Deleting the ticked measurement files of the history on view.
#include "history/data_view_page.h"

#include "platform/dialogs/dialogs.h"
#include "platform/error_box.h"
#include "program.h"
#include "shell/messages.h"
#include "shell/program_identity.h"

#include <QFile>
#include <QFileInfo>

namespace history {

using namespace platform::ui;

using platform::dialogs::Icon;

namespace texts {
constexpr int DeleteQuestion = 549;
constexpr int Deleted = 677;
constexpr int PassedOver = 814;
} // namespace texts

namespace {

struct Deletion {
    int deleted = 0;
    QStringList passedOver; // ticked, but the file was gone
    QString failed;         // the file that could not be deleted; the rest were left
};

// The files the ticked rows were loaded from; never a name made up from the cells.
Deletion deleteTicked(const MeasSet& set)
{
    Deletion deletion;
    for (int element = 1; element <= set.MeasCount; ++element) {
        if (set.MeasSel[std::size_t(element)] != 1)
            continue;
        const QString path = set.HistoryFileList.value(element - 1);
        if (!QFileInfo::exists(path)) {
            deletion.passedOver << QFileInfo(path).fileName();
        } else if (QFile::remove(path)) {
            ++deletion.deleted;
        } else {
            deletion.failed = path;
            break;
        }
    }
    return deletion;
}

} // namespace

void DataViewPage::CmdDataControl_Click(int index)
{
    if (index != 0)
        return;
    platform::guarded(program_.dialogs(), QStringLiteral("CmdDataControl_Click"), [&] {
        const MeasSet& set = program_.history;
        const bool ticked = std::any_of(set.MeasSel.begin() + 1, set.MeasSel.end(), [](auto mark) { return mark == 1; });
        MfgMeasList.SetFocus();
        const QString folder = set.historyFolder;
        if (!ticked || folder.isEmpty() || !QFileInfo(folder).isDir())
            return;
        if (platform::dialogs::ask(program_.dialogs(), program_.langText(texts::DeleteQuestion), shell::ProgramTitle,
                                   platform::dialogs::Buttons::YesNo, Icon::Warning, 1)
            != platform::dialogs::Answer::Yes)
            return;
        MfgMeasList.setVisible(false);
        const Deletion deletion = deleteTicked(set);
        MfgMeasList.setVisible(true);
        // The list shows what is left, also after a failure part of the way.
        loadHistoryFolder(folder);
        if (!deletion.failed.isEmpty())
            platform::showErrorBox(program_.dialogs(), QStringLiteral("CmdDataControl_Click"),
                                   platform::RuntimeError(platform::error::PathFileAccess,
                                                          platform::errorDescription(platform::error::PathFileAccess)
                                                              + QStringLiteral(": ") + deletion.failed));
        QStringList lines;
        if (deletion.deleted > 0)
            lines << program_.langText(texts::Deleted);
        if (!deletion.passedOver.isEmpty())
            lines << program_.langText(texts::PassedOver) << deletion.passedOver;
        if (!lines.isEmpty())
            platform::dialogs::inform(program_.dialogs(), lines.join(u'\n'), shell::ProgramTitle, Icon::Information);
    });
}

} // namespace history
