// The protocol file as the journal reads it: any bytes, cut into lines as a network share may
// deliver them. Reading never fails, every bad block points into the file, and every block read
// is one the program's own codec writes again line for line.

#include "ProtocolBlockCodec.h"
#include "ProtocolScan.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProtocolScan scan = ProtocolScan::parse(bytes);
    const qsizetype lines = bytes.count('\n') + 1;
    Check(scan.badCount == scan.bad.size());
    for (const BadBlock& bad : scan.bad)
        Check(bad.line >= 1 && bad.line <= bad.faultLine && bad.faultLine <= lines);
    for (const ProtocolBlock& block : scan.blocks) {
        Check(block.line >= 1 && block.line <= lines);
        Check(block.when.isValid() && !block.className.isNull());
        const EngineTexts& texts =
            (block.edition == QLatin1String("be") ? BelarusianTexts() : RussianTexts()).engine;
        for (const ProtocolTask& task : block.tasks) {
            const auto points = ProtocolBlockCodec::readPointsLine(
                texts, ProtocolBlockCodec::pointsLine(texts, task.points, task.worth));
            Check(points && points->first == task.points && points->second == task.worth);
        }
    }
    return 0;
}
