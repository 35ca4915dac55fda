#pragma once
// Popup: the base of every modal dialog. A dimming mask behind a panel; the panel pops or zooms in and
// shrinks away, and a gate (_isAllowClick) drops open and close requests while an animation runs.
//   closed   inactive, in no particular pose
//   opening  OnShow / OnFadeIn: gate false until the panel has settled
//   open     gate true
//   closing  OnClickHide -> OnHide: gate false; at the end the popup is deactivated, gate true again
// Nothing is queued: a request that finds the gate closed is dropped. The open tweens run on unscaled
// time. The close tweens are unscaled too, but the sequence that holds them steps them on game time, so a
// close started at time scale 0 waits for time to run again.
// The coordinator activates the popup before it calls OnShow or OnFadeIn. The layout sets the first three
// fields of every popup template.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class Popup : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _rectTransform; // the popup's own full-screen rectangle
    engine::Ref<engine::Image> _mask;                  // full-screen dimming; only its alpha moves
    engine::Ref<engine::CanvasGroup> _panel;           // the dialog body; scaled and faded
    float _targetAlpha = 0.7f;                         // the mask's alpha when open

    // The closed pose: mask and panel transparent, panel scale 0, the popup at scale 1 filling its parent.
    void Reset();
    // Opens with a pop, on top of the other popups.
    virtual void OnShow();
    // Opens with a zoom-out fade, staying where it is among its siblings; callback (may be empty) runs
    // once the mask has faded in.
    virtual void OnFadeIn(std::function<void()> callback);
    // Every close button's call: closes, deactivates, then runs callback (may be empty).
    virtual void OnClickHide(std::function<void()> callback);
    // The closing animation; it does not look at the gate. At the end: gate open, popup deactivated,
    // then callBack.
    void OnHide(std::function<void()> callBack);

    bool IsAllowClick() const { return _isAllowClick; }

private:
    bool _isAllowClick = true;
};
