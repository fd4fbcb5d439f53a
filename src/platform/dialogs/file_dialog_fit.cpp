/*
 * Widens a Qt file dialog until its columns and places bar fit. An event filter waits for the
 * dialog's first Show, measures once, then measures again after each folder the file model loads.
 * Where a view is not found, it counts as fitting.
 */
#include "platform/dialogs/file_dialog_fit.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTreeView>

namespace platform::dialogs {

namespace {

// Qt makes the dialog's widgets only when shown.
class ContentFit : public QObject {
public:
    explicit ContentFit(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // watching_ keeps a later Show from connecting a second time, which would run fit twice
        // for every folder.
        if (watched == &dialog_ && event->type() == QEvent::Show && !watching_) {
            watching_ = true;
            if (auto* model = dialog_.findChild<QFileSystemModel*>())
                // Queued: the views take the rows first.
                connect(model, &QFileSystemModel::directoryLoaded, this, &ContentFit::fit, Qt::QueuedConnection);
            fit();
        }
        // The event is only observed; true would keep it from the dialog.
        return false;
    }

private:
    // Pixels the details view lacks.
    int fitColumns() const
    {
        // An object name inside Qt's own dialog; a native dialog has no such child.
        auto* view = dialog_.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view)
            return 0;
        QHeaderView* header = view->header();
        const QAbstractItemView& cells = *view; // where measuring a column is public
        for (int column = 0; column < header->count(); ++column)
            if (!header->isSectionHidden(column))
                header->resizeSection(column, std::max(cells.sizeHintForColumn(column), header->sectionSizeHint(column)));
        // Columns of 700 pixels in a viewport of 520 lack 180; a negative result means room to
        // spare.
        return header->length() - view->viewport()->width();
    }

    // Pixels the places bar lacks.
    int fitPlaces() const
    {
        auto* places = dialog_.findChild<QListView*>(QStringLiteral("sidebar"));
        if (!places)
            return 0;
        // The hint covers the cells alone, so the frame is added on both sides: 150 with a frame
        // of 1 asks for 152.
        const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth();
        if (wanted <= places->width())
            return 0;
        places->setMinimumWidth(wanted);
        return wanted - places->width();
    }

    void fit()
    {
        const int missing = fitColumns() + fitPlaces();
        // A folder with shorter names therefore doesn't shrink the dialog again.
        if (missing <= 0)
            return;
        const QRect screen = dialog_.screen()->availableGeometry();
        QRect frame = dialog_.geometry();
        // A dialog of 640 lacking 180 grows to 820, but to 800 on a screen that wide. As it is no
        // wider than the screen, moving it back from the right edge can't push it past the left
        // one.
        frame.setWidth(std::min(frame.width() + missing, screen.width()));
        if (frame.right() > screen.right())
            frame.moveRight(screen.right());
        dialog_.setGeometry(frame);
    }

    QFileDialog& dialog_;
    bool watching_ = false;
};

} // namespace

// The dialog owns the filter as its QObject parent and deletes it.
void fitToContents(QFileDialog& dialog) { new ContentFit(dialog); }

} // namespace platform::dialogs
