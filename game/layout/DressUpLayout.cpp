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
#include "game/home/CaptureImage.h"
#include "game/layout/CoordinatorHooks.h"
#include "game/layout/DollFrame.h"
#include "game/layout/LayoutKit.h"
#include "game/persistence/DollRecord.h"
#include "game/persistence/GameDataManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenEvents.h"

namespace DressUpLayout {

using namespace LayoutKit;

namespace {

using Vestiary::Gameplay;
using Vestiary::ItemPreview;
using Vestiary::TabItem;

// Face and hair first, then clothes from the inside out, then accessories; catalogs not named here
// follow in file order.
constexpr std::array<std::string_view, 20> TAB_ORDER = {
    "Hair_front", "Hair_back",  "Eyes",   "Eye_brow",    "Lip",         "Skin", "Dress",
    "Upper",      "Lower",      "Jacket", "Inner_upper", "Inner_lower", "Sock", "Shoe",
    "Hat",        "Head_extra", "Neck",   "Body_extra",  "Back",        "Wings"};

// Where things sit: centres from the parent's centre (or from the anchor named) and sizes, in canvas
// units. The thumbnail list's and the left panel's shown places are Gameplay's, which slides them.
constexpr float TAB_BAR_MARGIN = 8; // from the bottom and each side of the screen
constexpr float TAB_BAR_HEIGHT = 136;
constexpr float TAB_SPACING = 10;
// Tabs scroll inside the bar's straight edges, clear of its rounded ends; the padding leaves room for
// the selected tab, which grows by a tenth.
constexpr engine::Vector2 TAB_VIEWPORT_INSET{24, 8};
constexpr float TAB_PADDING = 6;
constexpr engine::Vector2 TAB_SIZE{104, 104};
constexpr engine::Vector2 TAB_ICON_SIZE{78, 78};

// The list ends above the tab row, which sits above the banner space the ad layout keeps.
constexpr engine::Vector2 LIST_SIZE{250, 780};
// Thumbnails scroll inside the panel's straight edges, clear of its rounded top and bottom.
constexpr engine::Vector2 LIST_VIEWPORT_INSET{8, 30};
constexpr float LIST_PADDING = 0;
constexpr float THUMB_SPACING = 14;
constexpr engine::Vector2 THUMB_SIZE{208, 208};
// ItemPreview fits each picture into FIT_SIZE units; this scale makes that most of a thumbnail.
constexpr float THUMB_PICTURE_SCALE = 2.2f;
constexpr engine::Vector2 THUMB_PICTURE_SIZE{Vestiary::ItemPreview::FIT_SIZE,
                                             Vestiary::ItemPreview::FIT_SIZE};
constexpr engine::Vector2 THUMB_BADGE_AT{66, 66}; // the lock and advertisement badges, top right
constexpr engine::Vector2 THUMB_LOCK_SIZE{64, 64};
constexpr engine::Vector2 THUMB_ADS_SIZE{68, 56};

constexpr engine::Vector2 LEFT_SIZE{92, 224};
constexpr engine::Vector2 UNDRESS_AT{0, 50};
constexpr engine::Vector2 SHUFFLE_AT{0, -50};
// The count sits inside the button's lower right corner, clear of the panel's border.
constexpr engine::Vector2 SHUFFLE_COUNT_AT{22, -22};
constexpr engine::Vector2 SHUFFLE_COUNT_SIZE{36, 36};
constexpr engine::Vector2 SHUFFLE_BADGE_AT{30, -30};
constexpr engine::Vector2 SHUFFLE_ADS_SIZE{44, 36};
constexpr engine::Vector2 ROUND_BUTTON_SIZE{84, 84};
// From the top-left corner.
constexpr engine::Vector2 MOVE_AT{56, -60};
constexpr engine::Vector2 GIFT_DISPLAY_AT{80, -170};
// Under the icon, clear of it, and wide enough for "Open me!" in either language at a smaller size.
constexpr engine::Vector2 GIFT_TIME_AT{0, -64};
constexpr engine::Vector2 GIFT_TIME_SIZE{144, 40};
// From the top-right corner, under the version label and above the thumbnail list.
constexpr engine::Vector2 BACK_AT{-56, -100};
constexpr engine::Vector2 SAVE_AT{-166, -100};
constexpr engine::Vector2 SAVE_SIZE{96, 96};

// From the bottom-left corner.
constexpr engine::Vector2 PALETTE_AT{10, TAB_BAR_HEIGHT + 20};
constexpr engine::Vector2 PALETTE_SIZE{440, 88};
// Swatches scroll inside the panel's straight edges, clear of its round ends.
constexpr engine::Vector2 PALETTE_VIEWPORT_INSET{30, 6};
constexpr float SWATCH_SPACING = 8;
constexpr float SWATCH_PADDING = 4;
constexpr engine::Vector2 SWATCH_SIZE{60, 60};
// From the middle of the left edge: the gift falls from above the top of the tallest screens to rest
// under the left panel, over no control and beside the doll.
constexpr engine::Vector2 GIFT_START_AT{60, LayoutKit::REFERENCE_SIZE.y / 2 + 300};
constexpr engine::Vector2 GIFT_END_AT{60, -250};
constexpr engine::Vector2 GIFT_SIZE{110, 110};

// The stage the doll stands on, from the screen's edges: above the tab row and the palette, below the
// top margin, between the left panel and the thumbnail list.
constexpr engine::Vector2 DOLL_AREA_OFFSET_MIN{Gameplay::LEFT_SHOWN.x + LEFT_SIZE.x / 2 + 8,
                                               PALETTE_AT.y + PALETTE_SIZE.y + 8};
constexpr engine::Vector2 DOLL_AREA_OFFSET_MAX{Gameplay::LIST_SHOWN.x - 8, -16};

constexpr LayoutKit::TextStyle SHUFFLE_COUNT_STYLE{.size = 30, .color = LayoutKit::PLUM_TEXT, .wrap = true};
constexpr LayoutKit::TextStyle GIFT_TIME_STYLE{.size = 26, .color = LayoutKit::PLUM_TEXT, .shrinkTo = 14};

// A marker drawn over the thumbnail and hidden until the thumbnail shows it.
engine::Ref<engine::GameObject> Marker(const char* name, engine::Transform& parent, const char* path,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = Element(name, parent, position, size);
    Picture(*rect, path, Presses::Pass);
    rect->GetGameObject().SetActive(false);
    return rect->GetGameObject().AsRef();
}

engine::Template ThumbnailTemplate() {
    return engine::Template("ItemPreview", [](engine::GameObject& root) {
        auto* preview = &ListTile<ItemPreview>(root, THUMB_SIZE);
        if (auto* button = root.GetComponent<engine::Button>())
            button->onPressed.AddListener([self = preview->AsRef<ItemPreview>()] {
                if (ItemPreview* pressed = self.Get()) pressed->PrepareToWear();
            });
        // An advertised item is shown on its own before the video starts.
        preview->SetOfferAds([](const Vestiary::ItemSO& item, std::function<void()> watch) {
            if (UIManager* ui = UIManager::Instance())
                ui->ShowPreviewItemAds(item, std::move(watch));
            else
                watch();
        });
        engine::Transform& t = root.GetTransform();

        engine::RectTransform* holder = Element("Picture", t, {0, 0}, {0, 0});
        holder->GetTransform().SetLocalScale({THUMB_PICTURE_SCALE, THUMB_PICTURE_SCALE, THUMB_PICTURE_SCALE});
        engine::RectTransform* picture =
            Element("_imgPreview", holder->GetTransform(), {0, 0}, THUMB_PICTURE_SIZE);
        preview->_imgPreview =
            Picture(*picture, "Pictures/UI/DressNone.svg", Presses::Pass)->AsRef<engine::Image>();

        preview->_icSelected =
            Marker("_icSelected", t, "Pictures/UI/DressThumbSelected.svg", {0, 0}, THUMB_SIZE);
        preview->_icLock = Marker("_icLock", t, "Pictures/UI/DressLock.svg", THUMB_BADGE_AT, THUMB_LOCK_SIZE);
        preview->_icAds = Marker("_icAds", t, "Pictures/UI/DressAds.svg", THUMB_BADGE_AT, THUMB_ADS_SIZE);

        // The none marker covers the thumbnail and takes its presses: wearing nothing from a tab follows
        // the clearing rules of that tab rather than a plain removal.
        engine::RectTransform* none = Element("_icNone", t, {0, 0}, THUMB_SIZE);
        auto* noneImage = Picture(*none, "Pictures/UI/DressNone.svg", Presses::Take);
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
        rect->SetSizeDelta(TAB_SIZE);
        Picture(*rect, "Pictures/UI/DressTab.svg", Presses::Take);
        auto* tab = root.AddComponent<TabItem>();
        root.AddComponent<engine::Button>()->onClick.AddListener([self = tab->AsRef<TabItem>()] {
            if (TabItem* t = self.Get()) t->OnClickTab();
        });
        auto* animator = root.AddComponent<engine::AttentionAnimator>();
        animator->SetAmplitude(0.08f);
        animator->SetEnabled(false);
        tab->_animator = animator->AsRef<engine::AttentionAnimator>();
        engine::Transform& t = root.GetTransform();

        tab->_selected = Marker("_selected", t, "Pictures/UI/DressTabSelected.svg", {0, 0}, TAB_SIZE);
        engine::RectTransform* icon = Element("iconPewview", t, {0, 0}, TAB_ICON_SIZE);
        auto* iconImage = Picture(*icon, "Pictures/UI/DressNone.svg", Presses::Pass);
        iconImage->SetPreserveAspect(true);
        tab->iconPewview = iconImage->AsRef<engine::Image>();
    });
}

std::vector<const Vestiary::CatalogSO*> CatalogsInTabOrder() {
    std::vector<const Vestiary::CatalogSO*> ordered;
    const auto& all = Vestiary::ItemDatabase::Shared().Catalogs();
    for (std::string_view name : TAB_ORDER)
        if (const Vestiary::CatalogSO* catalog = Vestiary::ItemDatabase::Shared().FindCatalog(name))
            ordered.push_back(catalog);
    for (const Vestiary::CatalogSO* catalog : all)
        if (std::find(ordered.begin(), ordered.end(), catalog) == ordered.end()) ordered.push_back(catalog);
    return ordered;
}

engine::ScrollRect* BuildTabRow(engine::Transform& screen) {
    engine::RectTransform* bar =
        Element("_tabCatalogContent", screen, {0, TAB_BAR_MARGIN}, {-2 * TAB_BAR_MARGIN, TAB_BAR_HEIGHT});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    Picture(*bar, "Pictures/UI/DressTabBar.svg", Presses::Take);
    return ScrollRow(*bar, *Inset("Viewport", bar->GetTransform(), TAB_VIEWPORT_INSET), TAB_SPACING,
                     TAB_PADDING);
}

engine::ScrollRect* BuildThumbnailList(engine::Transform& screen) {
    engine::RectTransform* panel = Element("_previewContent", screen, Gameplay::LIST_SHOWN, LIST_SIZE);
    panel->SetAnchors({1, 1}, {1, 1});
    panel->SetPivot({0, 0.5f});
    Picture(*panel, "Pictures/UI/DressListPanel.svg", Presses::Take);
    return ScrollColumn(*panel, *Inset("Viewport", panel->GetTransform(), LIST_VIEWPORT_INSET), THUMB_SPACING,
                        LIST_PADDING);
}

// Hair colours of the palette, in panel order; the last entry is the custom swatch's (white, so its
// colour wheel shows as drawn).
const std::vector<engine::Color> PALETTE_COLORS = {
    {0.96f, 0.95f, 0.97f, 1}, {0.98f, 0.89f, 0.62f, 1}, {0.93f, 0.72f, 0.38f, 1}, {0.85f, 0.52f, 0.33f, 1},
    {0.62f, 0.40f, 0.28f, 1}, {0.36f, 0.26f, 0.25f, 1}, {0.25f, 0.22f, 0.30f, 1}, {0.98f, 0.66f, 0.78f, 1},
    {0.78f, 0.68f, 0.95f, 1}, {0.62f, 0.86f, 0.78f, 1}, {0.62f, 0.80f, 0.96f, 1}, engine::Color::White()};
engine::Template SwatchTemplate() {
    return engine::Template("Swatch", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(SWATCH_SIZE);
        engine::Image* image = Picture(*rect, "Pictures/UI/Swatch.svg", Presses::Take);
        image->SetPreserveAspect(true);
        auto* swatch = root.AddComponent<Vestiary::ItemColor>();
        swatch->_image = image->AsRef<engine::Image>();
        swatch->_selected =
            Marker("_selected", root.GetTransform(), "Pictures/UI/SwatchSelected.svg", {0, 0}, SWATCH_SIZE);
        root.AddComponent<engine::Button>()->onClick.AddListener(
            [target = swatch->AsRef<Vestiary::ItemColor>()] {
                if (Vestiary::ItemColor* item = target.Get()) item->OnclickColor();
            });
    });
}

// The hair palette: a scrolling row of swatches above the tab row, shown while a hair tab is open.
void BuildPalette(engine::Transform& screen, Vestiary::ModelController* doll) {
    engine::RectTransform* panel = Element("_scrollRect", screen, PALETTE_AT, PALETTE_SIZE);
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    Picture(*panel, "Pictures/UI/PalettePanel.svg", Presses::Take);
    engine::RectTransform* content =
        ScrollRow(*panel, *Inset("Viewport", panel->GetTransform(), PALETTE_VIEWPORT_INSET), SWATCH_SPACING,
                  SWATCH_PADDING)
            ->Content();
    panel->GetGameObject().SetActive(false);

    Vestiary::ColorPicker* picker = Vestiary::ColorPicker::Instance();
    if (!picker) return;
    picker->SetScrollRect(panel->GetGameObject().AsRef());
    picker->SetPalette(
        {.colors = PALETTE_COLORS,
         .templateItemColor = SwatchTemplate(),
         .spriteRGB = engine::Pictures::Load("Pictures/UI/SwatchRGB.svg"),
         .content = content->GetTransform().AsRef(),
         .model = doll ? doll->AsRef<Vestiary::ModelController>() : engine::Ref<Vestiary::ModelController>{},
         .openCustomColor = [] {
             if (UIManager* ui = UIManager::Instance()) ui->OnEnableDashboardColorGPR();
         }});
}

// The shuffle button with its count of free shuffles, and the advertisement icon once none are left.
void BuildShuffle(engine::Transform& panel) {
    auto* shuffle = panel.GetGameObject().AddComponent<Vestiary::ShuffleManager>();
    shuffle->_shuffle = &Vestiary::ShuffleSO::Shared();
    engine::RectTransform* button = LayoutKit::Button("OnclickShuffle", panel, SHUFFLE_AT, ROUND_BUTTON_SIZE,
                                                      "Pictures/UI/DressShuffle.svg",
                                                      [self = shuffle->AsRef<Vestiary::ShuffleManager>()] {
                                                          if (Vestiary::ShuffleManager* s = self.Get())
                                                              s->OnclickShuffle();
                                                      });
    engine::RectTransform* count =
        Element("_countOfShuffle", button->GetTransform(), SHUFFLE_COUNT_AT, SHUFFLE_COUNT_SIZE);
    shuffle->_countOfShuffle = Label(*count, "", SHUFFLE_COUNT_STYLE)->AsRef<engine::Text>();
    engine::RectTransform* icon =
        Element("_iconShuffle", button->GetTransform(), SHUFFLE_BADGE_AT, SHUFFLE_ADS_SIZE);
    Picture(*icon, "Pictures/UI/DressAds.svg", Presses::Pass);
    icon->GetGameObject().SetActive(false);
    shuffle->_iconShuffle = icon->GetGameObject().AsRef();
}

// The gift: it falls from above the screen to rest under the left panel, where the gift button then waits;
// the countdown to the online reward sits under a gift icon at the top left, which opens the list.
void BuildGift(engine::Transform& screen, Gameplay& gameplay) {
    auto self = gameplay.AsRef<Gameplay>();
    auto open = [self] {
        if (Gameplay* g = self.Get()) g->OnclickGiftButton();
    };
    // The points and both gifts share their anchors: the fall moves between anchored positions.
    auto onLeftEdge = [](engine::RectTransform* rect) {
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        return rect;
    };
    engine::RectTransform* start = onLeftEdge(Element("_startPoint", screen, GIFT_START_AT, {0, 0}));
    engine::RectTransform* end = onLeftEdge(Element("lastPoint", screen, GIFT_END_AT, {0, 0}));
    gameplay._startPoint = start->GetGameObject().AsRef();
    gameplay.lastPoint = end->GetGameObject().AsRef();

    engine::RectTransform* button = onLeftEdge(
        LayoutKit::Button("btnGift", screen, GIFT_END_AT, GIFT_SIZE, "Pictures/UI/Gift.svg", open));
    button->GetGameObject().SetActive(false);
    gameplay.btnGift = button->GetGameObject().AsRef();

    engine::RectTransform* gift = onLeftEdge(
        LayoutKit::Button("_gift", screen, GIFT_START_AT, GIFT_SIZE, "Pictures/UI/Gift.svg", open));
    gift->GetGameObject().SetActive(false);
    gameplay._gift = gift->GetGameObject().AsRef();

    engine::RectTransform* display = LayoutKit::Button("OnClickButtonRewardOnline", screen, GIFT_DISPLAY_AT,
                                                       ROUND_BUTTON_SIZE, "Pictures/UI/Gift.svg", [] {
                                                           if (UIManager* ui = UIManager::Instance())
                                                               ui->OnClickButtonRewardOnline();
                                                       });
    display->SetAnchors({0, 1}, {0, 1});
    display->GetGameObject().AddComponent<engine::AttentionAnimator>();
    auto* timer = display->GetGameObject().AddComponent<Vestiary::GiftCoolDown>();
    engine::RectTransform* text = Element("time", display->GetTransform(), GIFT_TIME_AT, GIFT_TIME_SIZE);
    timer->time = Label(*text, "", GIFT_TIME_STYLE)->AsRef<engine::Text>();
    gameplay._giftCoolDown = timer->AsRef<Vestiary::GiftCoolDown>();
}

// Keeps the whole doll inside its stage on every screen.
void FrameDoll(engine::Transform& screen, Vestiary::ModelController& doll, engine::Camera& camera) {
    engine::RectTransform* area = FullScreen("_dollArea", screen);
    area->SetOffsetMin(DOLL_AREA_OFFSET_MIN);
    area->SetOffsetMax(DOLL_AREA_OFFSET_MAX);
    auto* frame = area->GetGameObject().AddComponent<DollFrame>();
    frame->_area = area->AsRef<engine::RectTransform>();
    frame->_doll = doll.GetTransform().AsRef();
    frame->_camera = camera.AsRef<engine::Camera>();
    frame->_cameraX = Gameplay::CAMERA_SHOWN_X;
}

// The save's photographer: a camera that follows the main one and draws the doll alone over transparency,
// off until a capture switches it on; drawn before the main camera, so a frame it spends on the screen
// is covered.
void BuildCapture(engine::GameObject& gameplayObject) {
    auto* capture = gameplayObject.AddComponent<Vestiary::CaptureImage>();
    engine::Camera* main = engine::Camera::Main();
    engine::GameObject* object = engine::GameObject::Create("CaptureCamera");
    if (main) object->GetTransform().SetParent(&main->GetTransform(), false);
    auto* camera = object->AddComponent<engine::Camera>();
    if (main) {
        camera->SetOrthographicSize(main->OrthographicSize());
        camera->SetDepth(main->Depth() - 1);
    }
    camera->SetBackground(engine::Color::Clear());
    camera->SetCullingMask({Vestiary::ItemModel::LAYER_NAME});
    object->SetActive(false);
    capture->_camera = camera->AsRef<engine::Camera>();
}

// The save and back buttons at the top right: saving photographs the doll and stores it, the back button
// asks before the doll is left unsaved.
void BuildLeaving(engine::Transform& screen, Gameplay& gameplay) {
    engine::RectTransform* save =
        LayoutKit::Button("btn_Download", screen, SAVE_AT, SAVE_SIZE, "Pictures/UI/DressSave.svg", [] {
            if (Vestiary::CaptureImage* capture = Vestiary::CaptureImage::Instance())
                capture->ScreenShotImage();
        });
    save->SetAnchors({1, 1}, {1, 1});
    gameplay.btn_Download = save->GetGameObject().AsRef();

    engine::RectTransform* back = LayoutKit::Button("ShowPopupWarningBackToHome", screen, BACK_AT,
                                                    ROUND_BUTTON_SIZE, "Pictures/UI/DressBack.svg", [] {
                                                        if (UIManager* ui = UIManager::Instance())
                                                            ui->ShowPopupWarningBackToHome();
                                                    });
    back->SetAnchors({1, 1}, {1, 1});
}

// The doll's save goes to the store and to analytics.
void HookSave(Vestiary::ModelController& doll) {
    doll.SetSaveHooks({.writeFile =
                           [](const Vestiary::DollSave& save) {
                               GameDataManager* store = GameDataManager::Instance();
                               return store && store->WriteFile(ToUserDataInGame(save));
                           },
                       .editUerData =
                           [](const Vestiary::DollSave& save) {
                               GameDataManager* store = GameDataManager::Instance();
                               return store && store->EditUerData(ToUserDataInGame(save));
                           },
                       .addTrackingEvent = KelvaneSDK::SDKManager::AddTrackingEvent});
}

} // namespace

Gameplay* Build(engine::GameObject& canvasInGameplay, Vestiary::ModelController* doll) {
    engine::GameObject* object = engine::GameObject::Create("Gameplay");
    auto* gameplay = object->AddComponent<Gameplay>();
    CoordinatorHooks::HookGameplay(*gameplay);
    engine::Transform& screen = canvasInGameplay.GetTransform();
    auto self = gameplay->AsRef<Gameplay>();
    canvasInGameplay.AddComponent<ScreenEvents>()->SetHooks(
        [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicGamePlay();
        },
        nullptr);

    gameplay->_previewContent = BuildThumbnailList(screen)->AsRef<engine::ScrollRect>();
    gameplay->_tabCatalogContent = BuildTabRow(screen)->AsRef<engine::ScrollRect>();
    gameplay->_templateItemPreviewVertical = ThumbnailTemplate();
    gameplay->_templateTabCatalogVertical = TabTemplate();
    gameplay->_listCatalog = CatalogsInTabOrder();

    engine::RectTransform* left = Element("_functions_Left", screen, Gameplay::LEFT_SHOWN, LEFT_SIZE);
    left->SetAnchors({0, 0.5f}, {0, 0.5f});
    Picture(*left, "Pictures/UI/DressSidePanel.svg", Presses::Take);
    LayoutKit::Button("OnClickDelete", left->GetTransform(), UNDRESS_AT, ROUND_BUTTON_SIZE,
                      "Pictures/UI/DressUndress.svg", [self] {
                          if (Gameplay* g = self.Get()) g->OnClickDelete();
                      });
    BuildShuffle(left->GetTransform());
    gameplay->_functions_Left = left->AsRef<engine::RectTransform>();
    BuildPalette(screen, doll);

    // Outside the sliding panel, so the panels can always be brought back.
    engine::RectTransform* move = LayoutKit::Button("OnClickMove", screen, MOVE_AT, ROUND_BUTTON_SIZE,
                                                    "Pictures/UI/DressMove.svg", [self] {
                                                        if (Gameplay* g = self.Get())
                                                            g->OnClickMove(PANEL_SLIDE_TIME);
                                                    });
    move->SetAnchors({0, 1}, {0, 1});
    BuildGift(screen, *gameplay);
    BuildLeaving(screen, *gameplay);
    // Opening a saved doll from the home screen dresses this screen's doll in what it wore.
    if (GameDataManager* store = GameDataManager::Instance())
        store->ReloadItemWhenEdit = [self](const std::vector<const Vestiary::ItemSO*>& items) {
            if (Gameplay* g = self.Get()) g->ReloadItemWhenEdit(items);
        };

    if (doll) {
        HookSave(*doll);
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
        if (doll) FrameDoll(screen, *doll, *camera);
    }
    // After the main camera is in place: the capture camera follows it.
    BuildCapture(*object);
    return gameplay;
}

} // namespace DressUpLayout
