#pragma once
// The record packets, shaped as the description asks.
#include "description.h"

namespace emulator {

QList<QByteArray> transferPackets(const QByteArray& stored, const TransferShape& shape);

} // namespace emulator
