#pragma once

// Linked into a test (fennimar_failing_flush), the program's flushes of files to the disk
// (fdatasync) come through here and fail with the system's EIO while this is alive.
class FailingFlush {
public:
    FailingFlush();
    ~FailingFlush();
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;
};
