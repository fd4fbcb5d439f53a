#pragma once
// Answering real dialogs from inside their event loops.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <functional>

// Plain: the boxes lay their lines out as rich text.
inline QString shownText(const QWidget& box)
{
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label || label->textFormat() != Qt::RichText)
        return label ? label->text() : QString();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Runs `act` on the next box, inside its event loop.
// Stops waiting when `context` is destroyed.
inline void onMessageBox(const std::function<void(QMessageBox&)>& act, QObject* context = qApp)
{
    QTimer::singleShot(0, context, [act, context] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(*box);
        else
            onMessageBox(act, context);
    });
}
