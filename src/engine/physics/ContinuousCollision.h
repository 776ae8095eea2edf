#pragma once

class b2World;

namespace brimvale::engine {

// Whether Box2D's continuous collision (its time-of-impact pass) is needed for the coming step
// of `seconds`: only when some moving body could pass through a surface within the step, that
// is, go further than half its thinnest solid piece. A slow body cannot: the step's own contact
// solving pushes it back out the side it came from. The pass is a good part of every step's
// cost, and the game's one moving body walks slowly most of the time and falls fast only now
// and then.
bool NeedsContinuousCollision(const b2World& world, float seconds);

} // namespace brimvale::engine
