#pragma once
// The transfer's progress in the program's progress window.
#include "instrument/core/record_transfer.h"

class Program;

namespace instrument {

class ProgressWindowTransfer : public TransferProgress {
public:
    explicit ProgressWindowTransfer(Program& program) : program_(program) {}

    // A window left from earlier work goes first; the new one shows modeless.
    void show(double maximum, const QString& label) override;
    // Once the user has closed the window it stays closed: the transfer goes on without it.
    void step(double value) override;
    void close() override;

private:
    Program& program_;
};

} // namespace instrument
