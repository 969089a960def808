// The monkey's hand.
#include "tests/support/monkey.h"

void MONKEY::pick(i32* x, i32* y) {
    GAME* g = h->game();
    const i32 zones = g->iTouchZoneCount_;
    if (zones > 0 && coin(4) != 0) {
        const TOUCHZONE* z = g->tchZone(coin(zones));
        if (z && z->iKind_ != TOUCH_ZONE_OFF && z->iW_ > 0 && z->iH_ > 0) {
            *x = z->iX_ + coin(z->iW_);
            *y = z->iY_ + coin(z->iH_);
            return;
        }
    }
    *x = coin(g->iScreenW_ + 40) - 20;
    *y = coin(g->iScreenH_ + 40) - 20;
}

void MONKEY::step() {
    i32 x = 0, y = 0;
    switch (coin(20)) {
    case 0: { // a drag over a few frames
        pick(&x, &y);
        h->down(x, y);
        for (int i = 0, n = 1 + coin(6); i < n; ++i) {
            h->tick();
            h->move(x + coin(121) - 60, y + coin(201) - 100);
        }
        h->up(x, y);
        break;
    }
    case 1: // focus lost and regained
        h->focusLost();
        h->tick(1 + coin(3));
        h->focusGained();
        break;
    case 2: { // the device turned
        GAME* g = h->game();
        if (coin(4) == 0) {
            hlSetScreenSize(g->iScreenH_, g->iScreenW_);
            PLATEVENT ev{PLATEV_ACTIVATE, 0, 0};
            hlPushEvent(ev);
        }
        break;
    }
    case 3: // nothing for a while
        h->tick(coin(40));
        break;
    default:
        pick(&x, &y);
        h->tap(x, y);
        break;
    }
    h->tick(1 + coin(4));
}
