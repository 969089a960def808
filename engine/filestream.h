// FILESTREAM: reading an existing file through a platform file handle, with
// the file's size taken at open and the stream's own count of bytes read or
// skipped. Streams open read-only and never create a file.
//
// The raw handle operations below serve callers that open and create their
// own files (the save file).
#pragma once

#include "engine/types.h"
#include "platform/platform.h"

class FILESTREAM {
public:
    PLATFILE pHandle_ = 0; // 0: closed
    i32 iSize_ = 0;        // the file's size, read at open
    i32 iPos_ = 0;         // bytes read or skipped from the start

    FILESTREAM() = default;
    FILESTREAM(const FILESTREAM&) = delete;
    FILESTREAM& operator=(const FILESTREAM&) = delete;
    ~FILESTREAM() { filClose(); } // a stream never leaks its handle

    void filConstruct();
    // Opens an existing file (UTF-8 name, passed to the platform unchanged);
    // closes an open one first. False, and closed, when it cannot be opened,
    // is not a regular readable file, or is 2 GiB or larger.
    bool filOpen(const char* name);
    // The same with a 16-bit name (UTF-16).
    bool filOpenW(const char16_t* name);
    // Closes the handle; size and position stay.
    void filClose();
    bool filIsOpen() const { return pHandle_ != 0; }
    // Reads up to count bytes to dst + offset: the number read (0 at the end
    // or on a failure), -1 when the stream is closed.
    i32 filRead(void* dst, i32 offset, i32 count);
    // The next byte, or -1 when none was read; the position advances by 1 in
    // both cases.
    i32 filReadByte();
    // Moves forward by count bytes, stopping at the end of the file.
    void filSkip(i32 count);
    // Moves to a position from the start, at most the size.
    void filSeek(i32 position);
};

// Raw file-handle operations.
// Bytes read, 0 when the platform read fails.
i32 filHandleRead(PLATFILE handle, void* dst, i32 count);
// Bytes written, 0 when the platform write fails.
i32 filHandleWrite(PLATFILE handle, const void* src, i32 count);
// method 0: from the start, 1: from the current position. The new position,
// -1 on failure.
i64 filHandleSeek(PLATFILE handle, int method, i64 distance);
