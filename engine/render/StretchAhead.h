#pragma once
// Inside the render module: pictures stretched ahead, on a thread of their own, while a cover hides them,
// so the frame that uncovers them draws them from a kept copy instead of stretching them then (a doll
// under the curtain as the dress-up screen opens). The copy is the one a draw would keep
// (Texture::KeepStretch): the same bytes, made earlier. Main thread only, but for that thread's own work.
#include <memory>

struct SDL_FRect;
struct SDL_Rect;

namespace engine {
class Texture;
}

namespace engine::soft {

// Queues the whole stretch of source to the destination's size, when DrawTexture would stretch that draw
// and the texture keeps no such copy and none is queued, unless the draw before was at another size (a
// picture whose size is tweened). The texture is held until its copy is kept or dropped.
void StretchAhead(std::shared_ptr<const Texture> texture, const SDL_Rect& source,
                  const SDL_FRect& destination);
// Keeps each stretch made since with its texture, unless the texture keeps that copy already; having
// waited for every one queued, when asked (tests).
void KeepStretchesMadeAhead(bool waitForAll = false);
// Waits for the stretch being made and drops every one queued or made, letting their textures go.
void DropStretchesAhead();

} // namespace engine::soft
