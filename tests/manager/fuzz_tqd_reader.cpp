// libFuzzer target for the TQD reader: any input must either fail and leave the database empty,
// or read into a database that a save does not refuse and that writes back in a form that reads
// back to the same bytes.
#include <cstddef>
#include <cstdint>

#include "funds/tqd_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    FundDatabase database;
    if (!readTqd(bytes, database)) {
        if (database.fundCount() != 0 || database.recordCount() != 0) {
            __builtin_trap();
        }
        return 0;
    }
    for (int k = 1; k <= database.fundCount(); ++k) {
        for (const char32_t c : database.fundName(k).toUcs4()) {
            if (!tqdTextKeeps(c)) {
                __builtin_trap();
            }
        }
    }
    const QByteArray written = tqdBytes(database);
    FundDatabase readBack;
    const TqdResult again = readTqd(written, readBack);
    if (!again || again.ignoredLines != 0 || tqdBytes(readBack) != written) {
        __builtin_trap();
    }
    return 0;
}
