// libFuzzer target for the TQD reader: any input must either fail and leave the database empty,
// or read into a database that writes back in a form that reads back to the same bytes.
#include <cstddef>
#include <cstdint>

#include "manager/tqd_file.h"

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
    const QByteArray written = tqdBytes(database);
    FundDatabase readBack;
    if (!readTqd(written, readBack) || tqdBytes(readBack) != written) {
        __builtin_trap();
    }
    return 0;
}
