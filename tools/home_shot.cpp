// home_shot <assets dir> <out.png> [picture]: draws the home screen's four picture sets headless as one
// contact sheet (backgrounds, stickers, chat boxes, letters, each in its set's order) and writes a PNG;
// with a picture asset path, draws only that picture, at its own size.
// For judging the home art by eye without the game's screens.
#include <algorithm>
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "game/home/LoadDataInResources.h"

namespace {

constexpr int SHEET_W = 1280;
constexpr int SHEET_H = 1320;
constexpr float PPU = LoadDataInResources::PIXELS_PER_UNIT;

struct Band {
    int catalogID;
    int columns;
    float cellW, cellH; // pixels
};

// Lays a set out row by row from sheet row `top`, each picture fitted into its cell; returns the row
// below the band.
float DrawBand(const LoadDataInResources::SpriteSet& set, const Band& band, float top) {
    const float left = (SHEET_W - band.columns * band.cellW) / 2;
    int i = 0;
    for (const engine::SpritePtr& sprite : set) {
        const float cx = left + (static_cast<float>(i % band.columns) + 0.5f) * band.cellW;
        const float cy = top + (static_cast<float>(i / band.columns) + 0.5f) * band.cellH;
        ++i;
        if (!sprite) continue;
        const engine::Vector2 size = sprite->WorldSize();
        const float fit = 0.9f * std::min(band.cellW / (size.x * PPU), band.cellH / (size.y * PPU));
        auto* renderer = engine::GameObject::Create("Picture")->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->GetTransform().SetPosition({(cx - SHEET_W / 2.0f) / PPU, (SHEET_H / 2.0f - cy) / PPU, 0});
        renderer->GetTransform().SetLocalScale({fit, fit, 1});
    }
    const int rows = (static_cast<int>(set.size()) + band.columns - 1) / band.columns;
    return top + static_cast<float>(rows) * band.cellH + 24;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: home_shot <assets dir> <out.png> [picture]\n";
        return 2;
    }
    engine::Assets::SetRoot(argv[1]);
    engine::SpritePtr single;
    if (argc == 4 && !(single = engine::Pictures::Load(argv[3], PPU))) return 1;
    const int width = single ? static_cast<int>(single->PixelRect().width) : SHEET_W;
    const int height = single ? static_cast<int>(single->PixelRect().height) : SHEET_H;
    auto device = engine::RenderDevice::CreateHeadless(width, height);
    if (!device) return 1;
    engine::Scene scene;
    engine::RenderPipeline::Install(scene.Loop());
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetOrthographicSize(static_cast<float>(height) / 2.0f / PPU);
    camera->SetBackground(engine::Color{0.98f, 0.95f, 0.96f, 1});

    if (single) {
        engine::GameObject::Create("Picture")->AddComponent<engine::SpriteRenderer>()->SetSprite(single);
    } else {
        const LoadDataInResources* sets = LoadDataInResources::Instance();
        float top = 24;
        for (const Band& band :
             {Band{0, 7, 176, 312}, Band{1, 7, 176, 150}, Band{2, 4, 300, 190}, Band{3, 13, 92, 100}})
            top = DrawBand(sets->GetSprites(band.catalogID), band, top);
    }
    scene.Loop().RunFrame();
    return engine::WriteScreenPng(argv[2]) ? 0 : 1;
}
