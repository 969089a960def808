// The game with no audio output at all: the start-up makes the players, and
// sounds run on the headless null device in the game's own time.
#include "engine/sound.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

TEST(SoundInGame, SoundsKeepTheirTimeWithoutAnAudioDevice) {
    HARNESS h;
    h.tick(60); // the start-up loader has made the players by now
    ASSERT_EQ(h->papSoundPlayers_.size(), size_t(SOUND_COUNT));
    h->sndSetSwitches(true, true);

    h->sndPlay(SOUND_ID_MUSIC + 0, SOUND_LOOP);
    ASSERT_EQ(h->iSoundPlayer_, 0);
    h.tick(200); // longer than the menu music: it loops
    EXPECT_EQ(h->papSoundPlayers_[0]->GetState(), SOUND_STATE_PLAYING);
    EXPECT_TRUE(h->sndIsBusy());

    h->sndStop();
    h->sndPlay(SOUND_ID_EFFECT + 5, SOUND_ONCE); // the cookie: well under a second
    EXPECT_TRUE(h->sndIsBusy());
    h.tick(16);
    EXPECT_FALSE(h->sndIsBusy());
    h->sndPlay(SOUND_ID_EFFECT + 6, SOUND_ONCE);
    EXPECT_EQ(h->iSoundPlayer_, 6);
}
