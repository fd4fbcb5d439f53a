#pragma once
// The packets that carry the stored records to the host, shaped as the description asks:
// split, padded with zero bytes, with busy and empty packets between, ended by "#END".
#include "description.h"

namespace emulator {

QList<QByteArray> transferPackets(const QByteArray& stored, const TransferShape& shape);

} // namespace emulator
