// One headless 720 x 1280 frame. The floor is a clear plus one full-screen picture copied without
// blending: no renderer can draw a frame in less. Every other case is read against it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int ScreenWidth = 720, ScreenHeight = 1280;

// A width x height picture with soft edges: alpha rises from the border inwards, as painted art does.
TexturePtr SoftPicture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            int edge = std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
            p[0] = std::uint8_t(x * 255 / width);
            p[1] = std::uint8_t(y * 255 / height);
            p[2] = 180;
            p[3] = std::uint8_t(std::min(255, edge * 4));
        }
    return Texture::FromRgba(width, height, std::move(rgba));
}

void BM_ClearAndCopyFrame(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    auto picture = SoftPicture(ScreenWidth, ScreenHeight);
    picture->Native();
    SDL_SetTextureBlendMode(picture->Native(), SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        device->BeginFrame();
        device->DrawTexture(*picture, {0, 0, ScreenWidth, ScreenHeight}, {0, 0, ScreenWidth, ScreenHeight});
        device->Present();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClearAndCopyFrame)->Unit(benchmark::kMillisecond);

// 60 large (half-screen-wide, soft-edged) alpha-blended sprites through the camera and the render pass.
void BM_SixtySprites(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    auto sprite = std::make_shared<Sprite>(SoftPicture(360, 480), Rect{0, 0, 360, 480}, 128);
    for (int i = 0; i < 60; ++i) {
        auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i);
        renderer->GetTransform().SetPosition({-1.4f + (i % 6) * 0.56f, -3.5f + (i / 6) * 0.78f, 0});
    }
    for (auto _ : state)
        RenderPipeline::RenderFrame();
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_SixtySprites)->Unit(benchmark::kMillisecond);

// UI elements: the UI toolkit's cases (50 elements over the same frame) go here.

} // namespace

BENCHMARK_MAIN();
