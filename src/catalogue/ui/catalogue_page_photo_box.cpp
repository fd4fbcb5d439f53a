// Photo boxes; removal keeps the copy on disk.
#include "catalogue/ui/catalogue_page.h"
#include "catalogue/ui/catalogue_page_photo.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "program.h"
#include "services/main_frame.h"

#include <QFileInfo>
#include <cmath>

namespace catalogue {

namespace {

constexpr int PhotoLeft = 180, PhotoTop = 300;

} // namespace

void CataloguePage::resetPhoto(int sheet)
{
    platform::ui::Image& image = ImgModule[sheet];
    image.setVisible(false);
    image.setPicture(QPixmap());
    program_.catalogue.CatalogPhotoPath[std::size_t(sheet)].clear();
    image.Move(PhotoLeft, PhotoTop, main_.PhotoBoxWidth, main_.PhotoBoxHeight);
    image.setVisible(true);
}

// A missing photo is no fault.
void CataloguePage::showPhoto(int sheet, const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const FittedPhoto photo = loadFittedPhoto(path, QSizeF(main_.PhotoBoxWidth, main_.PhotoBoxHeight));
    platform::ui::Image& image = ImgModule[sheet];
    image.setVisible(false);
    image.setPicture(QPixmap::fromImage(photo.image));
    image.setWidth(int(std::lround(photo.shownSize.width())));
    image.setHeight(int(std::lround(photo.shownSize.height())));
    image.setVisible(true);
    program_.catalogue.CatalogPhotoPath[std::size_t(sheet)] = path;
}

// A registration that found none leaves the box empty.
void CataloguePage::showRegisteredPhoto(int sheet)
{
    const QString registered = program_.catalogue.CatalogPhotoPath[std::size_t(sheet)];
    resetPhoto(sheet);
    showPhoto(sheet, registered);
}

// Memory decides, so unstored photos can go too.
void CataloguePage::ImgModule_MouseDown(int sheet, int button, int)
{
    if (button != platform::ui::mouse::Right)
        return;
    const QString* photo = chosenPhotoFile(program_.catalogue, sheet);
    if (photo && !photo->isEmpty())
        platform::ui::PopupMenu(main_.MnuPicDel);
}

// The entry's file loses the photo at the next store.
void CataloguePage::MnuPicDelete_Click()
{
    const int sheet = SSTab2.Tab();
    QString* photo = chosenPhotoFile(program_.catalogue, sheet);
    if (!photo)
        return;
    photo->clear();
    resetPhoto(sheet);
    program_.shell.EditFlags[shell::PageCatalogue] = true;
}

} // namespace catalogue
