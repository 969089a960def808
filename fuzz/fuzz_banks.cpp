// Fuzz target for the pairing of sprite banks with their sheets and pictures
// (the game's bank slots): the input is a sprite-bank entry, a sheet entry
// and a picture entry, written into the install folder's packs, which the
// game then loads as the menus and both character sets do, measures and
// draws. Input: the bank's and the sheet's byte counts (16 bits each, little
// endian), the bank, the sheet, then the picture up to the end.
#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/pack.h"
#include "engine/spritebank.h"
#include "fuzz/fuzz_folder.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "tools/writers/packfile.h"
#include "shell/shell.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Every animation of a loaded slot, stepped and drawn by an actor, as far as
// a few hundred draws go.
void drawSlot(GAME& g, CANVAS* canvas, i32 slot) {
    const SPRITEBANK* bank = g.gameGetBank(slot);
    if (!bank) return;
    ACTOR actor(ACTOR_KIND_PLAIN, slot);
    actor.actSetPos(16, 16);
    int budget = 200;
    for (i32 anim = 0; anim <= bank->sAnimCount_ && budget > 0; ++anim) {
        actor.actSetAnimation(anim);
        for (int k = 0; k < 3 && budget > 0; ++k, --budget) {
            actor.actDraw(canvas);
            actor.actUpdate();
        }
    }
}

void loadCharacters(GAME& g, CANVAS* canvas, bool board) {
    g.gameLoadCharacterBanks(board);
    g.gameInitCharacterMetrics();
    check(g.pCharacterBank_ == g.gameGetBank(board ? 12 : 9));
    check(g.iHudPanelH_ == g.iCharHeight_ + 2);
    drawSlot(g, canvas, board ? 12 : 9);
    drawSlot(g, canvas, board ? 13 : 10);
    g.gameFreeCharacterBanks();
    check(!g.pCharacterBank_ && !g.gameGetBank(board ? 12 : 9));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t bankLen = std::min<size_t>(size_t(data[0] | data[1] << 8), size - 4);
    const size_t sheetLen = std::min<size_t>(size_t(data[2] | data[3] << 8), size - 4 - bankLen);
    const u8* p = data + 4;
    const std::vector<u8> bank(p, p + bankLen), sheet(p + bankLen, p + bankLen + sheetLen),
        picture(p + bankLen + sheetLen, data + size);

    std::vector<std::vector<u8>> banks(SPRITE_BANK_COUNT), pictures(PICTURE_COUNT);
    for (i32 slot : {9, 10, 12, 13, 14}) banks[size_t(slot)] = bank;
    pictures[10] = picture;
    pictures[11] = sheet;
    pictures[13] = sheet;
    const std::string& dir = fuzzFolder("banks");
    mkdir((dir + "/RES").c_str(), 0755);
    if (!packWriteFile(dir + "/RES/s0.bar", banks) || !packWriteFile(dir + "/RES/i0.bar", pictures)) return 0;
    hlSetProgramPath(dir + "/glimbo");
    hlClearDebugLines();

    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
    g.pPack_ = std::make_unique<PACK>();
    g.gameCreateBankSlots();
    CANVAS canvas;
    canvas.gfxAttachPixels(std::vector<u16>(32 * 32), 32, 32);

    // A bank with a sheet of its own, as the menu background loads it.
    g.gameLoadBank(14, true, true);
    g.gameLoadBankImage(14, 13, true, true);
    drawSlot(g, &canvas, 14);
    // The same sheet loaded again over it, then freed.
    g.gameLoadBankImage(14, 13, true, true);
    drawSlot(g, &canvas, 14);
    g.gameFreeBank(14);
    check(!g.gameGetBank(14));

    // The two character sets over the shared pictures.
    g.pCharPicture_ = g.gameLoadPicture(10, true, false);
    g.pCharPicture2_ = g.gameLoadPicture(11, false, true);
    loadCharacters(g, &canvas, false);
    loadCharacters(g, &canvas, true);

    g.gameFreeBanks();
    g.gameFreeCharacterPictures();
    return 0;
}
