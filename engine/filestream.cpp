// File streams over the platform's file handles.
#include "engine/filestream.h"

#include <climits>
#include <string>

void FILESTREAM::filConstruct() {
    pHandle_ = 0;
}

bool FILESTREAM::filOpen(const char* name) {
    filClose();
    if (!name) return false;
    PLATFILE f = platFileOpen(name, PLATOPEN_READ, nullptr);
    if (!f) return false;
    // A folder or another file whose size cannot be read is not a stream; a
    // file of 2 GiB or more cannot be counted in the 32-bit size.
    int64_t size = platFileSize(f);
    if (size < 0 || size > INT32_MAX || platFileSeek(f, 0, 0) != 0) {
        platFileClose(f);
        return false;
    }
    pHandle_ = f;
    iSize_ = static_cast<i32>(size);
    iPos_ = 0;
    return true;
}

bool FILESTREAM::filOpenW(const char16_t* name) {
    // Wide names are made from narrow ones byte for code unit, so the same
    // mapping back gives the platform its bytes again; a unit above 0xFF
    // cannot come from a narrow name and names no file.
    if (!name) {
        filClose();
        return false;
    }
    std::string narrow;
    for (const char16_t* p = name; *p; ++p) {
        if (*p > 0xFF) {
            filClose();
            return false;
        }
        narrow.push_back(static_cast<char>(*p));
    }
    return filOpen(narrow.c_str());
}

void FILESTREAM::filClose() {
    if (pHandle_) {
        platFileClose(pHandle_);
        pHandle_ = 0;
    }
}

i32 FILESTREAM::filRead(void* dst, i32 offset, i32 count) {
    if (!pHandle_) return -1;
    if (!dst || count <= 0 || offset < 0) return 0;
    i32 got = filHandleRead(pHandle_, static_cast<u8*>(dst) + offset, count);
    iPos_ += got;
    return got;
}

i32 FILESTREAM::filReadByte() {
    u8 b = 0;
    i32 got = pHandle_ ? filHandleRead(pHandle_, &b, 1) : 0;
    iPos_ += 1; // counts even when nothing was read
    return got == 1 ? b : -1;
}

void FILESTREAM::filSkip(i32 count) {
    if (!pHandle_ || count <= 0) return;
    if (static_cast<u32>(iPos_) + static_cast<u32>(count) > static_cast<u32>(iSize_)) {
        count = iSize_ - iPos_;
        // Past the end already (a byte read beyond it): nothing to skip, and
        // the file never moves backwards.
        if (count <= 0) return;
    }
    filHandleSeek(pHandle_, 1, count);
    iPos_ += count;
}

void FILESTREAM::filSeek(i32 position) {
    if (static_cast<u32>(position) > static_cast<u32>(iSize_)) position = iSize_;
    if (pHandle_) filHandleSeek(pHandle_, 0, position);
    iPos_ = position;
}

i32 filHandleRead(PLATFILE handle, void* dst, i32 count) {
    if (!handle || !dst || count <= 0) return 0;
    // The platform may hand out fewer bytes than asked before the end.
    i32 total = 0;
    while (total < count) {
        int64_t n = platFileRead(handle, static_cast<u8*>(dst) + total, count - total);
        if (n <= 0) break;
        total += static_cast<i32>(n);
    }
    return total;
}

i32 filHandleWrite(PLATFILE handle, const void* src, i32 count) {
    if (!handle || !src || count <= 0) return 0;
    i32 total = 0;
    while (total < count) {
        int64_t n = platFileWrite(handle, static_cast<const u8*>(src) + total, count - total);
        if (n <= 0) break;
        total += static_cast<i32>(n);
    }
    return total;
}

i64 filHandleSeek(PLATFILE handle, int method, i64 distance) {
    if (!handle || (method != 0 && method != 1)) return -1;
    return platFileSeek(handle, distance, method);
}
