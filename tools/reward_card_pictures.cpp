// reward_card_pictures <assets dir>: draws each online reward card's doll as the card's try-on dresses it
// (every item of the card, in order, on an undressed doll), trims the picture to the doll and writes it
// over the card's "Model" picture, a PNG under Pictures/Reward/. Run it whenever a card's items change.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "game/core/ColorPicker.h"
#include "game/core/DollBuilder.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"
#include "game/rewards/RewardOnlineSO.h"
#include "platform/storage/Files.h"
#include "platform/storage/PngWriter.h"

namespace {

// Half the reference screen: the doll comes out about 540 pixels tall, enough for the card's picture on
// the largest screens we ship for (480 pixels tall at 1080 x 2400).
constexpr int SHOT_W = 360;
constexpr int SHOT_H = 640;
constexpr float SHOT_SCALE = SHOT_H / 1280.0f;
constexpr int MARGIN = 2; // transparent pixels kept around the doll
constexpr std::string_view OUTPUT_FOLDER = "Pictures/Reward/";

struct Box {
    int x0, y0, x1, y1; // x1, y1 one past the last pixel
};

// The smallest box holding every pixel that is not fully transparent, grown by MARGIN; empty when none.
Box VisibleBox(const std::vector<std::uint8_t>& rgba, int width, int height) {
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 0) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    if (box.x1 <= box.x0) return {0, 0, 0, 0};
    return {std::max(0, box.x0 - MARGIN), std::max(0, box.y0 - MARGIN), std::min(width, box.x1 + MARGIN),
            std::min(height, box.y1 + MARGIN)};
}

// Drawn over a transparent target, every pixel holds its colour already multiplied by its alpha; a
// picture file wants it straight.
std::vector<std::uint8_t> StraightAlphaCrop(const std::vector<std::uint8_t>& rgba, int width,
                                            const Box& box) {
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(box.x1 - box.x0) * (box.y1 - box.y0) * 4);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            const int a = p[3];
            for (int c = 0; c < 3; ++c)
                out.push_back(a == 0 ? 0
                                     : static_cast<std::uint8_t>(std::min(255, (p[c] * 255 + a / 2) / a)));
            out.push_back(static_cast<std::uint8_t>(a));
        }
    return out;
}

bool WritePicture(const std::filesystem::path& file, int width, int height,
                  const std::vector<std::uint8_t>& rgba) {
    auto png = platform::EncodePng(width, height, static_cast<std::size_t>(width) * 4, rgba.data());
    if (png.empty()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return platform::Files::WriteAtomic(
        file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: reward_card_pictures <assets dir>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    engine::Assets::SetRoot(assets);
    engine::Pictures::SetScreenScale(SHOT_SCALE);
    auto device = engine::RenderDevice::CreateHeadless(SHOT_W, SHOT_H);
    if (!device) return 1;
    engine::Scene scene;
    auto target = engine::RenderTarget::Create(SHOT_W, SHOT_H);
    if (!target) return 1;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetBackground(engine::Color::Clear());
    camera->SetTargetTexture(target);

    Vestiary::ItemDatabase database;
    database.Load();
    const RewardOnlineSO rewards = RewardOnlineSO::Load(database);
    Vestiary::ColorPicker::Instance();
    Vestiary::ModelController* doll = Vestiary::DollBuilder::Build(database, nullptr);
    scene.Loop().RunFrame(); // the doll's first frame sets the skin colour every try-on starts from
    int status = 0;
    for (std::size_t i = 0; i < rewards.RewardAds.size(); ++i) {
        const OnlineRewardData& card = rewards.RewardAds[i];
        // Only pictures of our own making are written: a card naming any other picture is left alone.
        if (!card.Model.starts_with(OUTPUT_FOLDER) || !card.Model.ends_with(".png")) {
            std::cerr << "card " << i << ": Model " << card.Model << " is not a PNG under " << OUTPUT_FOLDER
                      << "; not written\n";
            status = 1;
            continue;
        }
        doll->SetItemsInRewardOnline(&card.item);
        scene.Loop().RunFrame();
        camera->Render();
        const std::vector<std::uint8_t> pixels = target->ReadPixels();
        const Box box = VisibleBox(pixels, SHOT_W, SHOT_H);
        const int width = box.x1 - box.x0, height = box.y1 - box.y0;
        if (width <= 0 || height <= 0 ||
            !WritePicture(assets / card.Model, width, height, StraightAlphaCrop(pixels, SHOT_W, box))) {
            std::cerr << "card " << i << ": could not draw or write " << card.Model << '\n';
            status = 1;
            continue;
        }
        std::cout << card.Model << ": " << width << " x " << height << '\n';
    }
    return status;
}
