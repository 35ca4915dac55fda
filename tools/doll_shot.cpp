// doll_shot <assets dir> <out.png> [item asset name | #RRGGBB ...]: draws the doll headless at 720 x 1280,
// wearing its defaults and then the named items in order (skin colour items recolour it; #RRGGBB sets the
// hair colour), and writes a PNG.
// For looking at the wardrobe without the game's screens.
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "game/core/ColorPicker.h"
#include "game/core/DollBuilder.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: doll_shot <assets dir> <out.png> [item asset name | #RRGGBB ...]\n";
        return 2;
    }
    engine::Assets::SetRoot(argv[1]);
    auto device = engine::RenderDevice::CreateHeadless(720, 1280);
    if (!device) return 1;
    engine::Scene scene;
    engine::RenderPipeline::Install(scene.Loop());
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetBackground(engine::Color{0.98f, 0.93f, 0.95f, 1});

    Vestiary::ItemDatabase database;
    database.Load();
    Vestiary::ModelController* doll = Vestiary::DollBuilder::Build(database, nullptr);
    doll->CheckUnderwear();
    doll->CheckBra();
    doll->SetItemDefault();
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        if (argv[i][0] == '#') {
            Vestiary::ColorPicker::Instance()->SetRGB(argv[i] + 1);
            doll->UpdateHairColor(Vestiary::ColorPicker::Instance()->SelectedColor());
        } else if (const Vestiary::ItemSO* item = database.FindItem(argv[i])) {
            doll->UpdateItem(item);
        } else {
            std::cerr << "no item named " << argv[i] << '\n';
            status = 1;
        }
    }
    scene.Loop().RunFrame();
    if (!engine::WriteScreenPng(argv[2])) return 1;
    return status;
}
