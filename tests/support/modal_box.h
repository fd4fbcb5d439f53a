#pragma once
// Answering the real dialogs from inside their own event loops, as a user would.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <functional>

// The text a message box shows, as plain text: the boxes lay out their own lines as rich text.
inline QString shownText(const QWidget& box)
{
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label || label->textFormat() != Qt::RichText)
        return label ? label->text() : QString();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Runs `act` on the next message box that comes up, from inside that box's own event loop; the
// wait ends unanswered when `context` goes.
inline void onMessageBox(const std::function<void(QMessageBox&)>& act, QObject* context = qApp)
{
    QTimer::singleShot(0, context, [act, context] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(*box);
        else
            onMessageBox(act, context);
    });
}
