#pragma once
// The in-game stand-in for a full-screen ad: a dark panel over everything on its own top-most canvas,
// the format's name with a line of hint, a countdown and a "Close" button that appears for the last second.
// The panel takes every press, so the game underneath gets no input while it is up. It ends itself when the
// countdown runs out, or earlier when Close is tapped, calling onFinished once and then destroying its
// object. Scripts find it as "AdPlaceholder", "AdPlaceholder/Close" and "AdPlaceholder/Countdown".
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
} // namespace engine

namespace platform {

class AdPlaceholder : public engine::Component {
public:
    // Builds the placeholder as a new root object and starts its countdown of `seconds` unscaled time,
    // which stands still while isPaused answers true.
    static AdPlaceholder* Open(const std::string& title, const std::string& hint, float seconds,
                               std::function<bool()> isPaused);
    // Makes the pictures of the texts that Open with these arguments would show, the countdown's every
    // number included, so the frame that opens the ad draws them without rendering any (a font size not
    // used before costs that frame most of its time). SDKs call it when an ad has loaded. The placeholder
    // is built out of sight for it and taken down again at once.
    static void Prepare(const std::string& title, const std::string& hint, float seconds);

    std::function<void()> onFinished;
    std::function<void()> onClicked; // a press on the ad itself, not on Close

    float Remaining() const { return _remaining; }
    // Takes the placeholder down without calling onFinished (its SDK is going away).
    void Dismiss();

protected:
    void Update() override;

private:
    // The placeholder's objects, on a new root active or not, the countdown showing `seconds`.
    static AdPlaceholder* Build(const std::string& title, const std::string& hint, float seconds,
                                bool active);
    static int ShownSeconds(float remaining);
    void Finish();
    void ShowRemaining();

    float _remaining = 0;
    bool _finished = false;
    std::function<bool()> _isPaused;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::GameObject> _close;
};

} // namespace platform
