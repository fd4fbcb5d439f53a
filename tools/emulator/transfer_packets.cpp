/*
 * Cuts the stored text into data packets, mixes in busy and empty packets as the shape asks, and
 * closes with the end packet.
 */
#include "transfer_packets.h"

namespace emulator {

QList<QByteArray> transferPackets(const QByteArray& stored, const TransferShape& shape)
{
    static const QByteArray busy[] = {"#BUSY", "#FREE", "#READY"};
    int busySent = 0;
    const auto addBusy = [&](QList<QByteArray>& packets) { packets.append(busy[busySent++ % 3]); };

    QList<QByteArray> packets;
    for (int i = 0; i < shape.busyFirst; ++i)
        addBusy(packets);
    // Has to be above zero, because the loop advances by it.
    const int dataPerPacket = shape.packetSize - shape.padding;
    int dataPackets = 0;
    for (qsizetype at = 0; at < stored.size(); at += dataPerPacket) {
        ++dataPackets;
        // Counted from 1: with busyEvery 3, a busy packet precedes data packets 3, 6 and so on.
        if (shape.busyEvery > 0 && dataPackets % shape.busyEvery == 0)
            addBusy(packets);
        packets.append(stored.mid(at, dataPerPacket) + QByteArray(shape.padding, '\0'));
        if (shape.emptyEvery > 0 && dataPackets % shape.emptyEvery == 0)
            packets.append(QByteArray());
    }
    packets.append("#END" + shape.endTail);
    return packets;
}

} // namespace emulator
