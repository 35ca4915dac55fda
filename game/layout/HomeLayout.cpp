/*
 * Builds the home screen under its canvas and hands the pieces to a Home object as refs: the
 * background, the left button column, the tab row, two lists sharing one place, the tutorial
 * pieces, the back button and the photo flash. Build calls the helpers in drawing order, since
 * later siblings lie over earlier ones. Home also gets templates, functions that assemble a tab,
 * tile or placed object on a fresh root, and pointers to catalog and lock data held in statics.
 * Presses look up their target through a ref or a singleton when they happen, and do nothing if it
 * is null.
 */
#include "game/layout/HomeLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/coordinator/UIManager.h"
#include "game/core/AssetProblem.h"
#include "game/core/CatalogSO.h"
#include "game/dressup/TabItem.h"
#include "game/home/CaptureImage.h"
#include "game/home/DragAndDrop.h"
#include "game/home/Home.h"
#include "game/home/HomeCatalogs.h"
#include "game/home/ItemHomeSO.h"
#include "game/home/ItemModelInHome.h"
#include "game/home/ItemPreviewInHome.h"
#include "game/home/LoadDataInResources.h"
#include "game/home/SaveImageToGallary.h"
#include "game/layout/CoordinatorHooks.h"
#include "game/layout/LayoutKit.h"
#include "game/localization/TextIds.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenEvents.h"

namespace HomeLayout {

using namespace LayoutKit;

namespace {

using Vestiary::TabItem;

// Where things sit: centres from the parent's centre (or from the anchor named) and sizes, in canvas
// units. The lists' and the left column's shown and slid-out places are Home's, which slides them.
// The tab row, from the bottom and each side of the screen.
// The lists scroll inside their panels' drawn wells, clear of the rounded ends (the dress-up screen's
// pictures).
constexpr engine::Vector2 TAB_VIEWPORT_INSET{24, 8};
constexpr engine::Vector2 LIST_VIEWPORT_INSET{8, 30};
constexpr float TAB_BAR_MARGIN = 8;
constexpr float TAB_BAR_HEIGHT = 128; // the selected tab, grown by a tenth, stays inside the viewport
constexpr float TAB_SPACING = 14;
constexpr float TAB_PADDING = 16;
constexpr engine::Vector2 TAB_SIZE{96, 96};
constexpr engine::Vector2 TAB_ICON_SIZE{72, 72};

// The two lists share one place on the right: from the top edge (Home::LIST_SHOWN) down to just over
// the tab row.
constexpr float LIST_WIDTH = 250;
// 8 + 128 + 12 = 148 units above the bottom of the screen, so a change to the tab bar's margin or
// height moves the lists' lower edge with it.
constexpr float LIST_BOTTOM = TAB_BAR_MARGIN + TAB_BAR_HEIGHT + 12;
constexpr float LIST_PADDING = 20;
constexpr float TILE_SPACING = 14;

// The parts are placed from the tile's centre, so its edges are at x = ±105 and y = ±150. The edit
// and delete buttons reach 72 + 28 = 100 sideways and 116 + 28 = 144 up, and the label ends at
// -128 - 18 = -146; check these sums again when a size changes.
constexpr engine::Vector2 DOLL_TILE_SIZE{210, 300};
constexpr engine::Vector2 ADD_PICTURE_SIZE{120, 120};
constexpr engine::Vector2 DOLL_PREVIEW_AT{0, 12};
constexpr engine::Vector2 DOLL_PREVIEW_SIZE{190, 250};
constexpr engine::Vector2 DOLL_LABEL_AT{0, -128};
constexpr engine::Vector2 DOLL_LABEL_SIZE{190, 36};
constexpr engine::Vector2 EDIT_AT{-72, 116};
constexpr engine::Vector2 DELETE_AT{72, 116};
constexpr engine::Vector2 SMALL_BUTTON_SIZE{56, 56};
constexpr engine::Vector2 HAND_AT{40, -70};
constexpr engine::Vector2 HAND_SIZE{80, 96};
constexpr engine::Vector2 TILE_STAR_AT{-60, 60};
constexpr engine::Vector2 STAR_SIZE{60, 60};

// The picture leaves a 17-unit rim on each side: (210 - 176) / 2. The badges stay inside the tile
// too: the wider one ends at 70 + 64 / 2 = 102, against the tile's edge at 105.
constexpr engine::Vector2 PICTURE_TILE_SIZE{210, 210};
constexpr engine::Vector2 PICTURE_SIZE{176, 176};
constexpr engine::Vector2 PICTURE_BADGE_AT{70, 70}; // the lock and advertisement badges, top right
constexpr engine::Vector2 PICTURE_LOCK_SIZE{60, 60};
constexpr engine::Vector2 PICTURE_ADS_SIZE{64, 52};

// The left column, from its left edge at the screen's middle height.
constexpr float LEFT_WIDTH = 100;
constexpr float LEFT_BUTTON_STEP = 96;
// Must equal the number of add calls in BuildLeftColumn: it sets both the panel's height and the
// height of the first button, so a button added without raising it would hang below the panel.
constexpr int LEFT_BUTTONS = 7;
constexpr engine::Vector2 ROUND_BUTTON_SIZE{84, 84};
// From the top-left corner.
constexpr engine::Vector2 BACK_AT{56, -60};

// Tutorial step 3: the hint left of the list, the star over the list's top.
constexpr engine::Vector2 HINT_AT{-130, 240};
constexpr engine::Vector2 HINT_SIZE{400, 200};
// Half the list's width in from the right edge, 125 units, and 120 down from the top;
// BuildTutorialHint moves the star's anchors to that corner to make these offsets hold.
constexpr engine::Vector2 LIST_STAR_AT{-LIST_WIDTH / 2, -120}; // from the top-right corner
constexpr engine::Color TUTORIAL_MASK{0.18f, 0.07f, 0.14f, 0.6f};

// The chat box's text field over its picture (BoxChat pictures are 420 x 260 at 128 pixels a unit).
constexpr engine::Vector2 CHAT_BOX_SIZE{420, 260};
// Taken off each side, this leaves a text area of 420 - 120 = 300 by 260 - 112 = 148 units.
constexpr engine::Vector2 CHAT_TEXT_INSET{60, 56};
// As many characters as fit the box's text area, the widest letters included, once the text shrinks to its
// smallest size.
constexpr int CHAT_TEXT_LIMIT = 40;
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = LoadDataInResources::PIXELS_PER_UNIT;

// The background covers the view wherever the home camera looks (x from 0 to 1), on any screen shape.
constexpr float BACKGROUND_CENTER_X = 0.5f;
// The view is as wide as the screen shape makes it, and the camera's travel adds this much to the
// width the background has to fill.
constexpr float CAMERA_X_TRAVEL = 1;
constexpr float VIEW_HEIGHT = 10; // world units, the main camera's orthographic size 5
constexpr int BACKGROUND_ORDER = -1000;

constexpr TextStyle LABEL_STYLE{.size = 28, .color = PLUM_TEXT};
constexpr TextStyle HINT_STYLE{.size = 40, .color = WHITE_TEXT, .wrap = true};
constexpr TextStyle CHAT_STYLE{.size = 34, .color = INK_TEXT, .wrap = true, .shrinkTo = 16};

// Calls a UIManager handler given as a member pointer. The instance is looked up at each press
// rather than kept from the build, and a press while there is none does nothing.
void WithUI(void (UIManager::*call)()) {
    if (UIManager* ui = UIManager::Instance()) (ui->*call)();
}

// A picture drawn over its parent and hidden until its screen shows it.
engine::RectTransform* Hidden(const char* name, engine::Transform& parent, const char* path,
                              engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = Element(name, parent, position, size);
    Picture(*rect, path, Presses::Pass)->SetPreserveAspect(true);
    rect->GetGameObject().SetActive(false);
    return rect;
}

// The template for one catalog tab. The selected frame is made before the icon, so the icon stays
// visible on top of it, and both let presses pass to the root, whose picture takes them for the
// button.
engine::Template TabTemplate() {
    return engine::Template("TabItem", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(TAB_SIZE);
        Picture(*rect, "Pictures/UI/DressTab.svg", Presses::Take);
        auto* tab = root.AddComponent<TabItem>();
        // TabItem is not tied to the home screen by itself; this hook is what passes the selected
        // tab on to Home, and the click listener below calls the tab's home handler.
        tab->SetHomeSelection([](TabItem& selected) {
            if (Home* home = Home::Instance()) home->OnSelectedCatalogInHome(&selected);
        });
        root.AddComponent<engine::Button>()->onClick.AddListener([self = tab->AsRef<TabItem>()] {
            if (TabItem* t = self.Get()) t->OnClickTabItemInHome();
        });
        engine::Transform& t = root.GetTransform();
        tab->_selected = Hidden("_selected", t, "Pictures/UI/DressTabSelected.svg", {0, 0}, TAB_SIZE)
                             ->GetGameObject()
                             .AsRef();
        engine::RectTransform* icon = Element("iconPewview", t, {0, 0}, TAB_ICON_SIZE);
        auto* iconImage = Picture(*icon, "Pictures/UI/DressNone.svg", Presses::Pass);
        iconImage->SetPreserveAspect(true);
        tab->iconPewview = iconImage->AsRef<engine::Image>();
    });
}

// The template for a tile of the saved-doll list. It holds the parts of the tile's different
// states at once, the add picture as well as the preview, label and small buttons; the tile keeps
// refs to them so that it can switch them without searching by name.
engine::Template DollTileTemplate() {
    return engine::Template("ItemModelInHome", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(DOLL_TILE_SIZE);
        Picture(*rect, "Pictures/UI/DressThumb.svg", Presses::Take);
        auto* tile = root.AddComponent<ItemModelInHome>();
        // Taken once, before the listeners, and copied into each of them: a raw pointer would
        // dangle if a press arrived after its tile was destroyed.
        auto self = tile->AsRef<ItemModelInHome>();
        root.AddComponent<engine::Button>()->onClick.AddListener([self] {
            if (ItemModelInHome* t = self.Get()) t->OnClickItemModel();
        });
        engine::Transform& t = root.GetTransform();

        engine::RectTransform* add = Element("_image", t, {0, 0}, ADD_PICTURE_SIZE);
        tile->_image = Picture(*add, "Pictures/UI/HomeAdd.svg", Presses::Pass)->AsRef<engine::Image>();
        engine::RectTransform* preview = Element("_imagePreview", t, DOLL_PREVIEW_AT, DOLL_PREVIEW_SIZE);
        engine::Image* previewImage = Picture(*preview, "Pictures/UI/HomeDefaultDoll.svg", Presses::Pass);
        previewImage->SetPreserveAspect(true);
        tile->_imagePreview = previewImage->AsRef<engine::Image>();
        engine::RectTransform* label = Element("_txtCharater", t, DOLL_LABEL_AT, DOLL_LABEL_SIZE);
        tile->_txtCharater = Label(*label, "", LABEL_STYLE)->AsRef<engine::Text>();

        // The small buttons come after the preview because they overlap it: the preview reaches up
        // to 12 + 125 = 137, while the buttons cover 88 to 144. Made earlier, they would be drawn
        // underneath.
        tile->_edit =
            LayoutKit::Button("OnClickItemEdit", t, EDIT_AT, SMALL_BUTTON_SIZE, "Pictures/UI/HomeEdit.svg",
                              [self] {
                                  if (ItemModelInHome* tile = self.Get()) tile->OnClickItemEdit();
                              })
                ->GetGameObject()
                .AsRef();
        tile->_delete =
            LayoutKit::Button("OnclickDelete", t, DELETE_AT, SMALL_BUTTON_SIZE, "Pictures/UI/HomeDelete.svg",
                              [self] {
                                  if (ItemModelInHome* tile = self.Get()) tile->OnclickDelete();
                              })
                ->GetGameObject()
                .AsRef();
        tile->_hand =
            Hidden("_hand", t, "Pictures/UI/HomeHand.svg", HAND_AT, HAND_SIZE)->GetGameObject().AsRef();
        tile->_particalStar = Hidden("_particalStar", t, "Pictures/UI/Sparkle.svg", TILE_STAR_AT, STAR_SIZE)
                                  ->GetGameObject()
                                  .AsRef();
    });
}

// The template for a tile of the picture list, used for backgrounds and the other picture tabs.
// The empty mark, the lock and the advertisement badge start hidden. The two badges share one
// position, so if both were shown the advertisement badge would lie over the lock.
engine::Template PictureTileTemplate() {
    return engine::Template("ItemPreviewInHome", [](engine::GameObject& root) {
        auto* tile = &ListTile<ItemPreviewInHome>(root, PICTURE_TILE_SIZE);
        engine::Transform& t = root.GetTransform();
        engine::RectTransform* picture = Element("_image", t, {0, 0}, PICTURE_SIZE);
        engine::Image* image = Picture(*picture, "Pictures/UI/DressNone.svg", Presses::Pass);
        image->SetPreserveAspect(true);
        tile->_image = image->AsRef<engine::Image>();
        tile->_none = Hidden("_none", t, "Pictures/UI/DressNone.svg", {0, 0}, PICTURE_TILE_SIZE)
                          ->GetGameObject()
                          .AsRef();
        tile->_lock = Hidden("_lock", t, "Pictures/UI/DressLock.svg", PICTURE_BADGE_AT, PICTURE_LOCK_SIZE)
                          ->GetGameObject()
                          .AsRef();
        tile->_ads = Hidden("_ads", t, "Pictures/UI/DressAds.svg", PICTURE_BADGE_AT, PICTURE_ADS_SIZE)
                         ->GetGameObject()
                         .AsRef();
    });
}

// The part shared by placed dolls and placed decorations: a sprite renderer and the DragAndDrop
// that keeps a ref to it. A placed doll has nothing more, so its _canvas and _inputField stay
// unset, and code handling both kinds must check them.
DragAndDrop* PlacedObject(engine::GameObject& root) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    auto* placed = root.AddComponent<DragAndDrop>();
    placed->_spriteRenderer = renderer->AsRef<engine::SpriteRenderer>();
    return placed;
}

engine::Template PlacedDollTemplate() {
    return engine::Template("PlacedDoll", [](engine::GameObject& root) { PlacedObject(root); });
}

// A decoration, with the text field a chat box shows over its picture.
engine::Template PlacedItemTemplate() {
    return engine::Template("PlacedItem", [](engine::GameObject& root) {
        DragAndDrop* placed = PlacedObject(root);
        engine::GameObject* holder = engine::GameObject::Create("_canvas", &root.GetTransform());
        auto* canvas = holder->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::Mode::WorldSpace);
        holder->AddComponent<engine::RectTransform>()->SetSizeDelta(CHAT_BOX_SIZE);
        // The holder is laid out in canvas units but lives in the world next to a sprite, so it is
        // scaled down by the sprite's own pixels per unit. At 128, the 420 x 260 box becomes about
        // 3.28 x 2.03 world units and lies exactly over its picture; a different factor here would
        // shift the text off the box.
        holder->GetTransform().SetLocalScale(
            {1 / CANVAS_UNITS_PER_WORLD_UNIT, 1 / CANVAS_UNITS_PER_WORLD_UNIT, 1});

        engine::RectTransform* field = FullScreen("_inputField", holder->GetTransform());
        field->SetOffsetMin(CHAT_TEXT_INSET);
        field->SetOffsetMax({-CHAT_TEXT_INSET.x, -CHAT_TEXT_INSET.y});
        auto* input = field->GetGameObject().AddComponent<engine::InputField>();
        engine::Text* text = Label(*FullScreen("Text", field->GetTransform()), "", CHAT_STYLE);
        // The field has no picture of its own to catch a press, so its text is made the target.
        text->SetRaycastTarget(true);
        engine::RectTransform* hint = FullScreen("Placeholder", field->GetTransform());
        engine::Text* hintText = LocalizedLabel(*hint, "", TextId::CHAT_BOX_PLACEHOLDER, CHAT_STYLE);
        hintText->SetColor({INK_TEXT.r, INK_TEXT.g, INK_TEXT.b, 0.5f});
        input->SetTextComponent(text);
        input->SetPlaceholder(&hint->GetGameObject());
        input->SetCharacterLimit(CHAT_TEXT_LIMIT);
        input->onSelect.AddListener([] {
            if (Home* home = Home::Instance()) home->OnClickInputField();
        });
        // The typed text is kept as soon as the player is done typing, not only at the next drag.
        input->onEndEdit.AddListener([self = placed->AsRef<DragAndDrop>()](const std::string&) {
            if (DragAndDrop* box = self.Get()) box->EditItem();
        });
        // Starts hidden, because the same template serves decorations without text; the field must
        // be switched on for a chat box.
        holder->SetActive(false);

        placed->_canvas = canvas->AsRef<engine::Canvas>();
        placed->_inputField = input->AsRef<engine::InputField>();
    });
}

// Saved dolls first, then the picture tabs by CatalogID (backgrounds, stickers, chat boxes, letters).
std::vector<const Vestiary::CatalogSO*> CatalogsInTabOrder() {
    // Loaded on the first call and kept for the rest of the run. The list returned holds pointers
    // into this vector, so it must stay static and must not be changed after loading; a scene
    // built again gets the same catalogs.
    static const std::vector<Vestiary::CatalogSO> catalogs = [] {
        Vestiary::AssetProblems problems;
        return HomeCatalogs::Load(problems);
    }();
    std::vector<const Vestiary::CatalogSO*> ordered;
    for (const Vestiary::CatalogSO& catalog : catalogs)
        ordered.push_back(&catalog);
    // The saved-doll catalog gets -1000 in place of its own ID, which puts it first as long as the
    // other IDs are greater than that. With IDs 3, 1 and 2 beside it, the order is dolls, 1, 2, 3.
    auto rank = [](const Vestiary::CatalogSO* c) {
        return c->SlotID() == Vestiary::SLOT_ID::ITEM_MODEL ? -1000 : c->CatalogID();
    };
    // A stable sort, so catalogs with equal IDs keep the order they were loaded in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
    return ordered;
}

// Kept in a static for the same reason as the catalogs: Home stores its address, which has to
// outlive the call that builds the screen.
const ItemHomeSO& Locks() {
    static const ItemHomeSO locks = [] {
        Vestiary::AssetProblems problems;
        return ItemHomeSO::Load(problems);
    }();
    return locks;
}

engine::ScrollRect* BuildTabRow(engine::Transform& screen) {
    // The bar is stretched between the bottom corners, so its width is given relative to the
    // screen's: -16 leaves the 8-unit margin on both sides whatever the screen's width. With the
    // pivot on its lower edge, the position's y is the same margin from the bottom.
    engine::RectTransform* bar = Element("_scrollRectInHomeVertial", screen, {0, TAB_BAR_MARGIN},
                                         {-2 * TAB_BAR_MARGIN, TAB_BAR_HEIGHT});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    Picture(*bar, "Pictures/UI/DressTabBar.svg", Presses::Take);
    return ScrollRow(*bar, *Inset("Viewport", bar->GetTransform(), TAB_VIEWPORT_INSET), TAB_SPACING,
                     TAB_PADDING);
}

// Builds one panel on the right edge with a scrolling column inside. Both lists use it with the
// same numbers, so they cover each other exactly and just one should be active at a time.
engine::ScrollRect* BuildList(const char* name, engine::Transform& screen) {
    engine::RectTransform* panel = Element(name, screen);
    panel->SetAnchors({1, 0}, {1, 1});
    panel->SetPivot({1, 1});
    panel->SetAnchoredPosition(Home::LIST_SHOWN);
    // The panel is stretched vertically and hangs from its top edge, so the height is relative to
    // the screen's. If LIST_SHOWN.y were -20, the delta would be -20 - 148 = -168: on a canvas
    // 1080 high the panel is 912 tall, from 1060 down to 148, which is LIST_BOTTOM.
    panel->SetSizeDelta({LIST_WIDTH, Home::LIST_SHOWN.y - LIST_BOTTOM});
    Picture(*panel, "Pictures/UI/DressListPanel.svg", Presses::Take);
    return ScrollColumn(*panel, *Inset("Viewport", panel->GetTransform(), LIST_VIEWPORT_INSET), TILE_SPACING,
                        LIST_PADDING);
}

// The function buttons, top to bottom; the photo and the magic buttons draw attention in step 4.
engine::RectTransform* BuildLeftColumn(engine::Transform& screen, Home& home, AudioManager* audio) {
    // Seven steps of 96 and 16 more make 688 units. The pivot is on the left edge, so the shown
    // position is where that edge sits.
    engine::RectTransform* left = Element("_functions_Left", screen, Home::LEFT_SHOWN,
                                          {LEFT_WIDTH, LEFT_BUTTON_STEP * LEFT_BUTTONS + 16});
    left->SetAnchors({0, 0.5f}, {0, 0.5f});
    left->SetPivot({0, 0.5f});
    Picture(*left, "Pictures/UI/DressSidePanel.svg", Presses::Take);
    engine::Transform& column = left->GetTransform();
    int slot = 0;
    // Each call takes the next slot, so the order of the calls is the order on screen. With seven
    // buttons the first is at (3 - 0) * 96 = 288, the fourth at 0 and the last at -288, which
    // centres the column on its panel.
    auto add = [&](const char* name, const char* picture, std::function<void()> onClick) {
        const float y =
            (static_cast<float>(LEFT_BUTTONS - 1) / 2 - static_cast<float>(slot++)) * LEFT_BUTTON_STEP;
        return LayoutKit::Button(name, column, {0, y}, ROUND_BUTTON_SIZE, picture, std::move(onClick));
    };
    // The animator is added switched off, and Home receives the ref with which it can be enabled
    // when the tutorial reaches the button. Enabled here, it would move from the first frame.
    auto attention = [](engine::RectTransform* button) {
        auto* animator = button->GetGameObject().AddComponent<engine::AttentionAnimator>();
        animator->SetAmplitude(0.1f);
        animator->SetEnabled(false);
        return animator->AsRef<engine::AttentionAnimator>();
    };
    // The magic button shows the rewards.
    home._btnCapture = attention(add("_btnCapture", "Pictures/UI/HomeCamera.svg", [] {
        if (Vestiary::CaptureImage* capture = Vestiary::CaptureImage::Instance()) capture->OnclickCapture();
    }));
    home._btnMagic = attention(
        add("_btnMagic", "Pictures/UI/HomeMagic.svg", [] { WithUI(&UIManager::OnClickButtonRewardAds); }));
    engine::RectTransform* sound = add("ToggleMusic", "Pictures/UI/SoundOn.svg", [] {
        if (AudioManager* a = AudioManager::Instance()) a->ToggleMusic();
    });
    // The toggle's own picture is handed to the audio manager, which is passed in because it was
    // built before this screen; without one the button is still made, and its icon keeps the
    // picture given above.
    if (audio)
        audio->SoundOfHome = sound->GetGameObject().GetComponent<engine::Image>()->AsRef<engine::Image>();
    add("OnclickShowDailyReward", "Pictures/UI/HomeDaily.svg",
        [] { WithUI(&UIManager::OnclickShowDailyReward); });
    add("OnClickButtonRewardOnline", "Pictures/UI/Gift.svg",
        [] { WithUI(&UIManager::OnClickButtonRewardOnline); });
    add("OnClickButtonShop", "Pictures/UI/HomeShop.svg", [] { WithUI(&UIManager::OnClickButtonShop); });
    add("OnClickButtonDelete", "Pictures/UI/HomeClear.svg", [] { WithUI(&UIManager::OnClickButtonDelete); });
    return left;
}

// The background is a world-space picture behind every placed object, shown while the home screen is.
engine::Image* BuildBackground(engine::GameObject& canvasInHome) {
    engine::GameObject* holder = engine::GameObject::Create("HomeBackground");
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::Mode::WorldSpace);
    canvas->SetSortingOrder(BACKGROUND_ORDER);
    holder->AddComponent<engine::RectTransform>()->SetSizeDelta(REFERENCE_SIZE);
    // The screen's real shape, not the canvas's, decides how much the camera sees. A height of
    // zero would make the division meaningless, so the reference shape stands in for it.
    const float aspect = engine::RenderDevice::ScreenHeight() > 0
                             ? static_cast<float>(engine::RenderDevice::ScreenWidth()) /
                                   static_cast<float>(engine::RenderDevice::ScreenHeight())
                             : REFERENCE_SIZE.x / REFERENCE_SIZE.y;
    const float pictureWidth = VIEW_HEIGHT * REFERENCE_SIZE.x / REFERENCE_SIZE.y;
    // How much larger than the view's height the picture must be to fill the width as well. If
    // screen and reference were both 16:9, the picture would be 17.78 units wide and 17.78 + 1
    // needed, so cover is about 1.056. It then spans -8.89 to 9.89, just what the camera sees
    // between x = 0 and x = 1. On a narrow screen the limit of 1 keeps the height filled.
    const float cover = std::max(1.f, (VIEW_HEIGHT * aspect + CAMERA_X_TRAVEL) / pictureWidth);
    // Turns the reference height in canvas units into world units: with a cover of 1 the picture
    // is exactly 10 units high. The one factor serves both axes, so the picture is enlarged
    // without being distorted.
    const float scale = cover * VIEW_HEIGHT / REFERENCE_SIZE.y;
    holder->GetTransform().SetLocalScale({scale, scale, 1});
    holder->GetTransform().SetPosition({BACKGROUND_CENTER_X, 0, 0});
    engine::Image* image =
        Picture(*FullScreen("_bg", holder->GetTransform()), "Pictures/UI/TitleBackground.svg", Presses::Pass);

    // The background is not a child of the home canvas and would not follow it by itself, so the
    // canvas's screen events switch it. The hook that shows it also starts the home music.
    auto shown = holder->AsRef();
    canvasInHome.AddComponent<ScreenEvents>()->SetHooks(
        [shown] {
            if (engine::GameObject* bg = shown.Get()) bg->SetActive(true);
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicHome();
        },
        [shown] {
            if (engine::GameObject* bg = shown.Get()) bg->SetActive(false);
        });
    // Copies the canvas's state at build time, so the background does not show behind another
    // screen before the first event arrives.
    holder->SetActive(canvasInHome.ActiveInHierarchy());
    return image;
}

// The mask takes presses, which keeps the left column and the tab row beneath it from being used
// while it is shown. It depends on being called after those two and before the lists.
void BuildTutorial(engine::Transform& screen, Home& home) {
    engine::RectTransform* mask = FullScreen("_maskVertical", screen);
    Tint(*mask, TUTORIAL_MASK, Presses::Take);
    mask->GetGameObject().SetActive(false);
    home._maskVertical = mask->GetGameObject().AsRef();
}

// Kept apart from BuildTutorial because the hint and the star have to be made after the lists: the
// star sits on the list's top and would be hidden behind it if it were made along with the mask.
void BuildTutorialHint(engine::Transform& screen, Home& home) {
    engine::RectTransform* hint = Element("_text", screen, HINT_AT, HINT_SIZE);
    LocalizedLabel(*hint, "", TextId::TUTORIAL_PLACE_DOLL, HINT_STYLE);
    hint->GetGameObject().SetActive(false);
    home._text = hint->GetGameObject().AsRef();
    engine::RectTransform* star =
        Hidden("_particalStar", screen, "Pictures/UI/Sparkle.svg", LIST_STAR_AT, STAR_SIZE);
    // Moves the anchor from the centre, where Hidden leaves it, to the top-right corner, so the
    // star stays with the list on any screen width.
    star->SetAnchors({1, 1}, {1, 1});
    home._particalStar = star->GetGameObject().AsRef();
}

// The photo: the back button it hides and the flash shown after it, over the whole home screen.
// CaptureImage is found or made: the scene holds one, whichever layout asks first.
void BuildPhoto(engine::Transform& screen, engine::GameObject& back) {
    if (Vestiary::CaptureImage* capture = Vestiary::CaptureImage::Instance())
        capture->_btnBack = back.AsRef();
    auto* saver = engine::GameObject::Create("SaveImageToGallary")->AddComponent<SaveImageToGallary>();
    // Passes presses, so the flash does not block the screen while it is shown. BuildPhoto is the
    // last helper to add to the canvas, which puts the flash over everything else on it.
    engine::RectTransform* flash = FullScreen("panelWhite", screen);
    Tint(*flash, engine::Color::White(), Presses::Pass);
    flash->GetGameObject().SetActive(false);
    saver->panelWhite = flash->GetGameObject().AsRef();
}

} // namespace

// Creates Home and fills in its references within one call, before Home has had its first frame,
// which needs the templates, catalogs and parent set below. The order of the helper calls is the
// stacking order and should not be rearranged. The audio manager may be null; the canvas and the
// root of the placed objects must exist.
Home* Build(engine::GameObject& canvasInHome, engine::GameObject& placedRoot, AudioManager* audio) {
    engine::GameObject* object = engine::GameObject::Create("Home");
    auto* home = object->AddComponent<Home>();
    CoordinatorHooks::HookHome(*home);
    engine::Transform& screen = canvasInHome.GetTransform();

    home->_bg = BuildBackground(canvasInHome)->AsRef<engine::Image>();
    home->_functions_Left = BuildLeftColumn(screen, *home, audio)->AsRef<engine::RectTransform>();
    home->_scrollRectInHomeVertial = BuildTabRow(screen)->AsRef<engine::ScrollRect>();
    // The mask of step 3 covers everything but the saved-doll list and the hint.
    BuildTutorial(screen, *home);
    engine::ScrollRect* dolls = BuildList("_previewContentVertical", screen);
    engine::ScrollRect* pictures = BuildList("_scollRectItemInHomeVertical", screen);
    // Both lists lie in the same place, so the picture list starts inactive and the saved dolls,
    // whose tab comes first, are what is seen.
    pictures->GetGameObject().SetActive(false);
    BuildTutorialHint(screen, *home);
    home->_previewContentVertical = dolls->AsRef<engine::ScrollRect>();
    home->_scollRectItemInHomeVertical = pictures->AsRef<engine::ScrollRect>();
    home->_viewPortModel = dolls->GetGameObject().AsRef();
    home->_viewPortBG = pictures->GetGameObject().AsRef();

    engine::RectTransform* back = LayoutKit::Button("_btnBack", screen, BACK_AT, ROUND_BUTTON_SIZE,
                                                    "Pictures/UI/HomeBack.svg", [self = home->AsRef<Home>()] {
                                                        if (Home* h = self.Get()) h->OnClickMove(false);
                                                    });
    back->SetAnchors({0, 1}, {0, 1});
    BuildPhoto(screen, back->GetGameObject());

    // From here on Home gets what it makes its content from: templates for tabs, tiles and placed
    // objects, and the data that says which to make. Nothing is instantiated here.
    home->_itemModelInHome = DollTileTemplate();
    home->_templateTabCatalogInHomeVertical = TabTemplate();
    home->_listCatalogSOInHome = CatalogsInTabOrder();
    home->_templateModel = PlacedDollTemplate();
    home->_templateItem = PlacedItemTemplate();
    home->_templateItemBg = PictureTileTemplate();
    // Placed dolls and decorations belong under this root, not under the canvas: they are world
    // sprites seen by the camera, in front of the world-space background.
    home->_parent = placedRoot.GetTransform().AsRef();
    home->defaultImage = engine::Pictures::Load("Pictures/UI/HomeDefaultDoll.svg");
    home->_itemHome = &Locks();
    // Without a main camera the field stays unset and the screen is still returned complete.
    if (engine::Camera* camera = engine::Camera::Main()) home->cam = camera->AsRef<engine::Camera>();
    return home;
}

} // namespace HomeLayout
