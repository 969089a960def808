// Writer of the save file for test fixtures.
#include "tools/writers/savefile.h"

namespace {

// Builds save files and their records byte by byte. The record writers turn a struct into bytes in
// a fixed order through the small put helpers, high byte first; writeSaveFile then places those
// bytes in the slots behind a header whose numbers are low byte first. writeUnlockedSaveFile
// chains these steps for one ready-made save.
constexpr size_t kSlotSize = 500;
constexpr size_t kHeaderSize = 13;
constexpr size_t kFileSize = kHeaderSize + 5 * kSlotSize;

void putU16BE(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void putU32BE(std::vector<uint8_t>& out, uint32_t v) {
    putU16BE(out, static_cast<uint16_t>(v >> 16));
    putU16BE(out, static_cast<uint16_t>(v));
}

void putS8(std::vector<uint8_t>& out, int8_t v) { out.push_back(static_cast<uint8_t>(v)); }

} // namespace

std::vector<uint8_t> writeSaveSettings(const SAVESETTINGSFIELDS& f) {
    std::vector<uint8_t> out;
    // The list order is the order in the record, so moving a name moves its byte.
    for (int8_t v : {f.soundMode, f.unused, f.language, f.gameMode, f.minigameChoice, f.minigameOption})
        putS8(out, v);
    return out;
}

std::vector<uint8_t> writeSaveProgress(const SAVEPROGRESSFIELDS& f) {
    std::vector<uint8_t> out;
    putU32BE(out, f.introSeenMask);
    putS8(out, f.tutorialDone);
    for (int8_t v : f.tipShown) putS8(out, v);
    putS8(out, f.matchupTipShown);
    putU32BE(out, f.unlockedMask);
    for (int8_t v : {f.storyBoard, f.singleBoard, f.storySaved, f.singleSaved, f.newStoryBoard, f.boardsUnlocked})
        putS8(out, v);
    return out;
}

std::vector<uint8_t> writeSaveStats(const SAVESTATSFIELDS& f) {
    std::vector<uint8_t> out;
    // The cast keeps the bit pattern of negative counters: -2 becomes FF FE.
    for (int16_t v : f.stats) putU16BE(out, static_cast<uint16_t>(v));
    for (int8_t v : f.states) putS8(out, v);
    return out;
}

std::vector<uint8_t> writeSaveBoard(const SAVEBOARDFIELDS& f) {
    std::vector<uint8_t> out;
    // The board's own field visitor sets the order; the size of each value picks its form, one
    // byte or four.
    brdEachRecordField(f, [&](const RECORDFIELD&, const auto& value) {
        if constexpr (sizeof(value) == 1) putS8(out, value);
        else putU32BE(out, static_cast<uint32_t>(value));
    });
    return out;
}

std::vector<uint8_t> writeSaveFile(const SAVEFILEFIELDS& f) {
    // Starts with zeros at full size, so short records are padded and the writes below stay inside
    // whatever fileSize says.
    std::vector<uint8_t> out(kFileSize, 0);
    out[0] = f.written;
    out[1] = static_cast<uint8_t>(f.slotCount);
    out[2] = static_cast<uint8_t>(f.slotCount >> 8);
    for (size_t k = 0; k < 5; ++k) {
        out[3 + 2 * k] = static_cast<uint8_t>(f.slotSizes[k]);
        out[4 + 2 * k] = static_cast<uint8_t>(f.slotSizes[k] >> 8);
        const std::vector<uint8_t>& rec = f.slots[k];
        // Slot k starts at 13 + 500 * k, so slot 2 starts at 1013. The header size in slotSizes is
        // not compared with the record.
        for (size_t i = 0; i < rec.size() && i < kSlotSize; ++i) out[kHeaderSize + k * kSlotSize + i] = rec[i];
    }
    // The length is changed last, so a cut may fall inside the header or a slot.
    out.resize(f.fileSize, 0);
    return out;
}

std::vector<uint8_t> writeUnlockedSaveFile() {
    SAVEPROGRESSFIELDS progress;
    // Thirteen set bits, 0 to 12.
    progress.unlockedMask = 0x1FFF; // minigames 0 .. 9, and 10 in its three looks
    SAVEFILEFIELDS file;
    // Slots 2 to 4 get no record and stay zero.
    file.slots[0] = writeSaveSettings(SAVESETTINGSFIELDS{});
    file.slots[1] = writeSaveProgress(progress);
    return writeSaveFile(file);
}
