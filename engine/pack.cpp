// Reading ".bar" data packs.
#include "engine/pack.h"

#include "engine/path.h"
#include "engine/strings.h"
#include "engine/tryalloc.h"

#include <algorithm>
#include <climits>

void PACK::pakConstruct() {
    aPrefix_.clear();
    aPath_.clear();
    iEntryCount_ = 0;
    pFileFirst_.clear();
    iFileFirstCount_ = 0;
    iOpenFile_ = -1;
    iFileEntries_ = 0;
    pOffsets_.clear();
    pSizes_.clear();
    pFile_.reset();
    iFilePos_ = 0;
}

void PACK::pakDestroy() { pakClose(); }

void PACK::pakOpen(const char* prefix, i32 entryCount, const i32* list) {
    pakClose();
    aPrefix_ = prefix ? prefix : "";
    iEntryCount_ = entryCount;
    if (list)
        for (const i32* p = list; *p >= 0; ++p) pFileFirst_.push_back(*p);
    iFileFirstCount_ = static_cast<i32>(pFileFirst_.size());
    iOpenFile_ = -1;
}

void PACK::pakClose() {
    pFileFirst_.clear();
    iFileFirstCount_ = 0;
    pOffsets_.clear();
    pSizes_.clear();
    iFileEntries_ = 0;
    if (pFile_) pFile_->filClose();
    pFile_.reset();
    iOpenFile_ = -1;
    iFilePos_ = 0;
}

i32 PACK::pakLocate(i32 entry) {
    i32 n = -1;
    for (i32 i = 0; i + 1 < iFileFirstCount_; ++i) {
        if (pFileFirst_[i] <= entry && entry < pFileFirst_[i + 1]) {
            n = i;
            break;
        }
    }
    if (n < 0) return -1; // outside every file of the set, or no set open
    if (n != iOpenFile_) {
        iOpenFile_ = n;
        iFileEntries_ = pFileFirst_[n + 1] - pFileFirst_[n];
        pOffsets_.assign(static_cast<size_t>(iFileEntries_), 0);
        pSizes_.assign(static_cast<size_t>(iFileEntries_), 0);
        aPath_ = sysInstallPath("RES/%s%d.bar", aPrefix_.c_str(), n);
        if (pFile_) pFile_->filClose();
        pFile_ = std::make_unique<FILESTREAM>();
        if (!pFile_->filOpen(aPath_.c_str()))
            sysDebugPrint("Pack file %s cannot be opened", aPath_.c_str());
        // The size table, read in one go: each byte that cannot be read
        // counts as 0xFF, so a missing file gives sizes of -1.
        std::vector<u8> table(4 * static_cast<size_t>(iFileEntries_), 0xFF);
        pFile_->filRead(table.data(), 0, static_cast<i32>(std::min<size_t>(table.size(), INT32_MAX)));
        for (i32 j = 0; j < iFileEntries_; ++j) {
            u32 v = 0;
            for (int b = 0; b < 4; ++b) v |= static_cast<u32>(table[4 * static_cast<size_t>(j) + b]) << (8 * b);
            pSizes_[j] = static_cast<i32>(v);
        }
        i64 off = 4 * static_cast<i64>(iFileEntries_);
        for (i32 j = 0; j < iFileEntries_; ++j) {
            pOffsets_[j] = off;
            // A refused entry (negative size) takes no room.
            if (pSizes_[j] > 0) off += pSizes_[j];
        }
        // Where the file really is after the table (a short file ends early).
        iFilePos_ = pFile_->filIsOpen() && pFile_->iSize_ < 4 * static_cast<i64>(iFileEntries_)
                        ? pFile_->iSize_
                        : static_cast<i32>(std::min<i64>(4 * static_cast<i64>(iFileEntries_), INT32_MAX));
    }
    i32 k = entry - pFileFirst_[iOpenFile_];
    return (k >= 0 && k < iFileEntries_) ? k : -1;
}

i32 PACK::pakGetSize(i32 entry) {
    i32 k = pakLocate(entry);
    if (k < 0) return -1;
    i32 size = pSizes_[k];
    // A size the file cannot hold is as damaged as a missing file.
    if (!pFile_ || !pFile_->filIsOpen() || size < 0 || size > pFile_->iSize_) return -1;
    return size;
}

bool PACK::pakRead(i32 entry, std::vector<u8>* out) {
    if (out) out->clear();
    i32 size = pakGetSize(entry);
    if (size < 0) {
        if (pakLocate(entry) >= 0)
            sysDebugPrint("Pack entry %d of %s cannot be read", entry, aPath_.c_str());
        return false;
    }
    if (size == 0 || !out) return false;
    i32 k = entry - pFileFirst_[iOpenFile_];
    i64 offset = pOffsets_[k];
    if (!sysTryAlloc(false, [&] {
            out->assign(static_cast<size_t>(size), 0);
            return true;
        })) {
        out->clear();
        return false;
    }
    // Only the part that lies inside the file is read; the rest stays zero.
    i64 inFile = static_cast<i64>(pFile_->iSize_) - offset;
    i32 want = inFile <= 0 ? 0 : static_cast<i32>(std::min<i64>(inFile, size));
    if (want > 0) {
        if (offset > iFilePos_)
            pFile_->filSkip(static_cast<i32>(offset - iFilePos_));
        else if (offset < iFilePos_)
            pFile_->filSeek(static_cast<i32>(offset));
        i32 got = pFile_->filRead(out->data(), 0, want);
        if (got < 0) got = 0;
        // The position the file really has now, so that a short read does not
        // misplace the entries read after it.
        iFilePos_ = static_cast<i32>(offset + got);
    }
    return true;
}
