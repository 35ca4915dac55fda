#include "game/layout/UIShell.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/coordinator/Loading.h"
#include "game/coordinator/LoadingScreen.h"
#include "game/coordinator/UIManager.h"
#include "game/layout/LayoutKit.h"
#include "game/localization/Language.h"
#include "game/localization/TextIds.h"
#include "game/widgets/ChangeScene.h"
#include "game/widgets/PanelDelete.h"
#include "game/widgets/TextLoading.h"
#include "game/widgets/Toast.h"
#include "game/widgets/Transition.h"
#include "game/widgets/UIScaler.h"

namespace UIShell {

using namespace LayoutKit;

namespace {

// Where things sit: centres from the screen's centre and sizes, in canvas units.
// The curtain waits off the left edge when open, and a closing starts off the right edge.
constexpr engine::Vector2 CURTAIN_OPEN{-1100, 0};
constexpr engine::Vector2 CURTAIN_START{1100, 0};
constexpr engine::Vector2 CURTAIN_LOGO_AT{0, -300};
constexpr engine::Vector2 CURTAIN_LOGO_SIZE{600, 120};
constexpr engine::Vector2 TITLE_PICTURE_AT{0, 110};
constexpr float TITLE_PICTURE_SCALE = 1.2f;
constexpr engine::Vector2 TITLE_AT{0, 430};
constexpr engine::Vector2 TITLE_SIZE{680, 130};
constexpr engine::Vector2 BAR_AT{0, -300};
constexpr engine::Vector2 PERCENT_AT{0, -360};
constexpr engine::Vector2 PERCENT_SIZE{300, 50};
// The word's left edge, so the dots grow to the right of a word that stays put.
constexpr engine::Vector2 LOADING_WORD_AT{-90, -240};
constexpr engine::Vector2 LOADING_WORD_SIZE{400, 50};
constexpr engine::Vector2 TAP_TO_PLAY_AT{0, -320};
constexpr float TAP_TO_PLAY_SCALE = 1.6f;
// The version sits at the top right, clear of the dress-up screen's tab row and thumbnail list.
constexpr engine::Vector2 VERSION_AT{-12, -8};
constexpr engine::Vector2 VERSION_SIZE{200, 30};

// The pictures of the loading screen, which the first frame shows.
constexpr const char* TITLE_BACKGROUND = "Pictures/UI/TitleBackground.svg";
constexpr const char* TITLE_PICTURE = "Pictures/UI/TransitionPicture.svg";
constexpr const char* BAR_FRAME = "Pictures/UI/LoadingBarFrame.svg";
constexpr const char* BAR_FILL = "Pictures/UI/LoadingBarFill.svg";
// The star of the tap and entry effects.
constexpr const char* SPARKLE_PICTURE = "Pictures/UI/Sparkle.svg";

constexpr engine::Color COVER_COLOR{0.22f, 0.16f, 0.26f, 0};
constexpr engine::Color DELETE_BAR_COLOR{0.93f, 0.45f, 0.52f, 0.85f};
constexpr engine::Vector2 DELETE_ICON_SIZE{72, 72};
constexpr TextStyle CURTAIN_LOGO_STYLE{.size = 96, .wrap = true};
constexpr TextStyle TITLE_STYLE{.size = 110, .wrap = true};
constexpr TextStyle PERCENT_STYLE{.size = 34, .wrap = true};
constexpr TextStyle LOADING_WORD_STYLE{.size = 38, .wrap = true};
// One line on the button's lower half, below its gloss, shrinking for the longer languages.
constexpr engine::Vector2 TAP_TO_PLAY_CAPTION_OFFSET_MIN{14, 4};
constexpr engine::Vector2 TAP_TO_PLAY_CAPTION_OFFSET_MAX{-14, -4};
constexpr TextStyle TAP_TO_PLAY_STYLE{.size = 26, .color = WHITE_TEXT, .shrinkTo = 12};
constexpr TextStyle VERSION_STYLE{.size = 20, .wrap = true};
// Two lines inside the pill's straight part; a longer message shrinks rather than spill out of it.
constexpr engine::Vector2 TOAST_TEXT_OFFSET_MIN{20, 6};
constexpr engine::Vector2 TOAST_TEXT_OFFSET_MAX{-20, -6};
constexpr TextStyle TOAST_STYLE{.size = 30, .wrap = true, .shrinkTo = 18};
// The tap effect sits over the doll and the placed objects.
constexpr int TAP_EFFECT_ORDER = 1000;
constexpr engine::ParticleBurst::Settings ENTRY_EFFECT{
    .count = 16, .speed = 3.5f, .lifetime = 0.9f, .startScale = 1.6f, .endScale = 0.3f};

engine::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

Transition* BuildCurtain(engine::Transform& parent) {
    engine::RectTransform* root = FullScreen("Transition", parent);
    auto* transition = root->GetGameObject().AddComponent<Transition>();

    engine::RectTransform* panel = Element("Curtain", root->GetTransform());
    // Closed, the curtain hides the screen: nothing under it is drawn.
    engine::UISystem::AddCover(*NativePicture(*panel, "Pictures/UI/Curtain.svg", Presses::Pass));
    panel->SetAnchoredPosition(CURTAIN_OPEN);
    panel->GetTransform().SetLocalScale(transition->_closedRect);
    panel->GetGameObject().SetActive(false);

    engine::RectTransform* picture = Element("Picture", panel->GetTransform());
    engine::Image* image = NativePicture(*picture, TITLE_PICTURE, Presses::Pass);

    engine::RectTransform* logo = Element("Logo", panel->GetTransform(), CURTAIN_LOGO_AT, CURTAIN_LOGO_SIZE);
    Label(*logo, "Vestiary", CURTAIN_LOGO_STYLE);
    logo->GetGameObject().SetActive(false);

    transition->_slider = panel->AsRef<engine::RectTransform>();
    transition->_setUpPos = {CURTAIN_OPEN, CURTAIN_START};
    transition->_image = image->AsRef<engine::Image>();
    transition->_logo = logo->GetGameObject().AsRef();
    return transition;
}

// The game's name over the title picture, shared by the loading and tap-to-play screens.
void AddTitle(engine::Transform& screen) {
    // The backdrop takes the presses, so nothing behind the screen is tapped through it, and hides it, so
    // nothing behind is drawn either.
    engine::UISystem::AddCover(*Picture(*FullScreen("Background", screen), TITLE_BACKGROUND, Presses::Take));

    engine::RectTransform* picture = Element("Picture", screen);
    picture->SetAnchoredPosition(TITLE_PICTURE_AT);
    picture->GetTransform().SetLocalScale(Uniform(TITLE_PICTURE_SCALE));
    NativePicture(*picture, TITLE_PICTURE, Presses::Pass);

    Label(*Element("Title", screen, TITLE_AT, TITLE_SIZE), "Vestiary", TITLE_STYLE);
}

LoadingScreen* BuildLoadingScreen(engine::Transform& parent) {
    engine::RectTransform* root = FullScreen("LoadingScreen", parent);
    auto* group = root->GetGameObject().AddComponent<engine::CanvasGroup>();
    auto* screen = root->GetGameObject().AddComponent<LoadingScreen>();
    AddTitle(root->GetTransform());

    engine::RectTransform* frame = Element("BarFrame", root->GetTransform());
    frame->SetAnchoredPosition(BAR_AT);
    NativePicture(*frame, BAR_FRAME, Presses::Pass);
    engine::RectTransform* fill = Element("Bar", frame->GetTransform());
    engine::Image* bar = NativePicture(*fill, BAR_FILL, Presses::Pass);
    bar->SetFillAmount(0);

    engine::RectTransform* percent = Element("Percent", root->GetTransform(), PERCENT_AT, PERCENT_SIZE);
    engine::Text* percentText = Label(*percent, "0%", PERCENT_STYLE);

    engine::RectTransform* word =
        Element("LoadingText", root->GetTransform(), LOADING_WORD_AT, LOADING_WORD_SIZE);
    word->GetGameObject().AddComponent<TextLoading>();
    word->SetPivot({0, 0.5f});
    engine::Text* wordText = Label(*word, "", LOADING_WORD_STYLE);
    wordText->SetAlignment(engine::TextAnchor::MiddleLeft);

    screen->_loadingProgress = bar->AsRef<engine::Image>();
    screen->_loadingText = wordText->AsRef<engine::Text>();
    screen->_percentTxt = percentText->AsRef<engine::Text>();
    screen->_cvGroup = group->AsRef<engine::CanvasGroup>();
    return screen;
}

engine::GameObject* BuildTapToPlay(engine::Transform& parent) {
    engine::RectTransform* root = FullScreen("_loading", parent);
    auto* loading = root->GetGameObject().AddComponent<Loading>();
    AddTitle(root->GetTransform());

    engine::RectTransform* button = Element("OnClickTapToPlay", root->GetTransform());
    button->SetAnchoredPosition(TAP_TO_PLAY_AT);
    NativePicture(*button, "Pictures/UI/ButtonPink.svg", Presses::Take);
    button->GetTransform().SetLocalScale(Uniform(TAP_TO_PLAY_SCALE));
    button->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(
        [target = loading->AsRef<Loading>()] {
            if (Loading* screen = target.Get()) screen->OnClickTapToPlay();
        });
    auto* pulse = button->GetGameObject().AddComponent<engine::AttentionAnimator>();
    pulse->SetAmplitude(0.06f);
    pulse->SetPeriod(1.2f);
    pulse->Play("pulse");
    engine::RectTransform* caption = FullScreen("Text", button->GetTransform());
    caption->SetOffsetMin(TAP_TO_PLAY_CAPTION_OFFSET_MIN);
    caption->SetOffsetMax(TAP_TO_PLAY_CAPTION_OFFSET_MAX);
    LocalizedLabel(*caption, "", TextId::TAP_TO_PLAY, TAP_TO_PLAY_STYLE);
    return &root->GetGameObject();
}

engine::Template ToastTemplate() {
    return engine::Template("Toast", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        NativePicture(*rect, "Pictures/UI/ToastPanel.svg", Presses::Pass);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto* toast = root.AddComponent<Toast>();
        engine::RectTransform* message = FullScreen("Text", root.GetTransform());
        message->SetOffsetMin(TOAST_TEXT_OFFSET_MIN);
        message->SetOffsetMax(TOAST_TEXT_OFFSET_MAX);
        engine::Text* label = Label(*message, "", TOAST_STYLE);
        toast->_text = label->AsRef<engine::Text>();
        toast->_canvasGroup = group->AsRef<engine::CanvasGroup>();
    });
}

// Sparkles over the doll as the dress-up screen opens. The picture is taken with the template (queued with
// the interface's pictures since the start), for every copy.
engine::Template EntryEffectTemplate() {
    return engine::Template("EffectInGameplay",
                            [sparkle = engine::Pictures::Load(SPARKLE_PICTURE)](engine::GameObject& root) {
                                auto* burst = root.AddComponent<engine::ParticleBurst>();
                                burst->SetSprite(sparkle);
                                burst->SetSettings(ENTRY_EFFECT);
                                burst->SetSortingOrder(TAP_EFFECT_ORDER);
                            });
}

engine::Template TapEffectTemplate() {
    return engine::Template("EffBlink", [sparkle = engine::Pictures::Load(SPARKLE_PICTURE)](
                                            engine::GameObject& root) {
        auto* burst = root.AddComponent<engine::ParticleBurst>();
        burst->SetSprite(sparkle);
        burst->SetSettings({.count = 6, .speed = 1.5f, .lifetime = 0.45f, .startScale = 1, .endScale = 0.2f});
        burst->SetSortingOrder(TAP_EFFECT_ORDER);
    });
}

} // namespace

void PreloadPictures() {
    // The title background is the largest of them (a whole screen): it starts first.
    const std::string loadingScreen[] = {TITLE_BACKGROUND, TITLE_PICTURE, BAR_FRAME, BAR_FILL};
    engine::Pictures::Preload(loadingScreen);
    engine::Pictures::Preload(engine::Assets::ListFolder("Pictures/UI"));
}

UIManager* Build(engine::GameObject* doll) {
    // Every field is wired before the manager wakes and sizes the screen.
    engine::Scene::LifecycleHold hold(engine::Scene::Current());

    engine::GameObject* root = engine::GameObject::Create("UIManager");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<UIScaler>();
    auto* ui = root->AddComponent<UIManager>();
    engine::Transform& canvas = root->GetTransform();

    // The game opens on the home screen; the dress-up screen and its timers wait for a visit.
    engine::RectTransform* home = FullScreen("_canvasInHome", canvas);
    engine::RectTransform* gameplay = FullScreen("_canvasInGameplay", canvas);
    gameplay->GetGameObject().SetActive(false);

    // Along the bottom edge, where a dragged object is dropped to delete it.
    engine::RectTransform* bar = Element("_panelDelete", canvas);
    bar->SetAnchors({0.5f, 0}, {0.5f, 0});
    bar->SetPivot({0.5f, 0});
    Tint(*bar, DELETE_BAR_COLOR, Presses::Take);
    Picture(*Element("Icon", bar->GetTransform(), {0, 0}, DELETE_ICON_SIZE), "Pictures/UI/HomeDelete.svg",
            Presses::Pass)
        ->SetPreserveAspect(true);
    bar->GetGameObject().AddComponent<PanelDelete>();
    bar->GetGameObject().SetActive(false);

    engine::RectTransform* version = Element("_versionText", canvas, VERSION_AT, VERSION_SIZE);
    version->SetAnchors({1, 1}, {1, 1});
    version->SetPivot({1, 1});
    engine::Text* versionText = Label(*version, "", VERSION_STYLE);
    versionText->SetAlignment(engine::TextAnchor::UpperRight);

    engine::GameObject* tapToPlay = BuildTapToPlay(canvas);
    LoadingScreen* loadingScreen = BuildLoadingScreen(canvas);
    // At launch the title alone stands for a second before the loading bar shows under it.
    engine::RectTransform* splash = FullScreen("ChangeScene", canvas);
    AddTitle(splash->GetTransform());
    splash->GetGameObject().AddComponent<ChangeScene>();
    Transition* curtain = BuildCurtain(canvas);

    engine::RectTransform* cover = FullScreen("_transitionAds", canvas);
    engine::Image* coverImage = Tint(*cover, COVER_COLOR, Presses::Take);
    engine::RectTransform* logo = Element("_logo", cover->GetTransform());
    engine::Image* logoImage = NativePicture(*logo, "Pictures/UI/TransitionPicture.svg", Presses::Pass);
    logoImage->SetAlpha(0);
    cover->GetGameObject().SetActive(false);

    engine::GameObject* placed = engine::GameObject::Create("_parent");

    ui->_canvasInHome = home->GetGameObject().AsRef();
    ui->_canvasInGameplay = gameplay->GetGameObject().AsRef();
    ui->_parent = placed->AsRef();
    if (doll) {
        ui->_model = doll->AsRef();
        doll->SetActive(false);
    }
    ui->_panelDelete = bar->GetGameObject().AsRef();
    ui->cam = engine::Camera::Main() ? engine::Camera::Main()->AsRef<engine::Camera>()
                                     : engine::Ref<engine::Camera>{};
    ui->_toast = ToastTemplate();
    ui->_transition = curtain->AsRef<Transition>();
    ui->_EffBlink = TapEffectTemplate();
    ui->EffectInGameplay = EntryEffectTemplate();
    ui->_transitionAds = coverImage->AsRef<engine::Image>();
    ui->_logo = logoImage->AsRef<engine::Image>();
    ui->_versionText = versionText->AsRef<engine::Text>();
    ui->_loading = tapToPlay->AsRef();
    ui->_loadingScreen = loadingScreen->AsRef<LoadingScreen>();
    return ui;
}

} // namespace UIShell
