#pragma once
// The transfer's progress in the program's progress window.
#include "instrument/core/record_transfer.h"

class Program;

namespace instrument {

class ProgressWindowTransfer : public TransferProgress {
public:
    explicit ProgressWindowTransfer(Program& program) : program_(program) {}

    // An earlier window goes first; shown modeless.
    void show(double maximum, const QString& label) override;
    // A closed window stays closed; the transfer goes on.
    void step(double value) override;
    void close() override;

private:
    Program& program_;
};

} // namespace instrument
