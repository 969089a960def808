// RES/unlocked.save: a save file with every minigame unlocked, for trying
// the minigames from the menus (copied over the install folder's "save").
// The game itself never reads it.
#include "tools/compiler/generator.h"
#include "tools/writers/savefile.h"

namespace {

bool genSampleSave(const GENCONTEXT& ctx) { return genWriteFile(ctx.outDir + "/unlocked.save", writeUnlockedSaveFile()); }

} // namespace

GLIMBO_GENERATOR("sample_save", genSampleSave);
