// The preview's logo; the file itself is never touched.
#include "report/ui/frm_report.h"

#include "platform/ui/keys.h"
#include "platform/ui/picture_file_check.h"
#include "program.h"
#include "report/report_pictures.h"
#include "services/file_helpers.h"
#include "services/messages.h"
#include "services/picture_request.h"
#include "services/settings_store.h"

#include <QFontMetrics>

namespace report {

using namespace platform::ui;

namespace {

const QString LogoValue = QStringLiteral("Logo");

} // namespace

QSize FrmReport::logoRoom() const
{
    // Clear of the title, the instruments line and the print
    // commands, which a big logo would cover.
    const QFontMetrics title(LblReportTitle.widget()->font());
    const double titleRight =
        titleTextRight(LblReportTitle, pixelsToTwips(title.horizontalAdvance(LblReportTitle.Caption())));
    const int commandsRight = CmdBack.Left() + CmdBack.Width() + LogoInset;
    return logoRoomBesideTitle(titleRight, commandsRight, Width(), Image1[Logo].Top(), LblMeasMachine.Top())
        .size()
        .toSize();
}

QPixmap FrmReport::logoPicture(const QString& path)
{
    return fitPicture(pictures_, path, logoRoom(), Image1[Logo].widget()->devicePixelRatioF()).picture;
}

void FrmReport::showLogo(const QPixmap& picture)
{
    Image1[Logo].setPicture(picture);
    placeLogo();
}

// A missing or broken stored logo shows the built-in one;
// the setting stays.
void FrmReport::showStoredLogo()
{
    const QString path = program_.settings.RegStrGet(services::SystemKeyPath, LogoValue);
    if (path.isEmpty())
        return;
    if (const QPixmap picture = logoPicture(path); !picture.isNull())
        Image1[Logo].setPicture(picture);
}

void FrmReport::placeLogo() { Image1[Logo].setLeft(logoLeft(Width(), Image1[Logo].Width())); }

void FrmReport::Image1_DblClick(int index)
{
    if (index != Logo || printing_)
        return;
    const std::optional<QString> chosen = program_.dialogs().openFile(services::pictureRequest(program_));
    if (!chosen)
        return;
    const QString path = services::FileCheck(*chosen).isEmpty() ? QString() : *chosen;
    // A non-picture is never stored.
    if (!path.isEmpty() && !isReadablePicture(path))
        return services::showNotAPicture(program_, path);
    const QPixmap picture = path.isEmpty() ? Image2.Picture() : logoPicture(path);
    if (picture.isNull())
        return;
    if (!program_.settings.RegStrSet(services::SystemKeyPath, LogoValue, path))
        services::showSettingNotSaved(program_);
    showLogo(picture);
}

void FrmReport::Image1_MouseDown(int index, int button, int /*shift*/)
{
    if (index != Logo || button != mouse::Right || printing_)
        return;
    // By setting, so a deleted file can still be removed.
    if (!program_.settings.RegStrGet(services::SystemKeyPath, LogoValue).isEmpty())
        PopupMenu(MnuPicDeleteMenu);
}

void FrmReport::MnuPicDelete_Click()
{
    if (printing_)
        return;
    if (!program_.settings.RegStrSet(services::SystemKeyPath, LogoValue, QString()))
        services::showSettingNotSaved(program_);
    showLogo(Image2.Picture());
}

} // namespace report
