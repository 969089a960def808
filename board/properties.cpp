// Properties and their markers: a property spans three squares that share
// one marker, whose two properties hold the owner and the level. The marker
// is hidden while nobody owns it; once owned it shows its level as its
// animation (level - 1) in the palette of the owner's character.
#include "game/game.h"

#include "engine/actor.h"

namespace {

bool hasRecord(const ACTOR* marker) {
    return marker && marker->aProps_ && marker->actGetPropertyCount() >= PROPERTY_FIELD_COUNT;
}

} // namespace

void GAME::brdMarkerInit(ACTOR* marker) {
    if (!marker) return;
    marker->actAllocProperties(PROPERTY_FIELD_COUNT);
    marker->actSetProperty(PROPERTY_OWNER, -1);
    marker->actSetProperty(PROPERTY_LEVEL, 0);
    marker->actSetAnimation(ACTOR_ANIM_NONE);
}

i32 GAME::brdMarkerGetOwner(const ACTOR* marker) const {
    return hasRecord(marker) ? marker->actGetProperty(PROPERTY_OWNER) : -1;
}

i32 GAME::brdMarkerGetLevel(const ACTOR* marker) const {
    return hasRecord(marker) ? marker->actGetProperty(PROPERTY_LEVEL) : 0;
}

void GAME::brdMarkerSetOwner(ACTOR* marker, i32 player) {
    if (!hasRecord(marker) || player < 0 || player > 2) return;
    if (brdMarkerGetOwner(marker) == -1) {
        marker->actSetProperty(PROPERTY_LEVEL, 1);
        marker->actSetAnimation(0);
    }
    marker->actSetProperty(PROPERTY_OWNER, player);
    marker->actSetPalette(g_aCharacters[player]);
    if (player == 0 && brdOwnsAllProperties(0)) {
        achCountAllProperties();
        achEvaluate();
    }
}

void GAME::brdMarkerLevelUp(ACTOR* marker) {
    const i32 level = brdMarkerGetLevel(marker);
    if (!hasRecord(marker) || level > PROPERTY_MAX_LEVEL - 1) return;
    marker->actSetProperty(PROPERTY_LEVEL, level + 1);
    marker->actSetAnimation(level);
}

void GAME::brdMarkerLevelDown(ACTOR* marker) {
    const i32 level = brdMarkerGetLevel(marker);
    if (!hasRecord(marker) || level < 2) return;
    marker->actSetProperty(PROPERTY_LEVEL, level - 1);
    marker->actSetAnimation(level - 2);
}

void GAME::brdMarkerRefresh(ACTOR* marker) {
    const i32 owner = brdMarkerGetOwner(marker);
    if (owner < 0 || owner > 2) return;
    marker->actSetPalette(g_aCharacters[owner]);
    marker->actSetAnimation(brdMarkerGetLevel(marker) - 1);
}

ACTOR* GAME::brdPropertyMarker(i32 square) const {
    const BOARDPATH& path = aBoardPath_;
    if (square < 0 || square >= path.iSquareCount_ || !(path.paSquareFlags_[size_t(square)] & SQUARE_PROPERTY))
        return nullptr;
    return brdLayoutActor(path.papSquareActors_[size_t(square)]);
}

bool GAME::brdOwnsAllProperties(i32 player) const {
    bool any = false;
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s) {
        const ACTOR* marker = brdPropertyMarker(s);
        if (!marker) continue;
        if (brdMarkerGetOwner(marker) != player) return false;
        any = true;
    }
    return any;
}
