// A checkpoint's text as the next start finds it in a shared folder: any bytes under its name.
// The checksum is no obstacle here, so that what follows it is explored too: the body is taken
// as it comes and sealed with its own checksum line. Reading the text never fails, and a body
// that reads as a checkpoint's text is exactly the text the program writes for it, so an edit
// cannot slip through as some other test. (Playing the test again from what was read is the
// engine's, checked by the checkpoint tests.)

#include "TestCheckpoint.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray sealed = body + "sha256 " +
                              QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() +
                              '\n';
    for (const QByteArray* bytes : {&body, &sealed}) {
        const TestCheckpointCodec::Decoded read =
            TestCheckpointCodec::Parse(*bytes, QStringLiteral("ru"));
        Check(read.checkpoint.has_value() == (read.fault == CheckpointFault::None));
        if (read.checkpoint)
            Check(TestCheckpointCodec::Encode(*read.checkpoint) == *bytes);
    }
    return 0;
}
