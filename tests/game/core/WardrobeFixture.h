#pragma once
// An in-memory wardrobe and a wired doll in a fresh scene, so the doll core is tested without the shipped
// art: catalogs for the slots the tests use, items made in code, and a ModelController whose slots,
// body, hand and item template are built the way the doll builder builds them.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/CatalogSO.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemModel.h"
#include "game/core/ItemSO.h"
#include "game/core/ModelController.h"

namespace gamecoretest {

using Vestiary::CatalogSO;
using Vestiary::ItemModel;
using Vestiary::ItemSO;
using Vestiary::ModelController;
using Vestiary::SLOT_ID;

class WardrobeTest : public ::testing::Test {
protected:
    WardrobeTest() {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Debug) logLines.emplace_back(line);
        });
        for (SLOT_ID slot : {SLOT_ID::HAIR_FRONT, SLOT_ID::HAIR_BACK, SLOT_ID::EYES, SLOT_ID::HAT,
                             SLOT_ID::UPPER, SLOT_ID::INNER_UPPER, SLOT_ID::LOWER, SLOT_ID::INNER_LOWER,
                             SLOT_ID::JACKET, SLOT_ID::SHOE, SLOT_ID::DRESS, SLOT_ID::SKIN}) {
            std::string name(CatalogSO::SlotName(slot));
            catalogs[static_cast<int>(slot)] = &_catalogs.emplace_back(
                name, CatalogSO::Definition{
                          .catalogName = name, .layerIndex = 10 * static_cast<int>(slot), .slotID = slot});
        }
        bra = Item("Bra", SLOT_ID::INNER_UPPER, 1);
        underwear = Item("Underwear", SLOT_ID::INNER_LOWER, 1);
        eyes = Item("Eyes", SLOT_ID::EYES, 1);
        hair = Item("Hair", SLOT_ID::HAIR_FRONT, 1);
    }
    ~WardrobeTest() override { engine::Debug::SetSink(nullptr); }

    const CatalogSO* Catalog(SLOT_ID slot) const { return catalogs[static_cast<int>(slot)]; }

    // An item of the slot's catalog with one picture (or none with an empty picture list).
    const ItemSO* Item(std::string name, SLOT_ID slot, int id, std::vector<SLOT_ID> conflict = {},
                       std::vector<Vestiary::AttachmentInfo> attachment = {}, bool none = false) {
        ItemSO::Definition d;
        d.itemID = id;
        d.catalog = Catalog(slot);
        if (!none) d.mainTexture = {"Pictures/" + name + ".svg"};
        d.attachment = std::move(attachment);
        for (SLOT_ID covered : conflict)
            d.conflict.push_back(Catalog(covered));
        return Add(std::move(name), std::move(d));
    }
    const ItemSO* Add(std::string name, ItemSO::Definition d) {
        return &_items.emplace_back(std::move(name), d);
    }

    // The doll as the builder makes it: one transform per slot value, body, hand, item template.
    ModelController* MakeDoll() {
        engine::GameObject* root = engine::GameObject::Create("Doll");
        ModelController::Parts parts;
        for (int value = 0; value < CatalogSO::SLOT_COUNT; ++value)
            parts.slots.push_back(
                engine::GameObject::Create("Slot" + std::to_string(value), &root->GetTransform())
                    ->GetTransform()
                    .AsRef());
        body =
            engine::GameObject::Create("Body", &root->GetTransform())->AddComponent<engine::SpriteRenderer>();
        hand =
            engine::GameObject::Create("Hand", &root->GetTransform())->AddComponent<engine::SpriteRenderer>();
        parts.mainBody = body->AsRef<engine::SpriteRenderer>();
        parts.handDefault = hand->AsRef<engine::SpriteRenderer>();
        parts.templateItem = engine::Template("ItemModel", [](engine::GameObject& go) {
            go.AddComponent<engine::SpriteRenderer>();
            go.AddComponent<ItemModel>();
        });
        parts.bra = bra;
        parts.underwear = underwear;
        parts.eyesDefault = eyes;
        parts.hairDefault = hair;
        auto* doll = root->AddComponent<ModelController>();
        doll->Wire(std::move(parts));
        return doll;
    }

public:
    // Slot cache as (slot, item name, active) in map order.
    struct Entry {
        SLOT_ID slot;
        std::string item;
        bool active;
        bool operator==(const Entry&) const = default;
    };

protected:
    static std::vector<Entry> Worn(const ModelController& doll) {
        std::vector<Entry> entries;
        for (SLOT_ID slot : doll.SlotCache().Keys()) {
            ItemModel* model = doll.SlotCache().Find(slot)->Get();
            entries.push_back({slot, model ? model->ItemData()->Name() : "<gone>",
                               model && model->GetGameObject().ActiveSelf()});
        }
        return entries;
    }
    static ItemModel* At(const ModelController& doll, SLOT_ID slot) {
        const auto* entry = doll.SlotCache().Find(slot);
        return entry ? entry->Get() : nullptr;
    }

    Vestiary::ColorPicker& Picker() { return *Vestiary::ColorPicker::Instance(); }

    engine::Scene scene;
    std::vector<std::string> logLines;
    const CatalogSO* catalogs[CatalogSO::SLOT_COUNT] = {};
    const ItemSO* bra = nullptr;
    const ItemSO* underwear = nullptr;
    const ItemSO* eyes = nullptr;
    const ItemSO* hair = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* hand = nullptr;

private:
    std::deque<CatalogSO> _catalogs; // deques keep the addresses the items point at
    std::deque<ItemSO> _items;
};

inline std::ostream& operator<<(std::ostream& out, const WardrobeTest::Entry& e) {
    return out << CatalogSO::SlotName(e.slot) << "=" << e.item << (e.active ? "" : "(hidden)");
}

} // namespace gamecoretest
