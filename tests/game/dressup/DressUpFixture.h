/*
 * Builds a working dress-up screen for each test and takes it down again. The constructor opens
 * the preferences, makes the doll and wires the screen to it; a test then fills the catalog table
 * and the screen's catalog list, and starts a visit or selects a tab. The screen copies its tabs
 * and thumbnails from the templates made here, and the small accessors read them back by position.
 * Templates can be swapped before the first copy is made, for instance to count copies or to use
 * another thumbnail class.
 */
#pragma once
// The dress-up screen over the in-memory wardrobe: a wired doll, a Gameplay with plain tab and thumbnail
// templates (every marker an object of its own), catalogs listed from a table the test fills, and a
// preferences store of its own.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/dressup/Gameplay.h"
#include "game/dressup/ItemPreview.h"
#include "game/dressup/TabItem.h"
#include "platform/storage/Prefs.h"
#include "tests/game/core/WardrobeFixture.h"

namespace dressuptest {

using gamecoretest::WardrobeTest;
using Vestiary::CatalogSO;
using Vestiary::Gameplay;
using Vestiary::ItemPreview;
using Vestiary::ItemSO;
using Vestiary::LOCK_TYPE;
using Vestiary::SLOT_ID;
using Vestiary::TabItem;
using S = SLOT_ID;

class DressUpTest : public WardrobeTest {
protected:
    // The store is opened before the doll and the screen exist, so what they read or write goes to
    // this test's own directory.
    DressUpTest() {
        // mkdtemp replaces the six X characters in place, hence a writable string, and creates a
        // directory with a unique name, so tests running side by side do not share preferences.
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-dressup-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::Prefs::Open(dir / "prefs.db");
        doll = MakeDoll();

        gameplay = engine::GameObject::Create("Gameplay")->AddComponent<Gameplay>();
        gameplay->_model = doll->AsRef<Vestiary::ModelController>();
        gameplay->_previewContent = ScrollView("_previewContent");
        gameplay->_tabCatalogContent = ScrollView("_tabCatalogContent");
        gameplay->_templateItemPreviewVertical = ThumbnailTemplate<ItemPreview>();
        gameplay->_templateTabCatalogVertical = TabTemplate();
        // The table is looked up at each call, so entries filled in after construction count. A
        // catalog without an entry gets an empty list, because operator[] inserts one.
        gameplay->SetItemSource([this](const CatalogSO& catalog) { return folders[&catalog]; });

        panel = engine::GameObject::Create("ColorPanel");
        Picker().SetScrollRect(panel->AsRef());
    }
    // Runs while the base class's scene still exists, since base members are destroyed after this
    // body. The error_code overload keeps a failed removal from throwing out of the destructor.
    ~DressUpTest() override {
        engine::ProcessState::ResetProcess();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Tabs; each copy made adds one to *made when it is given.
    static engine::Template TabTemplate(int* made = nullptr) {
        // The pointer is captured by value, so the counter it points at has to outlive every copy
        // made from the template.
        return engine::Template("TabItem", [made](engine::GameObject& root) {
            if (made) ++*made;
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TabItem>()->_selected = Marker("_selected", root);
        });
    }
    // Thumbnails whose root carries a Preview (an ItemPreview or a test's own kind); each copy made adds
    // one to *made when it is given.
    template <class Preview> static engine::Template ThumbnailTemplate(int* made = nullptr) {
        // Preview has to offer the picture and marker fields of ItemPreview, since they are
        // assigned by name here.
        return engine::Template("ItemPreview", [made](engine::GameObject& root) {
            if (made) ++*made;
            root.AddComponent<engine::RectTransform>();
            auto* preview = root.AddComponent<Preview>();
            auto* picture = engine::GameObject::Create("_imgPreview", &root.GetTransform());
            picture->AddComponent<engine::RectTransform>();
            preview->_imgPreview = picture->AddComponent<engine::Image>()->AsRef<engine::Image>();
            preview->_icLock = Marker("_icLock", root);
            preview->_icAds = Marker("_icAds", root);
            preview->_icNone = Marker("_icNone", root);
            preview->_icSelected = Marker("_icSelected", root);
        });
    }
    // Markers start inactive, so one that shows has been switched on by the code under test.
    static engine::Ref<engine::GameObject> Marker(const char* name, engine::GameObject& root) {
        engine::GameObject* marker = engine::GameObject::Create(name, &root.GetTransform());
        marker->SetActive(false);
        return marker->AsRef();
    }
    // The content is a separate child because copied tabs and thumbnails are parented to it, not
    // to the view.
    static engine::Ref<engine::ScrollRect> ScrollView(const char* name) {
        engine::GameObject* view = engine::GameObject::Create(name);
        view->AddComponent<engine::RectTransform>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        auto* content = engine::GameObject::Create("Content", &view->GetTransform());
        scroll->SetContent(content->AddComponent<engine::RectTransform>());
        return scroll->AsRef<engine::ScrollRect>();
    }

    // A none item (no picture) for a catalog's list.
    const ItemSO* NoneItem(const std::string& name, SLOT_ID slot) {
        return Item(name, slot, 0, {}, {}, true);
    }
    const ItemSO* Locked(const std::string& name, SLOT_ID slot, int id, LOCK_TYPE lock) {
        ItemSO::Definition d;
        d.itemID = id;
        d.catalog = Catalog(slot);
        d.mainTexture = {"Pictures/" + name + ".svg"};
        d.lockType = lock;
        return Add(name, d);
    }

    // Positions cover the whole pool, hidden surplus thumbnails included; at() throws for an index
    // beyond it.
    ItemPreview* Thumb(std::size_t index) const { return gameplay->ListPreview().at(index).Get(); }
    TabItem* Tab(std::size_t index) const { return gameplay->ListTab().at(index).Get(); }
    // Reads the marker's own flag, so a marker can count as showing while its thumbnail is hidden.
    static bool Shows(const engine::Ref<engine::GameObject>& marker) { return marker->ActiveSelf(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Loop().RunFrame();
    }

    std::filesystem::path dir;
    Vestiary::ModelController* doll = nullptr;
    Gameplay* gameplay = nullptr;
    engine::GameObject* panel = nullptr; // the colour panel
    // Keyed by address: entries have to use the pointers that Catalog(slot) returns.
    std::map<const CatalogSO*, std::vector<const ItemSO*>> folders;
};

} // namespace dressuptest
