// Kept pictures against their fresh making. A picture kept from one frame to
// the next (the text page's lines, the in-game panel, the board's scroll
// ring and the dice event's frozen board) must show what a drawing without
// it shows, in every frame. A game told to draw afresh forgets each of them
// before every frame is drawn, so that each frame makes them anew; a scene
// played twice, once so and once as it is, must show the same pixels.
#pragma once

#include "game/game.h"

#include <functional>
#include <vector>

// From now on the game forgets every kept picture before it draws a frame.
void drawAfresh(GAME* g);

// The back buffers a scene leaves: it plays a game by input and collects
// the frames it wants compared. It is played once as the game draws and
// once with its pictures made afresh (`afresh` is true then: the scene
// calls drawAfresh on its game before its first frame, or makes its picture
// for the new screen from the start).
using SCENE = std::function<std::vector<std::vector<u16>>(bool afresh)>;

// Plays the scene both ways and checks every frame alike, pixel for pixel;
// a frame that differs is reported with the number of its pixels that do.
void expectSameAsAfresh(const SCENE& scene);
