#include "failing_flush.h"

#include <cerrno>

namespace {
int failing = 0;
}

FailingFlush::FailingFlush() {
    ++failing;
}

FailingFlush::~FailingFlush() {
    --failing;
}

// Linked with --wrap=fdatasync, the calls of the code linked into the test come here; the real
// call is __real_fdatasync.
extern "C" int __real_fdatasync(int descriptor);
extern "C" int __wrap_fdatasync(int descriptor) {
    if (failing > 0) {
        errno = EIO;
        return -1;
    }
    return __real_fdatasync(descriptor);
}
