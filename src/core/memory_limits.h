#pragma once

// What the program does to stay alive under an address-space limit (ulimit -v): memory that
// runs out is then told, not a crash or a window that waits for ever.

// Under an address-space limit, memory runs out first for the large blocks (reports, images,
// files read), whose failure is caught and told. The toolkit's painting takes many small
// blocks and does not survive their failing, so the heap keeps room for them, taken at start
// and never given back; and threads get small stacks. Call it first of all, before any thread
// starts.
void prepareMemoryForLimits();

// The address space the program takes now, in bytes; 0 when unknown.
unsigned long long addressSpaceInUse();

// Whether an address-space limit (ulimit -v) is set, under which memory can run out at all.
bool addressSpaceLimited();

// Whether an address-space limit (ulimit -v) leaves the program room to start its windows.
bool roomToStart();

// Qt's painting hands large fills and image conversions to the global thread pool and waits for
// them. A pool thread that cannot be made under a memory limit never runs its share, and the
// window would wait for ever; so the pool makes its few threads at start and keeps them for the
// whole run. False when they could not all be made. Call it before the application object
// exists.
bool startPaintThreads();
