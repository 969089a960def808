// The text page's kept picture: made at the screen's size with the back
// buffer, the colour key all over until a page's lines are drawn on it.
#include "game/game.h"

#include "engine/image.h"

#include <algorithm>

void GAME::menuMakeTextPagePicture() {
    const IMAGE* image = pTextPageImage_.get();
    if (image && image->imgGetWidth() == iScreenW_ && image->imgGetHeight() == iScreenH_) return;
    pTextPageImage_.reset(imgCreate(iScreenW_, iScreenH_).release());
    // The picture is the key outside the bounds of its glyphs: all over, to
    // begin with.
    aTextPagePicture_ = TEXTPAGEPICTURE{};
    if (IMAGE* made = pTextPageImage_.get()) {
        made->bColorKey_ = 1;
        std::fill_n(made->imgPixels16(), size_t(iScreenW_) * size_t(iScreenH_), COLOR_KEY);
    }
}
