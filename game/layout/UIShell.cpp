#include "game/layout/UIShell.h"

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
#include "game/localization/Language.h"
#include "game/localization/TextIds.h"
#include "game/ui/ChangeScene.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/PanelDelete.h"
#include "game/ui/TextLoading.h"
#include "game/ui/Toast.h"
#include "game/ui/Transition.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScaler.h"

namespace UIShell {

namespace {

const engine::Color Ink{0.36f, 0.22f, 0.33f, 1};
const engine::Color CoverColor{0.22f, 0.16f, 0.26f, 0};
const engine::Color DeleteBarColor{0.93f, 0.45f, 0.52f, 0.85f};
// Where the curtain waits off the left edge when open, and where a closing starts, off the right edge.
constexpr engine::Vector2 CurtainOpen{-1100, 0};
constexpr engine::Vector2 CurtainStart{1100, 0};
// The tap effect sits over the doll and the placed objects.
constexpr int TapEffectOrder = 1000;

engine::RectTransform* Element(const char* name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
}

engine::RectTransform* FullScreen(const char* name, engine::Transform& parent) {
    engine::RectTransform* rect = Element(name, parent);
    rect->Stretch();
    return rect;
}

engine::Image* Picture(engine::RectTransform& rect, const char* path) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Pictures::Load(path));
    image->SetNativeSize();
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(engine::RectTransform& rect, const char* text, int size, engine::Color color) {
    auto* label = rect.GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

Transition* BuildCurtain(engine::Transform& parent) {
    engine::RectTransform* root = FullScreen("Transition", parent);
    auto* transition = root->GetGameObject().AddComponent<Transition>();

    engine::RectTransform* panel = Element("Curtain", root->GetTransform());
    Picture(*panel, "Pictures/UI/Curtain.svg");
    panel->SetAnchoredPosition(CurtainOpen);
    panel->GetTransform().SetLocalScale(transition->_closedRect);
    panel->GetGameObject().SetActive(false);

    engine::RectTransform* picture = Element("Picture", panel->GetTransform());
    engine::Image* image = Picture(*picture, "Pictures/UI/TransitionPicture.svg");

    engine::RectTransform* logo = Element("Logo", panel->GetTransform());
    logo->SetAnchoredPosition({0, -300});
    logo->SetSizeDelta({600, 120});
    Label(*logo, "Vestiary", 96, Ink);
    logo->GetGameObject().SetActive(false);

    transition->_slider = panel->AsRef<engine::RectTransform>();
    transition->_setUpPos = {CurtainOpen, CurtainStart};
    transition->_image = image->AsRef<engine::Image>();
    transition->_logo = logo->GetGameObject().AsRef();
    return transition;
}

// The game's name over the title picture, shared by the loading and tap-to-play screens.
void AddTitle(engine::Transform& screen) {
    engine::RectTransform* backdrop = FullScreen("Background", screen);
    auto* image = backdrop->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Pictures::Load("Pictures/UI/TitleBackground.svg"));
    // The backdrop takes the presses, so nothing behind the screen is tapped through it.

    engine::RectTransform* picture = Element("Picture", screen);
    picture->SetAnchoredPosition({0, 110});
    picture->GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
    Picture(*picture, "Pictures/UI/TransitionPicture.svg");

    engine::RectTransform* title = Element("Title", screen);
    title->SetAnchoredPosition({0, 430});
    title->SetSizeDelta({680, 130});
    Label(*title, "Vestiary", 110, Ink);
}

LoadingScreen* BuildLoadingScreen(engine::Transform& parent) {
    engine::RectTransform* root = FullScreen("LoadingScreen", parent);
    auto* group = root->GetGameObject().AddComponent<engine::CanvasGroup>();
    auto* screen = root->GetGameObject().AddComponent<LoadingScreen>();
    AddTitle(root->GetTransform());

    engine::RectTransform* frame = Element("BarFrame", root->GetTransform());
    frame->SetAnchoredPosition({0, -300});
    Picture(*frame, "Pictures/UI/LoadingBarFrame.svg");
    engine::RectTransform* fill = Element("Bar", frame->GetTransform());
    engine::Image* bar = Picture(*fill, "Pictures/UI/LoadingBarFill.svg");
    bar->SetFillAmount(0);

    engine::RectTransform* percent = Element("Percent", root->GetTransform());
    percent->SetAnchoredPosition({0, -360});
    percent->SetSizeDelta({300, 50});
    engine::Text* percentText = Label(*percent, "0%", 34, Ink);

    engine::RectTransform* word = Element("LoadingText", root->GetTransform());
    word->SetAnchoredPosition({0, -240});
    word->SetSizeDelta({400, 50});
    engine::Text* wordText = Label(*word, "", 38, Ink);
    word->GetGameObject().AddComponent<TextLoading>();
    wordText->SetAlignment(engine::TextAnchor::MiddleLeft);
    word->SetPivot({0, 0.5f});
    word->SetAnchoredPosition({-90, -240}); // the dots grow to the right of a word that stays put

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
    button->SetAnchoredPosition({0, -320});
    Picture(*button, "Pictures/UI/ButtonPink.svg")->SetRaycastTarget(true);
    button->GetTransform().SetLocalScale({1.6f, 1.6f, 1.6f});
    button->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(
        [target = loading->AsRef<Loading>()] {
            if (Loading* screen = target.Get()) screen->OnClickTapToPlay();
        });
    auto* pulse = button->GetGameObject().AddComponent<engine::AttentionAnimator>();
    pulse->SetAmplitude(0.06f);
    pulse->SetPeriod(1.2f);
    pulse->Play("pulse");
    engine::RectTransform* caption = FullScreen("Text", button->GetTransform());
    Label(*caption, "", 26, engine::Color::White());
    caption->GetGameObject().AddComponent<Language>(TextId::TapToPlay);
    return &root->GetGameObject();
}

engine::Template ToastTemplate() {
    return engine::Template("Toast", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        Picture(*rect, "Pictures/UI/ToastPanel.svg");
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto* toast = root.AddComponent<Toast>();
        engine::RectTransform* text = FullScreen("Text", root.GetTransform());
        engine::Text* label = Label(*text, "", 30, Ink);
        label->SetWrap(true);
        toast->_text = label->AsRef<engine::Text>();
        toast->_canvasGroup = group->AsRef<engine::CanvasGroup>();
    });
}

engine::Template TapEffectTemplate() {
    return engine::Template("EffBlink", [](engine::GameObject& root) {
        auto* burst = root.AddComponent<engine::ParticleBurst>();
        burst->SetSprite(engine::Pictures::Load("Pictures/UI/Sparkle.svg"));
        burst->SetSettings({.count = 6, .speed = 1.5f, .lifetime = 0.45f, .startScale = 1, .endScale = 0.2f});
        burst->SetSortingOrder(TapEffectOrder);
    });
}

} // namespace

UIManager* Build(engine::GameObject* doll) {
    // The interface pictures are many and some are large: rasterise them together, on every core.
    engine::Pictures::Preload(engine::Assets::ListFolder("Pictures/UI"));
    // Every field is wired before the manager wakes and sizes the screen.
    engine::Scene::LifecycleHold hold(engine::Scene::Current());

    engine::GameObject* root = engine::GameObject::Create("UIManager");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<UIScaler>();
    auto* ui = root->AddComponent<UIManager>();
    engine::Transform& canvas = root->GetTransform();

    engine::RectTransform* home = FullScreen("_canvasInHome", canvas);
    home->GetGameObject().SetActive(false);
    engine::RectTransform* gameplay = FullScreen("_canvasInGameplay", canvas);

    engine::RectTransform* bar = Element("_panelDelete", canvas);
    bar->SetAnchors({0.5f, 1}, {0.5f, 1});
    bar->SetPivot({0.5f, 1});
    bar->GetGameObject().AddComponent<engine::Image>()->SetColor(DeleteBarColor);
    bar->GetGameObject().AddComponent<PanelDelete>();
    bar->GetGameObject().SetActive(false);

    engine::RectTransform* version = Element("_versionText", canvas);
    // Top right, clear of the dress-up screen's tab row and thumbnail list.
    version->SetAnchors({1, 1}, {1, 1});
    version->SetPivot({1, 1});
    version->SetAnchoredPosition({-12, -8});
    version->SetSizeDelta({200, 30});
    engine::Text* versionText = Label(*version, "", 20, Ink);
    versionText->SetAlignment(engine::TextAnchor::UpperRight);

    engine::GameObject* tapToPlay = BuildTapToPlay(canvas);
    LoadingScreen* loadingScreen = BuildLoadingScreen(canvas);
    // At launch the title alone stands for a second before the loading bar shows under it.
    engine::RectTransform* splash = FullScreen("ChangeScene", canvas);
    AddTitle(splash->GetTransform());
    splash->GetGameObject().AddComponent<ChangeScene>();
    Transition* curtain = BuildCurtain(canvas);

    engine::RectTransform* cover = FullScreen("_transitionAds", canvas);
    auto* coverImage = cover->GetGameObject().AddComponent<engine::Image>();
    coverImage->SetColor(CoverColor);
    engine::RectTransform* logo = Element("_logo", cover->GetTransform());
    engine::Image* logoImage = Picture(*logo, "Pictures/UI/TransitionPicture.svg");
    logoImage->SetAlpha(0);
    cover->GetGameObject().SetActive(false);

    engine::GameObject* placed = engine::GameObject::Create("_parent");
    placed->SetActive(false);

    ui->_canvasInHome = home->GetGameObject().AsRef();
    ui->_canvasInGameplay = gameplay->GetGameObject().AsRef();
    ui->_parent = placed->AsRef();
    if (doll) ui->_model = doll->AsRef();
    ui->_panelDelete = bar->GetGameObject().AsRef();
    ui->cam = engine::Camera::Main() ? engine::Camera::Main()->AsRef<engine::Camera>()
                                     : engine::Ref<engine::Camera>{};
    ui->_toast = ToastTemplate();
    ui->_transition = curtain->AsRef<Transition>();
    ui->_EffBlink = TapEffectTemplate();
    ui->_transitionAds = coverImage->AsRef<engine::Image>();
    ui->_logo = logoImage->AsRef<engine::Image>();
    ui->_versionText = versionText->AsRef<engine::Text>();
    ui->_loading = tapToPlay->AsRef();
    ui->_loadingScreen = loadingScreen->AsRef<LoadingScreen>();
    return ui;
}

} // namespace UIShell
