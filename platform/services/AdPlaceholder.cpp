#include "platform/services/AdPlaceholder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/AdCanvas.h"

namespace platform {
namespace {

constexpr engine::Color PANEL_COLOR{0.07f, 0.07f, 0.09f, 0.96f};
constexpr engine::Color CLOSE_COLOR{0.92f, 0.92f, 0.94f, 1};
constexpr engine::Color CLOSE_TEXT_COLOR{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color HINT_COLOR{0.7f, 0.7f, 0.75f, 1};
// Close shows for the last stretch only, as on a real ad that makes the viewer wait.
constexpr float CLOSE_SHOWN_FOR = 1;
// Numbers of the countdown prepared ahead past its first; a longer ad renders the rest as they come.
constexpr int MAX_COUNTED = 10;

} // namespace

// Shared by Open and Prepare, so the texts prepared ahead have the same wording, size and layout
// as those shown later.
AdPlaceholder* AdPlaceholder::Build(const std::string& title, const std::string& hint, float seconds,
                                    bool active) {
    engine::GameObject* root = AdCanvas::Create("AdPlaceholder", AdCanvas::FULL_SCREEN_ORDER, active);
    engine::Transform& frame = root->GetTransform();
    // The panel is the canvas itself, so a press anywhere lands on the ad and never on the game below.
    root->AddComponent<engine::Image>()->SetColor(PANEL_COLOR);
    auto* clickArea = root->AddComponent<engine::Button>();

    auto* placeholder = root->AddComponent<AdPlaceholder>();
    placeholder->_remaining = seconds;

    AdCanvas::Label(AdCanvas::Element("Title", frame, {0.5f, 0.6f}, {0.5f, 0.6f}, {640, 80})->GetTransform(),
                    title, 44);
    AdCanvas::Label(AdCanvas::Element("Hint", frame, {0.5f, 0.53f}, {0.5f, 0.53f}, {640, 50})->GetTransform(),
                    hint, 26)
        ->SetColor(HINT_COLOR);
    auto* countdown = AdCanvas::Label(
        AdCanvas::Element("Countdown", frame, {0.5f, 0.42f}, {0.5f, 0.42f}, {300, 90})->GetTransform(), "",
        64);
    // Written here so that Prepare's pass over the texts covers the first number too.
    countdown->SetText(std::to_string(ShownSeconds(seconds)));
    placeholder->_countdown = countdown->AsRef<engine::Text>();

    auto* close = AdCanvas::Element("Close", frame, {1, 1}, {1, 1}, {170, 76});
    // The offset is to the button's centre from the top right corner: at 170 x 76 it leaves 20
    // units on the right (105 - 85) and 40 above (78 - 38).
    close->SetAnchoredPosition({-105, -78});
    close->GetGameObject().AddComponent<engine::Image>()->SetColor(CLOSE_COLOR);
    // Close ends the ad by the same route as the countdown running out, so the owner sees no
    // difference.
    close->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(
        [self = placeholder->AsRef<AdPlaceholder>()] {
            if (AdPlaceholder* p = self.Get()) p->Finish();
        });
    AdCanvas::Label(close->GetTransform(), "Close", 32)->SetColor(CLOSE_TEXT_COLOR);
    placeholder->_close = close->GetGameObject().AsRef();

    clickArea->onClick.AddListener([self = placeholder->AsRef<AdPlaceholder>()] {
        AdPlaceholder* p = self.Get();
        // A tap does not end the ad, and it is ignored while no onClicked is set.
        if (p && p->onClicked) p->onClicked();
    });
    return placeholder;
}

AdPlaceholder* AdPlaceholder::Open(const std::string& title, const std::string& hint, float seconds,
                                   std::function<bool()> isPaused) {
    AdPlaceholder* placeholder = Build(title, hint, seconds, true);
    placeholder->_isPaused = std::move(isPaused);
    // Build leaves Close visible; this hides it before the first Update unless the ad lasts a
    // second or less.
    placeholder->ShowRemaining();
    return placeholder;
}

void AdPlaceholder::Prepare(const std::string& title, const std::string& hint, float seconds) {
    // Built inactive and destroyed before returning, so it never appears on screen or counts down.
    AdPlaceholder* placeholder = Build(title, hint, seconds, false);
    engine::GameObject& root = placeholder->GetGameObject();
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        text->Prepare();
    // The countdown's later numbers, each shown for a second.
    const int first = ShownSeconds(seconds);
    // For a 15-second ad Build has covered 15 and this loop does 14 down to 5; for a 5-second ad
    // it does 4 down to 1.
    if (engine::Text* countdown = placeholder->_countdown.Get())
        for (int shown = first - 1; shown >= std::max(1, first - MAX_COUNTED); --shown) {
            countdown->SetText(std::to_string(shown));
            countdown->Prepare();
        }
    engine::DestroyImmediate(&root);
}

int AdPlaceholder::ShownSeconds(float remaining) {
    // Rounded up, so 4.2 seconds left reads 5, and 1 stays up until the time is gone.
    return static_cast<int>(std::ceil(remaining));
}

void AdPlaceholder::Update() {
    // A paused frame takes nothing off the remaining time, so the countdown resumes where it
    // stopped.
    if (_finished || (_isPaused && _isPaused())) return;
    _remaining -= engine::Time::UnscaledDeltaTime();
    // A hair of slack, so 60 steps of 1/60 s end a one-second ad on its 60th frame.
    if (_remaining <= 1e-4f) {
        _remaining = 0;
        Finish();
        return;
    }
    ShowRemaining();
}

void AdPlaceholder::ShowRemaining() {
    if (engine::Text* text = _countdown.Get()) text->SetText(std::to_string(ShownSeconds(_remaining)));
    // On a 5-second ad Close appears once 4 seconds have been counted.
    if (engine::GameObject* close = _close.Get()) close->SetActive(_remaining <= CLOSE_SHOWN_FOR);
}

void AdPlaceholder::Finish() {
    // Close and the countdown can both get here; only the first call may report the end.
    if (_finished) return;
    _finished = true;
    // Moved to a local and called last, so the handler runs after destruction has been requested
    // and no member is touched once it returns.
    std::function<void()> finished = std::move(onFinished);
    engine::Destroy(&GetGameObject());
    if (finished) finished();
}

void AdPlaceholder::Dismiss() {
    // Marks the ad as over without reporting it: a later Close press or Update does nothing, and
    // the cleared callbacks cannot reach an owner that is itself being destroyed.
    _finished = true;
    onFinished = nullptr;
    onClicked = nullptr;
    engine::Destroy(&GetGameObject());
}

} // namespace platform
