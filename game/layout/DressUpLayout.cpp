#include "game/layout/DressUpLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/coordinator/UIManager.h"
#include "game/core/CatalogSO.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemColor.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"
#include "game/dressup/Gameplay.h"
#include "game/dressup/GiftCoolDown.h"
#include "game/dressup/ItemPreview.h"
#include "game/dressup/ShuffleManager.h"
#include "game/dressup/ShuffleSO.h"
#include "game/dressup/TabItem.h"
#include "game/layout/CoordinatorHooks.h"

namespace DressUpLayout {

namespace {

using Vestiary::Gameplay;
using Vestiary::ItemPreview;
using Vestiary::TabItem;

// Face and hair first, then clothes from the inside out, then accessories; catalogs not named here
// follow in file order.
constexpr std::array<std::string_view, 20> TabOrder = {
    "Hair_front", "Hair_back",  "Eyes",   "Eye_brow",    "Lip",         "Skin", "Dress",
    "Upper",      "Lower",      "Jacket", "Inner_upper", "Inner_lower", "Sock", "Shoe",
    "Hat",        "Head_extra", "Neck",   "Body_extra",  "Back",        "Wings"};

constexpr engine::Vector2 TabSize{104, 104};
constexpr float TabBarHeight = 136;
constexpr engine::Vector2 ThumbSize{208, 208};
constexpr float ThumbSpacing = 14;
constexpr engine::Vector2 ListSize{250, 960};
constexpr engine::Vector2 LeftSize{92, 224};
// A 70-unit picture fills most of a thumbnail at this scale.
constexpr float PictureScale = 2.2f;

engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Picture(engine::RectTransform& rect, const char* path, bool takesPresses = false) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Pictures::Load(path));
    image->SetRaycastTarget(takesPresses);
    return image;
}

// A marker drawn over the thumbnail and hidden until the thumbnail shows it.
engine::Ref<engine::GameObject> Marker(const char* name, engine::Transform& parent, const char* path,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = Element(name, parent, position, size);
    Picture(*rect, path);
    rect->GetGameObject().SetActive(false);
    return rect->GetGameObject().AsRef();
}

engine::Template ThumbnailTemplate() {
    return engine::Template("ItemPreview", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(ThumbSize);
        Picture(*rect, "Pictures/UI/DressThumb.svg", true);
        auto* preview = root.AddComponent<ItemPreview>();
        root.AddComponent<engine::Button>()->onClick.AddListener([self = preview->AsRef<ItemPreview>()] {
            if (ItemPreview* p = self.Get()) p->OnClickItem();
        });
        engine::Transform& t = root.GetTransform();

        engine::RectTransform* holder = Element("Picture", t, {0, 0}, {0, 0});
        holder->GetTransform().SetLocalScale({PictureScale, PictureScale, PictureScale});
        engine::RectTransform* picture = Element("_imgPreview", holder->GetTransform(), {0, 0}, {70, 70});
        preview->_imgPreview = Picture(*picture, "Pictures/UI/DressNone.svg")->AsRef<engine::Image>();

        preview->_icSelected =
            Marker("_icSelected", t, "Pictures/UI/DressThumbSelected.svg", {0, 0}, ThumbSize);
        preview->_icLock = Marker("_icLock", t, "Pictures/UI/DressLock.svg", {66, 66}, {64, 64});
        preview->_icAds = Marker("_icAds", t, "Pictures/UI/DressAds.svg", {66, 66}, {68, 56});

        // The none marker covers the thumbnail and takes its presses: wearing nothing from a tab follows
        // the clearing rules of that tab rather than a plain removal.
        engine::RectTransform* none = Element("_icNone", t, {0, 0}, ThumbSize);
        auto* noneImage = Picture(*none, "Pictures/UI/DressNone.svg", true);
        noneImage->SetPreserveAspect(true);
        none->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(
            [self = preview->AsRef<ItemPreview>()] {
                ItemPreview* p = self.Get();
                if (!p) return;
                p->OnclickItemNone();
                if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ClearSlotInModel();
            });
        none->GetGameObject().SetActive(false);
        preview->_icNone = none->GetGameObject().AsRef();
    });
}

engine::Template TabTemplate() {
    return engine::Template("TabItem", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(TabSize);
        Picture(*rect, "Pictures/UI/DressTab.svg", true);
        auto* tab = root.AddComponent<TabItem>();
        root.AddComponent<engine::Button>()->onClick.AddListener([self = tab->AsRef<TabItem>()] {
            if (TabItem* t = self.Get()) t->OnClickTab();
        });
        auto* animator = root.AddComponent<engine::AttentionAnimator>();
        animator->SetAmplitude(0.08f);
        animator->SetEnabled(false);
        tab->_animator = animator->AsRef<engine::AttentionAnimator>();
        engine::Transform& t = root.GetTransform();

        tab->_selected = Marker("_selected", t, "Pictures/UI/DressTabSelected.svg", {0, 0}, TabSize);
        engine::RectTransform* icon = Element("iconPewview", t, {0, 0}, {78, 78});
        auto* iconImage = Picture(*icon, "Pictures/UI/DressNone.svg");
        iconImage->SetPreserveAspect(true);
        tab->iconPewview = iconImage->AsRef<engine::Image>();
    });
}

std::vector<const Vestiary::CatalogSO*> CatalogsInTabOrder() {
    std::vector<const Vestiary::CatalogSO*> ordered;
    const auto& all = Vestiary::ItemDatabase::Shared().Catalogs();
    for (std::string_view name : TabOrder)
        if (const Vestiary::CatalogSO* catalog = Vestiary::ItemDatabase::Shared().FindCatalog(name))
            ordered.push_back(catalog);
    for (const Vestiary::CatalogSO* catalog : all)
        if (std::find(ordered.begin(), ordered.end(), catalog) == ordered.end()) ordered.push_back(catalog);
    return ordered;
}

// Makes bar a clamped horizontal scroll view whose content lays its children out in a row.
engine::ScrollRect* HorizontalRow(engine::RectTransform& bar, float spacing, float padding) {
    auto* scroll = bar.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovement(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* content = Element("Content", bar.GetTransform(), {0, 0}, {0, 0});
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    auto* row = content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetPadding({.left = padding, .right = padding, .top = 0, .bottom = 0});
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetFit(
        engine::ContentSizeFitter::FitMode::PreferredSize, engine::ContentSizeFitter::FitMode::Unconstrained);
    scroll->SetContent(content);
    scroll->SetViewport(&bar);
    return scroll;
}

engine::ScrollRect* BuildTabRow(engine::Transform& screen) {
    engine::RectTransform* bar = Element("_tabCatalogContent", screen, {0, 8}, {-16, TabBarHeight});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    Picture(*bar, "Pictures/UI/DressTabBar.svg", true);
    return HorizontalRow(*bar, 10, 14);
}

engine::ScrollRect* BuildThumbnailList(engine::Transform& screen) {
    engine::RectTransform* panel = Element("_previewContent", screen, Gameplay::LIST_SHOWN, ListSize);
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetPivot({0, 0.5f});
    Picture(*panel, "Pictures/UI/DressListPanel.svg", true);
    auto* scroll = panel->GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovement(engine::ScrollRect::MovementType::Elastic);
    engine::RectTransform* content = Element("Content", panel->GetTransform(), {0, 0}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(ThumbSpacing);
    column->SetPadding({.left = 0, .right = 0, .top = 20, .bottom = 20});
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetFit(
        engine::ContentSizeFitter::FitMode::Unconstrained, engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetViewport(panel);
    return scroll;
}

// Hair colours of the palette, in panel order; the last entry is the custom swatch's (white, so its
// colour wheel shows as drawn).
const std::vector<engine::Color> PaletteColors = {
    {0.96f, 0.95f, 0.97f, 1}, {0.98f, 0.89f, 0.62f, 1}, {0.93f, 0.72f, 0.38f, 1}, {0.85f, 0.52f, 0.33f, 1},
    {0.62f, 0.40f, 0.28f, 1}, {0.36f, 0.26f, 0.25f, 1}, {0.25f, 0.22f, 0.30f, 1}, {0.98f, 0.66f, 0.78f, 1},
    {0.78f, 0.68f, 0.95f, 1}, {0.62f, 0.86f, 0.78f, 1}, {0.62f, 0.80f, 0.96f, 1}, engine::Color::White()};
constexpr engine::Vector2 SwatchSize{60, 60};

engine::Template SwatchTemplate() {
    return engine::Template("Swatch", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(SwatchSize);
        engine::Image* image = Picture(*rect, "Pictures/UI/Swatch.svg", true);
        image->SetPreserveAspect(true);
        auto* swatch = root.AddComponent<Vestiary::ItemColor>();
        swatch->_image = image->AsRef<engine::Image>();
        root.AddComponent<engine::Button>()->onClick.AddListener(
            [target = swatch->AsRef<Vestiary::ItemColor>()] {
                if (Vestiary::ItemColor* item = target.Get()) item->OnclickColor();
            });
    });
}

// The hair palette: a scrolling row of swatches above the tab row, shown while a hair tab is open.
void BuildPalette(engine::Transform& screen, Vestiary::ModelController* doll) {
    engine::RectTransform* panel = Element("_scrollRect", screen, {10, TabBarHeight + 20}, {440, 88});
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    Picture(*panel, "Pictures/UI/PalettePanel.svg", true);
    engine::RectTransform* content = HorizontalRow(*panel, 8, 16)->Content();
    panel->GetGameObject().SetActive(false);

    Vestiary::ColorPicker* picker = Vestiary::ColorPicker::Instance();
    if (!picker) return;
    picker->SetScrollRect(panel->GetGameObject().AsRef());
    picker->SetPalette(
        {.colors = PaletteColors,
         .templateItemColor = SwatchTemplate(),
         .spriteRGB = engine::Pictures::Load("Pictures/UI/SwatchRGB.svg"),
         .content = content->GetTransform().AsRef(),
         .model = doll ? doll->AsRef<Vestiary::ModelController>() : engine::Ref<Vestiary::ModelController>{},
         .openCustomColor = [] {
             if (UIManager* ui = UIManager::Instance()) ui->OnEnableDashboardColorGPR();
         }});
}

template <class Action>
engine::RectTransform* RoundButton(const char* name, engine::Transform& parent, engine::Vector2 position,
                                   const char* icon, Action action) {
    engine::RectTransform* button = Element(name, parent, position, {84, 84});
    Picture(*button, icon, true);
    button->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(std::move(action));
    return button;
}

// The shuffle button with its count of free shuffles, and the advertisement icon once none are left.
void BuildShuffle(engine::Transform& panel, engine::Vector2 at) {
    auto* shuffle = panel.GetGameObject().AddComponent<Vestiary::ShuffleManager>();
    shuffle->_shuffle = &Vestiary::ShuffleSO::Shared();
    engine::RectTransform* button = RoundButton("OnclickShuffle", panel, at, "Pictures/UI/DressShuffle.svg",
                                                [self = shuffle->AsRef<Vestiary::ShuffleManager>()] {
                                                    if (Vestiary::ShuffleManager* s = self.Get())
                                                        s->OnclickShuffle();
                                                });
    engine::RectTransform* count = Element("_countOfShuffle", button->GetTransform(), {30, -30}, {40, 40});
    auto* label = count->GetGameObject().AddComponent<engine::Text>();
    label->SetFontSize(30);
    label->SetColor({0.55f, 0.22f, 0.38f, 1});
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    shuffle->_countOfShuffle = label->AsRef<engine::Text>();
    engine::RectTransform* icon = Element("_iconShuffle", button->GetTransform(), {30, -30}, {44, 36});
    Picture(*icon, "Pictures/UI/DressAds.svg");
    icon->GetGameObject().SetActive(false);
    shuffle->_iconShuffle = icon->GetGameObject().AsRef();
}

// The gift: it falls from above the screen to just over the tab row, where the gift button then waits;
// the countdown to the online reward sits under a gift icon at the top left, which opens the list.
void BuildGift(engine::Transform& screen, Gameplay& gameplay) {
    auto self = gameplay.AsRef<Gameplay>();
    auto open = [self] {
        if (Gameplay* g = self.Get()) g->OnclickGiftButton();
    };
    // From just above the top edge to just over the tab row, all centred on the canvas.
    constexpr engine::Vector2 StartAt{-60, 720};
    constexpr engine::Vector2 EndAt{-60, -410};
    engine::RectTransform* start = Element("_startPoint", screen, StartAt, {0, 0});
    engine::RectTransform* end = Element("lastPoint", screen, EndAt, {0, 0});
    gameplay._startPoint = start->GetGameObject().AsRef();
    gameplay.lastPoint = end->GetGameObject().AsRef();

    engine::RectTransform* button = RoundButton("btnGift", screen, EndAt, "Pictures/UI/Gift.svg", open);
    button->SetSizeDelta({110, 110});
    button->GetGameObject().SetActive(false);
    gameplay.btnGift = button->GetGameObject().AsRef();

    engine::RectTransform* gift = RoundButton("_gift", screen, StartAt, "Pictures/UI/Gift.svg", open);
    gift->SetSizeDelta({110, 110});
    gift->GetGameObject().SetActive(false);
    gameplay._gift = gift->GetGameObject().AsRef();

    engine::RectTransform* display =
        RoundButton("OnClickButtonRewardOnline", screen, {56, -170}, "Pictures/UI/Gift.svg", [] {
            if (UIManager* ui = UIManager::Instance()) ui->OnClickButtonRewardOnline();
        });
    display->SetAnchors({0, 1}, {0, 1});
    display->GetGameObject().AddComponent<engine::AttentionAnimator>();
    auto* timer = display->GetGameObject().AddComponent<Vestiary::GiftCoolDown>();
    engine::RectTransform* text = Element("time", display->GetTransform(), {0, -58}, {150, 40});
    auto* label = text->GetGameObject().AddComponent<engine::Text>();
    label->SetFontSize(26);
    label->SetColor({0.55f, 0.22f, 0.38f, 1});
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetWrap(false);
    label->SetRaycastTarget(false);
    timer->time = label->AsRef<engine::Text>();
    gameplay._giftCoolDown = timer->AsRef<Vestiary::GiftCoolDown>();
}

} // namespace

Gameplay* Build(engine::GameObject& canvasInGameplay, Vestiary::ModelController* doll) {
    engine::GameObject* object = engine::GameObject::Create("Gameplay");
    auto* gameplay = object->AddComponent<Gameplay>();
    CoordinatorHooks::HookGameplay(*gameplay);
    engine::Transform& screen = canvasInGameplay.GetTransform();
    auto self = gameplay->AsRef<Gameplay>();

    gameplay->_previewContent = BuildThumbnailList(screen)->AsRef<engine::ScrollRect>();
    gameplay->_tabCatalogContent = BuildTabRow(screen)->AsRef<engine::ScrollRect>();
    gameplay->_templateItemPreviewVertical = ThumbnailTemplate();
    gameplay->_templateTabCatalogVertical = TabTemplate();
    gameplay->_listCatalog = CatalogsInTabOrder();

    engine::RectTransform* left = Element("_functions_Left", screen, Gameplay::LEFT_SHOWN, LeftSize);
    left->SetAnchors({0, 0.5f}, {0, 0.5f});
    Picture(*left, "Pictures/UI/DressSidePanel.svg", true);
    RoundButton("OnClickDelete", left->GetTransform(), {0, 50}, "Pictures/UI/DressUndress.svg", [self] {
        if (Gameplay* g = self.Get()) g->OnClickDelete();
    });
    BuildShuffle(left->GetTransform(), {0, -50});
    gameplay->_functions_Left = left->AsRef<engine::RectTransform>();
    BuildPalette(screen, doll);

    // Outside the sliding panel, so the panels can always be brought back.
    engine::RectTransform* move =
        RoundButton("OnClickMove", screen, {56, -60}, "Pictures/UI/DressMove.svg", [self] {
            if (Gameplay* g = self.Get()) g->OnClickMove(PANEL_SLIDE_TIME);
        });
    move->SetAnchors({0, 1}, {0, 1});
    BuildGift(screen, *gameplay);

    if (doll) {
        gameplay->_model = doll->AsRef<Vestiary::ModelController>();
        doll->SetHairTabQuery([self] {
            Gameplay* g = self.Get();
            return g && g->CheckTabHasColor();
        });
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        gameplay->cam = camera->AsRef<engine::Camera>();
        engine::Vector3 position = camera->GetTransform().Position();
        position.x = Gameplay::CAMERA_SHOWN_X;
        camera->GetTransform().SetPosition(position);
    }
    return gameplay;
}

} // namespace DressUpLayout
