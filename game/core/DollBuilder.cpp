/*
 * Assembles the doll's object tree from the authored data and hands its parts to a
 * ModelController. Build loads the description, makes body, slots and hand under one root, looks
 * up the default items, asks for their pictures and only then adds and wires the controller.
 * Faulty data is logged along the way and does not stop the build: an unresolved name becomes a
 * null item and an unreadable file becomes a default description.
 */
#include "game/core/DollBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DollData.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemModel.h"
#include "game/core/ItemPictures.h"
#include "game/core/ModelController.h"

namespace Vestiary::DollBuilder {

namespace {

// Every object of the tree is made here, root included, so all share the item models' layer.
engine::GameObject* MakePart(std::string name, engine::Transform* parent) {
    engine::GameObject* part = engine::GameObject::Create(std::move(name), parent);
    part->SetLayer(engine::LayerFromName(ItemModel::LAYER_NAME));
    return part;
}

engine::SpriteRenderer* MakePicture(std::string name, engine::Transform* parent, const std::string& picture,
                                    int sortingOrder) {
    auto* renderer = MakePart(std::move(name), parent)->AddComponent<engine::SpriteRenderer>();
    // An empty path skips the loading and leaves the renderer without a sprite; its sorting order
    // is set either way.
    if (!picture.empty()) renderer->SetSprite(LoadItemPicture(picture));
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

// The field only labels the log line. A null result is passed on, so callers must allow for it.
const ItemSO* DefaultItem(const ItemDatabase& database, std::string_view field, const std::string& name) {
    const ItemSO* item = database.FindItem(name);
    if (!item)
        engine::Debug::LogError(std::string("DollBuilder: ") + DollData::ASSET_PATH + ": " +
                                std::string(field) + ": names no item \"" + name + "\"");
    return item;
}

engine::Template ItemTemplate() {
    return engine::Template("ItemModel", [](engine::GameObject& root) {
        root.SetLayer(engine::LayerFromName(ItemModel::LAYER_NAME));
        root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<ItemModel>();
    });
}

} // namespace

ModelController* Build(const ItemDatabase& database, engine::Transform* parent, Effects effects) {
    AssetProblems problems;
    std::optional<DollData> loaded = DollData::Load(problems);
    for (const AssetProblem& problem : problems)
        engine::Debug::LogError("DollBuilder: " + problem.Line());
    // Without a readable file the doll gets sorting orders 10 and 28 and empty names.
    const DollData doll = loaded.value_or(DollData{});

    engine::GameObject* root = MakePart("Doll", parent);
    engine::Transform* rootTransform = &root->GetTransform();
    engine::SpriteRenderer* body = MakePicture("Body", rootTransform, doll.body, doll.bodyLayer);
    std::vector<engine::Ref<engine::Transform>> slots;
    // Pushed in number order, so slots[n] is the transform of slot n; SLOT_COUNT must stay one
    // above the highest slot number.
    for (int value = 0; value < CatalogSO::SLOT_COUNT; ++value) {
        std::string name = "Slot_" + std::string(CatalogSO::SlotName(static_cast<SLOT_ID>(value)));
        slots.push_back(MakePart(std::move(name), rootTransform)->GetTransform().AsRef());
    }
    engine::SpriteRenderer* hand = MakePicture("Hand", rootTransform, doll.hand, doll.handLayer);

    // Without a skin item both renderers keep the colour they were made with.
    if (const ItemSO* skin = DefaultItem(database, "skinDefault", doll.skinDefault)) {
        body->SetColor(skin->ItemColor());
        hand->SetColor(skin->ItemColor());
    }

    // The order matters: Wire below picks these items by index, 0 to 3.
    const ItemSO* const defaults[] = {DefaultItem(database, "bra", doll.bra),
                                      DefaultItem(database, "underwear", doll.underwear),
                                      DefaultItem(database, "eyesDefault", doll.eyesDefault),
                                      DefaultItem(database, "hairDefault", doll.hairDefault)};
    // Every new doll is dressed in these first, when its screen opens: made now, they are ready by then,
    // decoded.
    PreloadWornPictures(defaults, engine::Pictures::Waiting::Decoded);

    auto* controller = root->AddComponent<ModelController>();
    // The slots and both effect templates are moved into the wiring, so they must not be used
    // after this call.
    controller->Wire({.templateItem = ItemTemplate(),
                      .slots = std::move(slots),
                      .mainBody = body->AsRef<engine::SpriteRenderer>(),
                      .handDefault = hand->AsRef<engine::SpriteRenderer>(),
                      .bra = defaults[0],
                      .underwear = defaults[1],
                      .eyesDefault = defaults[2],
                      .hairDefault = defaults[3],
                      .effect = std::move(effects.appear),
                      .effectBlink = std::move(effects.blink)});
    return controller;
}

} // namespace Vestiary::DollBuilder
