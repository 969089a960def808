// The save file: making or checking it at start-up, reading and writing a
// slot, and the save-failure prompt.
#include "game/game.h"

#include "engine/bytestream.h"
#include "engine/path.h"
#include "engine/strings.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstring>

void GAME::savInit() {
    bSaveDisabled_ = 0;
    iSaveSlotCount_ = SAVE_SLOT_COUNT;
    paSaveSlotSizes_.assign(SAVE_SLOT_COUNT, SAVE_SLOT_SIZE);
    sSavePath_ = sysInstallPath("save");
    iSaveStatus_ = savCreateOrVerify(iSaveSlotCount_, paSaveSlotSizes_.data());
}

void GAME::savFree() {
    paSaveSlotSizes_.clear();
    paSaveSlotSizes_.shrink_to_fit();
    aSaveImage_.clear();
    aSaveImage_.shrink_to_fit();
}

SAVEFILEREAD GAME::savRefreshImage(bool* writable, size_t* fileSize) {
    std::vector<u8> bytes;
    SAVEFILEREAD read = savReadFile(sSavePath_, &bytes, writable);
    *fileSize = bytes.size();
    if (read != SAVEFILE_READ && read != SAVEFILE_TOO_LONG) return read;
    // The bytes on disk win, a longer file's tail included; past a short
    // file's end the image keeps what it had.
    const size_t formatSize = static_cast<size_t>(savSlotOffset(iSaveSlotCount_));
    if (bytes.size() >= formatSize) {
        aSaveImage_ = std::move(bytes);
    } else {
        aSaveImage_.resize(formatSize, 0);
        std::copy(bytes.begin(), bytes.end(), aSaveImage_.begin());
    }
    return read;
}

i32 GAME::savCreateOrVerify(i32 slotCount, const i32* slotSizes) {
    aSaveImage_ = savBuildImage(slotCount, slotSizes);
    const size_t imageSize = aSaveImage_.size();
    bool writable = false;
    bool refused = false;
    size_t fileSize = 0;
    switch (savRefreshImage(&writable, &fileSize)) {
    case SAVEFILE_MISSING:
        // The first run: the file is made. A failed write leaves nothing.
        return savReplaceFile(sSavePath_, aSaveImage_) ? SAVE_STATUS_OK : SAVE_STATUS_WRITE_FAILED;
    case SAVEFILE_UNREADABLE:
        // Something that cannot be read stands in its place: it is left as
        // it is, and the first save raises the prompt.
        return SAVE_STATUS_READ_FAILED;
    case SAVEFILE_TOO_LONG:
        // Rewriting it would cut what lies past the limit: its records are
        // read, every rewrite is refused, and the first save raises the
        // prompt.
        sysDebugPrint("-- SAVE: the file is longer than %d bytes and is not rewritten", static_cast<int>(SAVE_FILE_MAX_READ));
        writable = false;
        refused = true;
        break;
    case SAVEFILE_READ:
        break;
    }
    // A short file is not written at start-up; the save that raises the
    // prompt then writes it whole, keeping every byte it had.
    if (fileSize < imageSize) return SAVE_STATUS_READ_FAILED;
    // Writing the same bytes back checks that the file can be written; a file
    // that cannot be opened for writing is never replaced. When the first
    // attempt fails, ten more are made, and the last one decides.
    if (writable && savReplaceFile(sSavePath_, aSaveImage_)) return SAVE_STATUS_OK;
    bool written = false;
    for (i32 attempt = 1; attempt <= SAVE_REWRITE_ATTEMPTS; ++attempt) {
        written = !refused && savFileWritable(sSavePath_) && savReplaceFile(sSavePath_, aSaveImage_);
        if (!written) sysDebugPrint("-- SAVE: the file cannot be written (attempt %d of %d)", attempt, SAVE_REWRITE_ATTEMPTS);
    }
    return written ? SAVE_STATUS_OK : SAVE_STATUS_WRITE_FAILED;
}

i32 GAME::savSlotOffset(i32 slot) const {
    i32 offset = 2 * iSaveSlotCount_ + 3;
    for (i32 k = 0; k < slot && k < static_cast<i32>(paSaveSlotSizes_.size()); ++k) offset += paSaveSlotSizes_[k];
    return offset;
}

std::unique_ptr<BYTESTREAM> GAME::savLoadSlot(i32 slot) {
    if (bSaveDisabled_) return nullptr;
    if (slot < 0 || slot >= iSaveSlotCount_) {
        iSaveStatus_ = SAVE_STATUS_BAD_SLOT;
        return nullptr;
    }
    bool writable = false;
    size_t fileSize = 0;
    // Slots patched in an open batch that will replace the file are read
    // from the image, as the file will hold them: reading the file again
    // would drop them.
    const bool pending = iSaveBatchWrites_ > 1 && bSaveWritable_;
    if (pending) fileSize = aSaveImage_.size();
    const SAVEFILEREAD read = pending ? SAVEFILE_READ : savRefreshImage(&writable, &fileSize);
    if (read != SAVEFILE_READ && read != SAVEFILE_TOO_LONG) return nullptr;
    // Nothing was ever saved while the written flag is 0.
    if (fileSize < 1 || aSaveImage_[0] == 0) return nullptr;
    const i32 size = paSaveSlotSizes_[slot];
    const size_t offset = static_cast<size_t>(savSlotOffset(slot));
    if (fileSize < offset + static_cast<size_t>(size)) return nullptr;
    auto stream = std::make_unique<BYTESTREAM>();
    stream->bsConstructSized(size);
    if (stream->bsUsable() != size) return nullptr;
    std::memcpy(stream->pData_.data(), aSaveImage_.data() + offset, static_cast<size_t>(size));
    return stream;
}

bool GAME::savSaveSlot(i32 slot, const BYTESTREAM* stream) {
    if (!savPatchSlot(slot, stream)) return false;
    if (iSaveBatchWrites_ > 0) return true; // written when the batch ends
    return savWriteImage();
}

bool GAME::savPatchSlot(i32 slot, const BYTESTREAM* stream) {
    if (bSaveDisabled_) return false;
    // After a failed operation this save is the last: saving goes off and the
    // prompt asks whether to go on without it. The write still goes ahead.
    if (iSaveStatus_ != SAVE_STATUS_OK) {
        bSaveDisabled_ = 1;
        bySavePrompt_ = SAVE_PROMPT_REQUESTED;
    } else {
        bySavePrompt_ = SAVE_PROMPT_NONE;
    }
    if (slot < 0 || slot >= iSaveSlotCount_) {
        iSaveStatus_ = SAVE_STATUS_BAD_SLOT;
        return false;
    }
    // The file is read once per replacement: in a batch, the slots written
    // before this one are in the image already.
    if (iSaveBatchWrites_ <= 1) {
        bool writable = false;
        size_t fileSize = 0;
        switch (savRefreshImage(&writable, &fileSize)) {
        case SAVEFILE_MISSING:
            // Deleted while the game runs: made again from the image in memory.
            writable = true;
            break;
        case SAVEFILE_UNREADABLE:
        case SAVEFILE_TOO_LONG:
            writable = false;
            break;
        case SAVEFILE_READ:
            break;
        }
        bSaveWritable_ = writable;
        bSaveShort_ = 0;
    }
    const i32 size = paSaveSlotSizes_[slot];
    const i32 given = stream ? std::min(stream->bsUsable(), size) : 0;
    aSaveImage_[0] = 1;
    if (given > 0) std::memcpy(aSaveImage_.data() + savSlotOffset(slot), stream->bsData(), static_cast<size_t>(given));
    if (given != size) bSaveShort_ = 1;
    if (iSaveBatchWrites_ > 0) ++iSaveBatchWrites_;
    return true;
}

bool GAME::savWriteImage() {
    const bool written = bSaveWritable_ && savReplaceFile(sSavePath_, aSaveImage_);
    iSaveStatus_ = written && !bSaveShort_ ? SAVE_STATUS_OK : SAVE_STATUS_WRITE_FAILED;
    return iSaveStatus_ == SAVE_STATUS_OK;
}

void GAME::savWriteRecords(std::initializer_list<i32> types) {
    const bool own = iSaveBatchWrites_ == 0;
    if (own) savBeginBatch();
    for (i32 type : types) savWriteRecord(type);
    if (own) savEndBatch();
}

void GAME::savBeginBatch() {
    // iSaveBatchWrites_ counts the slots patched, plus one while the batch
    // is open.
    iSaveBatchWrites_ = 1;
}

void GAME::savEndBatch() {
    const i32 patched = iSaveBatchWrites_ - 1;
    iSaveBatchWrites_ = 0;
    if (patched <= 0) return;
    if (savWriteImage() || patched < 2) return;
    // Written one by one, the second record would have followed this failed
    // write: saving goes off and the prompt is raised, as it would have been.
    bSaveDisabled_ = 1;
    bySavePrompt_ = SAVE_PROMPT_REQUESTED;
}

void GAME::savUpdatePrompt() {
    if (bySavePrompt_ == SAVE_PROMPT_REQUESTED) bySavePrompt_ = SAVE_PROMPT_SHOWN;
    if (bySavePrompt_ != SAVE_PROMPT_SHOWN) return;
    bool goOn = false;
    bool quit = false;
    // The tap areas are the bottom 40 pixels of each half of the screen.
    if (iTouchPhase_ == TOUCH_RELEASED && iTouchY_ > iScreenH_ - 40) {
        if (iTouchX_ < iScreenW_ / 2) goOn = true;
        else quit = true;
    }
    if (inpIsPressed(KEY_SOFT_LEFT)) goOn = true;
    if (inpIsPressed(KEY_SOFT_RIGHT)) quit = true;
    if (goOn) {
        bSaveDisabled_ = 1;
        bySavePrompt_ = SAVE_PROMPT_NONE;
        // The tap that closed the prompt is not passed on to the screen below.
        inpResetTouch();
    } else if (quit) {
        gameQuit();
    }
}

// The picture is drawn with the framed boxes.
void GAME::savRenderPrompt(CANVAS* canvas) { hudDrawSavePrompt(canvas); }
