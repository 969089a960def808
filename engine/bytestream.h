// BYTESTREAM: big-endian numbers read and written in a memory buffer of fixed
// capacity. Writes past the capacity are dropped and reads past it give -1;
// the position never moves past the capacity. Save records go through it.
#pragma once

#include "engine/types.h"

#include <vector>

class BYTESTREAM {
public:
    std::vector<u8> pData_; // the buffer; empty when it could not be allocated
    i32 iCapacity_ = 0;     // the capacity asked for
    i32 iPos_ = 0;          // the next byte to read or write

    // A buffer of capacity zero bytes, position 0. When the buffer cannot be
    // allocated the capacity is still recorded, and nothing is read or
    // written.
    void bsConstructSized(i32 capacity);

    // 0-255, or -1 at or past the capacity (the position then stays).
    i32 bsReadU8();
    // -128..127, or -1 at or past the capacity.
    i32 bsReadS8();
    // Two bytes b0, b1 as b0 * 256 + b1 cut to 16 signed bits; a missing byte
    // counts as -1.
    i32 bsReadS16();
    // Four bytes as b0 * 2^24 + b1 * 2^16 + b2 * 256 + b3 in 32-bit arithmetic;
    // a missing byte counts as -1.
    i32 bsReadU32();

    // The low 8 bits at the position; dropped at or past the capacity.
    void bsWriteU8(i32 value);
    void bsWriteS8(i32 value);
    void bsWriteU16(i32 value);
    void bsWriteU32(u32 value);

    // The bytes that can be used (capacity, or 0 without a buffer).
    const u8* bsData() const { return pData_.data(); }
    i32 bsUsable() const { return static_cast<i32>(pData_.size()); }
};
