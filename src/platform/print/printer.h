#pragma once
// The program's printer: A4, one job per sheet.
#include "platform/print/print_target.h"

#include <QSizeF>
#include <QString>
#include <QList>
#include <memory>
#include <utility>

namespace platform::print {

// The printer-settings codes the program stores.
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
inline constexpr int PaperA4 = 9;

class Printer {
public:
    explicit Printer(std::unique_ptr<PrintTarget> target);

    // The sheets of one user command, printed while it lives: what
    // one sheet learnt of the print system holds for the others.
    class OnePrint {
    public:
        explicit OnePrint(Printer& printer);
        ~OnePrint();
        OnePrint(const OnePrint&) = delete;
        OnePrint& operator=(const OnePrint&) = delete;

    private:
        Printer& printer_;
    };

    int Orientation() const { return orientation_; }
    void setOrientation(int code); // Portrait or Landscape, else error 380
    int PaperSize() const { return paperSize_; }
    void setPaperSize(int code); // PaperA4, else error 380

    // Centred; error 482 when anything fails, a file
    // error when the PDF in its place cannot be written.
    void printSheet(const QString& name, QSizeF sizeTwips, const SheetPainter& paint);
    // Since the last call; failed jobs wrote none.
    QList<SavedPdf> takeSavedPdfs() { return std::exchange(savedPdfs_, {}); }

    void setTarget(std::unique_ptr<PrintTarget> target) { target_ = std::move(target); }

private:
    std::unique_ptr<PrintTarget> target_;
    int orientation_ = Portrait;
    int paperSize_ = PaperA4;
    QList<SavedPdf> savedPdfs_;
};

} // namespace platform::print
