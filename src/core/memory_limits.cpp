#include "core/memory_limits.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QSemaphore>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
constexpr int PaintThreads = 4;
constexpr std::size_t ThreadStackBytes = 1024 * 1024;
constexpr int PaintThreadStartMs = 5000;
// What the windows take beyond what the program has at start, with room to spare. With less,
// start-up would run out on the way, in libraries (fonts) that do not survive it.
constexpr unsigned long long StartBytes = 24ull * 1024 * 1024;

// Blocks from this size up get address space of their own, and give it back when freed; the
// smaller ones come from the program's heap.
constexpr std::size_t LargeBlockBytes = 256 * 1024;
// Kept free in the heap for the small blocks.
constexpr std::size_t HeldBytes = 16 * 1024 * 1024;

}  // namespace

unsigned long long addressSpaceInUse() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long long pages = 0;
    if (statm != nullptr) {
        if (std::fscanf(statm, "%llu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

void prepareMemoryForLimits() {
    // One heap for all threads; each would otherwise get one of its own, setting aside 64 MB of
    // address space apiece.
    mallopt(M_ARENA_MAX, 1);
    // Threads get small stacks: none of the program's (painting, the file dialog's listing)
    // goes deep, and the eight megabytes each would take are address space a limit may lack.
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, ThreadStackBytes);
    pthread_setattr_default_np(&small);
    pthread_attr_destroy(&small);
    mallopt(M_MMAP_THRESHOLD, int(LargeBlockBytes));
    mallopt(M_TRIM_THRESHOLD, int(2 * HeldBytes));
    // Each time the heap grows it takes this much more address space than asked for, untouched,
    // so the small blocks find room where a limit would refuse new address space.
    mallopt(M_TOP_PAD, int(HeldBytes));
}

namespace {
rlim_t addressSpaceLimit() {
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}
}  // namespace

bool addressSpaceLimited() {
    return addressSpaceLimit() != RLIM_INFINITY;
}

bool roomToStart() {
    const rlim_t limit = addressSpaceLimit();
    return limit == RLIM_INFINITY || addressSpaceInUse() + StartBytes <= limit;
}

bool startPaintThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(PaintThreads);
    pool->setExpiryTimeout(-1);
    // Each task waits until all have started, so that each needs a thread of its own. Shared,
    // since a thread may still be leaving its task when this returns.
    struct Handshake {
        QSemaphore started, release;
    };
    const auto handshake = std::make_shared<Handshake>();
    for (int i = 0; i < PaintThreads; ++i) {
        pool->start([handshake] {
            handshake->started.release();
            handshake->release.acquire();
        });
    }
    const bool allStarted = handshake->started.tryAcquire(PaintThreads, PaintThreadStartMs);
    handshake->release.release(PaintThreads);
    return allStarted;
}
