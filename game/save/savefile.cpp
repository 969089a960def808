// The save file on disk.
#include "game/save/savefile.h"

#include "platform/platform.h"

#include <algorithm>

// Builds a blank save image in memory and moves whole files between memory and disk. Reading tries
// a read-write open first and falls back to read-only, so one call yields both the bytes and the
// answer to whether the file can be replaced. Replacing writes a sibling temporary file, then
// flushes, closes and renames it, in that order. The functions share no state and pass their data
// through arguments.
std::vector<u8> savBuildImage(i32 slotCount, const i32* slotSizes) {
    size_t total = static_cast<size_t>(2 * slotCount + 3);
    for (i32 k = 0; k < slotCount; ++k) total += static_cast<size_t>(slotSizes[k]);
    std::vector<u8> image(total, 0);
    image[1] = static_cast<u8>(slotCount);
    image[2] = static_cast<u8>(slotCount >> 8);
    for (i32 k = 0; k < slotCount; ++k) {
        // A size of 500 (0x1F4) in slot 0 puts 0xF4 at byte 3 and 0x01 at byte 4.
        image[3 + 2 * k] = static_cast<u8>(slotSizes[k]);
        image[4 + 2 * k] = static_cast<u8>(slotSizes[k] >> 8);
    }
    return image;
}

SAVEFILEREAD savReadFile(const std::string& path, std::vector<u8>* out, bool* writable) {
    out->clear();
    *writable = false;
    PLATFILEERR err = PLATFILE_OK;
    PLATFILE f = platFileOpen(path.c_str(), PLATOPEN_READWRITE, &err);
    if (f) {
        *writable = true;
    } else {
        if (err == PLATFILE_NOT_FOUND) return SAVEFILE_MISSING;
        // Not writable (rights, a folder in its place ...): still read what
        // can be read, so the records stay available.
        f = platFileOpen(path.c_str(), PLATOPEN_READ, &err);
        if (!f) return err == PLATFILE_NOT_FOUND ? SAVEFILE_MISSING : SAVEFILE_UNREADABLE;
    }
    SAVEFILEREAD result = SAVEFILE_READ;
    u8 chunk[4096];
    for (;;) {
        const int64_t got = platFileRead(f, chunk, sizeof chunk);
        if (got < 0) {
            result = SAVEFILE_UNREADABLE;
            break;
        }
        if (got == 0) break;
        // Cannot wrap, since no pass appends more than the room left. At exactly the limit the
        // room is 0: another byte means too long, while an end of file still counts as read.
        const size_t room = SAVE_FILE_MAX_READ - out->size();
        if (static_cast<size_t>(got) > room) {
            out->insert(out->end(), chunk, chunk + room);
            result = SAVEFILE_TOO_LONG;
            break;
        }
        out->insert(out->end(), chunk, chunk + got);
    }
    platFileClose(f);
    // Drops the part read before the failure, so it cannot pass for a short file.
    if (result == SAVEFILE_UNREADABLE) out->clear();
    return result;
}

bool savFileWritable(const std::string& path) {
    PLATFILE f = platFileOpen(path.c_str(), PLATOPEN_READWRITE, nullptr);
    if (!f) return false;
    platFileClose(f);
    return true;
}

bool savReplaceFile(const std::string& path, const std::vector<u8>& bytes) {
    const std::string temp = path + ".tmp";
    // A temporary file left by an interrupted save (or a link in its place)
    // is removed first, so the new one is always a fresh file of our own.
    platFileDelete(temp.c_str());
    PLATFILE f = platFileOpen(temp.c_str(), PLATOPEN_CREATE, nullptr);
    if (!f) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const int64_t put = platFileWrite(f, bytes.data() + done, static_cast<int64_t>(bytes.size() - done));
        // A write of 0 bytes counts as failure too; otherwise this loop would never advance.
        if (put <= 0) ok = false;
        else done += static_cast<size_t>(put);
    }
    ok = ok && platFileFlush(f);
    platFileClose(f);
    ok = ok && platFileRename(temp.c_str(), path.c_str());
    if (!ok) {
        platFileDelete(temp.c_str());
        return false;
    }
    // The rename has already used up the temporary name, so a failed flush here leaves nothing to
    // delete.
    return platFolderFlush(path.c_str());
}
