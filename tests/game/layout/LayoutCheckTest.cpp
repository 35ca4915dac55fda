// The whole game as a player meets it, screen by screen and popup by popup, in both languages and on a
// tall phone, a taller one and a tablet, checked against the rules every layout keeps:
//   - a visible text lies inside its box and inside the screen, and a caption on a control is one line;
//   - a button the player can press does something when pressed;
//   - a control is wholly on screen or wholly off it, cut by its list only where the list can scroll,
//     and no other control covers it (under an open popup only the popup's controls count);
//   - a list's viewport lies on its panel's drawn part, so scrolled content never paints past its edge;
//   - no drawn part of the doll lies under a control, the tab row or the thumbnail list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/UISystem.h"
#include "game/coordinator/UIManager.h"
#include "game/core/ModelController.h"
#include "game/dressup/Gameplay.h"
#include "game/home/DragAndDrop.h"
#include "game/layout/GameScene.h"
#include "game/persistence/GameConst.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace {

using engine::Rect;
using engine::Vector2;

// A pixel of slack for rounding at the edges of boxes.
constexpr float SLACK = 1;
// Doll pixels at least this opaque count as drawn.
constexpr int DOLL_ALPHA = 40;
// Step of the grid of points sampled under a control, in screen pixels.
constexpr float DOLL_SAMPLE_STEP = 3;

struct ScreenSize {
    int width;
    int height;
};

struct Case {
    const char* language;
    ScreenSize size;
};

// Rounds to whole pixels for the messages only, so a box reported as touching an edge may differ
// from it by a fraction.
std::string Name(const Rect& r) {
    std::ostringstream out;
    out << "[" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width) << ", "
        << std::lround(r.height) << "]";
    return out.str();
}

float Right(const Rect& r) {
    return r.x + r.width;
}
// Screen y grows downwards, so the bottom is the larger y.
float Bottom(const Rect& r) {
    return r.y + r.height;
}

// Boxes that only touch have no common part: 0 to 100 and 100 to 150 leave a width of 0 and give
// nullopt. A result therefore has a width and height above zero.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    float right = std::min(Right(a), Right(b)), bottom = std::min(Bottom(a), Bottom(b));
    if (right - left <= 0 || bottom - top <= 0) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && Right(inner) <= Right(outer) + SLACK &&
           Bottom(inner) <= Bottom(outer) + SLACK;
}

// The game built and run headless as the program runs it, on a data directory of its own.
class Game {
public:
    // The order matters: the data directory and preferences come first, then the caller's
    // preparation, then the scene, so that whatever reads settings while it is being built finds
    // the prepared ones.
    Game(const Case& c, const std::function<void()>& prepare) : _size(c.size) {
        // mkdtemp replaces the X's in the buffer it is given, hence the writable string. Each Game
        // gets a fresh directory, so no saved state passes from one case to the next.
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-layout-XXXXXX").string();
        _dir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(_dir);
        platform::Prefs::Open(_dir / "prefs.db");
        platform::Device::SetHeadless(true);
        platform::SimSettings::Set("language", c.language);
        // An advertisement between tabs would cover the screens under check.
        platform::SimSettings::Set("ads.interstitial", "nofill");
        engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS);
        _device = engine::RenderDevice::CreateHeadless(c.size.width, c.size.height);
        engine::RenderPipeline::SetOnDemand(true);
        // The scale is the screen's height over the canvas's reference height, so a screen twice
        // as high as the reference gives 2. It is set before the picture cache is cleared and the
        // scene is built.
        engine::Pictures::SetScreenScale(static_cast<float>(c.size.height) /
                                         engine::CanvasScaler::DEFAULT_REFERENCE.y);
        // The preferences are open and the scene does not exist yet: the one moment when a caller
        // can set the player's saved state for the whole run.
        prepare();

        // This state lives outside the scene and would outlast it. Cases can run one after another
        // in the same process, so a held pointer, an overlay or a picture made at another screen
        // scale must not reach the next one.
        engine::Input::Reset();
        engine::Physics2D::Reset();
        engine::EventSystem::Reset();
        engine::RenderPipeline::ClearOverlays();
        engine::Pictures::ClearCache();
        _scene = std::make_unique<engine::Scene>();
        // Every frame is a sixtieth of a second of game time however long it really takes, so
        // waits counted in frames give the same result on a slow machine.
        _scene->Loop().SetClock(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
        // Moves the device's clock along with the frames, so timers that read it advance during a
        // wait too. Unscaled time keeps it going when the game's time scale changes.
        _scene->Loop().AddHook(engine::FramePhase::Input,
                               [] { platform::Device::AdvanceClock(engine::Time::UnscaledDeltaTime()); });
        engine::UISystem::Install(_scene->Loop());
        engine::RenderPipeline::Install(_scene->Loop());
        BuildGameScene();
    }

    // The UI system needs the loop to uninstall itself, so it goes before the scene. The scene
    // goes before the preferences and the device, which its objects may still use while they are
    // destroyed.
    ~Game() {
        engine::UISystem::Uninstall(_scene->Loop());
        _scene.reset();
        platform::Prefs::Close();
        _device.reset();
        // The overload with an error code reports a failed removal instead of throwing, which
        // would end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _scene->Loop().RunFrame();
    }
    // Seconds become the nearest number of frames: 2.75 gives 165.
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // Waits until the object is active, at most the given time; true when it is.
    bool WaitFor(const char* name, float seconds) {
        // Looks before each frame, so an object that is already there costs no time; a limit of 40
        // seconds runs at most 2400 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (_scene->Find(name)) return true;
            Frames(1);
        }
        // One more look, for an object that appeared in the last frame.
        return _scene->Find(name) != nullptr;
    }

    // A tap at the centre of the first active object of that name, scrolled into view as scripts do.
    void Tap(const char* name) {
        engine::GameObject* object = _scene->Find(name);
        // A failed assertion only leaves Tap; the step that called it goes on. The test asks
        // HasFatalFailure once the step has ended.
        ASSERT_NE(nullptr, object) << name;
        // The frame after scrolling lets the layout follow before the rectangle is read; otherwise
        // the tap could land where the object used to be.
        engine::UIQuery::ScrollIntoView(*object);
        Frames(1);
        std::optional<Rect> rect = engine::UIQuery::ScreenRectOf(*object);
        ASSERT_TRUE(rect) << name;
        Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        // Press and release go into separate frames, so that the control sees a pointer held down
        // and then let go. The last frame handles the release, and whatever it starts needs a Wait
        // from the caller.
        engine::Input::Push(engine::InputEvent::PointerDown(centre));
        Frames(1);
        engine::Input::Push(engine::InputEvent::PointerUp(centre));
        Frames(1);
    }

    engine::Scene& Scene() { return *_scene; }
    ScreenSize Size() const { return _size; }

private:
    ScreenSize _size;
    std::filesystem::path _dir;
    std::unique_ptr<engine::RenderDevice> _device;
    std::unique_ptr<engine::Scene> _scene;
};

// What the rules look at on the current frame: the UI elements in draw order, with the part of each that
// its lists let through.
class Frame {
public:
    // Takes a snapshot: rectangles and visibility are those of the moment of construction, so a
    // step that changes the screen must run a frame and make a new Frame.
    Frame(engine::Scene& scene, ScreenSize size)
        : _scene(scene), _screen{0, 0, float(size.width), float(size.height)} {
        engine::UIQuery::VisitElements([this](const engine::UIElementInfo& info) {
            // The size before the push is the position the element is about to take. A higher
            // position means drawn later, that is, on top.
            _index[info.object] = _elements.size();
            _elements.push_back(info);
        });
        // What lies under a screen-wide picture that takes presses (a dialog's mask, the loading and
        // tap-to-play screens) cannot be reached, and only what is drawn over it is checked.
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            // Later matches overwrite earlier ones, so the topmost cover wins. Only the raycast
            // flag and the size count, not the picture's opacity: a transparent mask covers too.
            auto* image = _elements[i].object->GetComponent<engine::Image>();
            if (_elements[i].visible && image && image->RaycastTarget() &&
                Inside(_screen, _elements[i].screenRect))
                _cover = i;
        }
    }

    // Collects faults instead of stopping at the first, so one run lists everything wrong with a
    // screen. An empty list means that the rules hold.
    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        CheckTexts(faults);
        CheckControls(faults);
        CheckViewports(faults);
        CheckDoll(faults);
        return faults;
    }

private:
    // The screen rectangle of a list's viewport.
    std::optional<Rect> ViewportRect(const engine::ScrollRect& scroll) const {
        engine::RectTransform* viewport = scroll.Viewport();
        return viewport ? engine::UIQuery::ScreenRectOf(viewport->GetGameObject()) : std::nullopt;
    }

    // What the lists around an element let through, or nullopt when they hide it all.
    std::optional<Rect> Clip(const engine::UIElementInfo& info) const {
        // Works from the innermost list outwards, each viewport cutting what the last one left. An
        // element from x 0 to 300 in a viewport from 50 to 200 keeps 50 to 200, and an outer list
        // can narrow that further.
        Rect clip = info.screenRect;
        for (engine::ScrollRect* scroll = info.scrollRect; scroll;) {
            std::optional<Rect> viewport = ViewportRect(*scroll);
            // A list without a viewport ends the walk, and the part kept so far is the answer.
            if (!viewport) break;
            std::optional<Rect> kept = Intersect(clip, *viewport);
            if (!kept) return std::nullopt;
            clip = *kept;
            // The list is itself an element, and its record names the list around it. One that was
            // not visited has no record, which ends the walk.
            auto outer = _index.find(&scroll->GetGameObject());
            scroll = outer == _index.end() ? nullptr : _elements[outer->second].scrollRect;
        }
        return clip;
    }

    // Starts at the object itself and climbs to the root. Only buttons count here, so a text
    // inside a slider may take several lines.
    bool OnControl(const engine::GameObject& object) const {
        for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
            if (t->GetGameObject().GetComponent<engine::Button>()) return true;
        return false;
    }

    // The nearest object above this one that draws a picture: the panel or button a text sits on.
    static const engine::GameObject* PictureAbove(const engine::GameObject& object) {
        // Starts at the parent, so an object's own picture is not taken for its panel. An image
        // without a sprite is passed over.
        for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
            auto* image = t->GetGameObject().GetComponent<engine::Image>();
            if (image && image->GetSprite()) return &t->GetGameObject();
        }
        return nullptr;
    }

    void CheckTexts(std::vector<std::string>& faults) const {
        for (const engine::UIElementInfo& info : _elements) {
            auto* text = info.object->GetComponent<engine::Text>();
            // Hidden, disabled, empty and fully transparent texts paint nothing, so their boxes
            // may be anywhere.
            if (!info.visible || !text || !text->Enabled() || text->GetText().empty() ||
                text->GetColor().a <= 0)
                continue;
            std::optional<Rect> shown = Clip(info);
            if (!shown || !Intersect(*shown, _screen)) continue; // scrolled away or slid off the screen
            const std::string what = "text " + info.object->Path() + " \"" + text->GetText() + "\"";
            // The text is laid out in its whole box, not in the part its lists let through:
            // scrolling hides lines but does not change where they break.
            engine::Text::Drawn drawn = text->DrawnIn(info.screenRect);
            // A box wholly off the screen was passed over above, so this finds only those that
            // cross its edge: 100 wide at x -20 is a fault, at x -200 it is not.
            if (!Inside(*shown, _screen))
                faults.push_back(what + ": its box " + Name(*shown) + " leaves the screen");
            // Compared with the unclipped box, so a text half scrolled out of its list is not
            // blamed for the part that is hidden.
            if (!Inside(drawn.rect, info.screenRect))
                faults.push_back(what + ": drawn at " + Name(drawn.rect) + ", outside its box " +
                                 Name(info.screenRect));
            // A text can overflow its box and the screen together. Only the part inside the
            // clipped box counts here; the overflow has been reported just above.
            if (auto drawnShown = Intersect(drawn.rect, *shown); drawnShown && !Inside(*drawnShown, _screen))
                faults.push_back(what + ": drawn at " + Name(drawn.rect) + ", off the screen");
            // Only crossing the panel's edge is a fault. A text that stands wholly apart from the
            // picture above it in the tree, such as a label below an icon, passes.
            if (const engine::GameObject* panel = PictureAbove(*info.object)) {
                std::optional<Rect> panelRect = engine::UIQuery::ScreenRectOf(*panel);
                if (panelRect && Intersect(*shown, *panelRect) && !Inside(*shown, *panelRect))
                    faults.push_back(what + ": its box " + Name(*shown) + " straddles the edge of " +
                                     panel->Path() + " " + Name(*panelRect));
            }
            if (drawn.lines > 1 && OnControl(*info.object))
                faults.push_back(what + ": a caption on a control, drawn on " + std::to_string(drawn.lines) +
                                 " lines");
        }
    }

    struct Control {
        // Points into _elements, which does not change once the Frame is built; a Control must not
        // outlive its Frame.
        const engine::UIElementInfo* info;
        Rect hit; // the part its lists let through
    };

    // The controls that take presses now: every one, or only an open popup's, the topmost.
    std::vector<Control> Controls() const {
        std::vector<Control> controls;
        // Elements are in draw order, so what lies on top of the cover starts right after it: with
        // the cover at position 40 the search starts at 41, without one at 0.
        for (std::size_t i = _cover ? *_cover + 1 : 0; i < _elements.size(); ++i) {
            const engine::UIElementInfo& info = _elements[i];
            auto* button = info.object->GetComponent<engine::Button>();
            auto* slider = info.object->GetComponent<engine::Slider>();
            // Asks whether the component is enabled, not whether it can be pressed: a button that
            // is switched off for now still takes up its place and must not be covered.
            if (!info.visible || !((button && button->Enabled()) || (slider && slider->Enabled()))) continue;
            // A control scrolled wholly out of its list has no part left to press and drops out of
            // the rules that follow.
            if (std::optional<Rect> hit = Clip(info)) controls.push_back({&info, *hit});
        }
        return controls;
    }

    void CheckControls(std::vector<std::string>& faults) const {
        std::vector<Control> controls = Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const std::string what = "control " + c.info->object->Path();
            // A control with no part on the screen passes, as panels slid out of view do; only one
            // cut by the edge is reported.
            if (Intersect(c.hit, _screen) && !Inside(c.hit, _screen))
                faults.push_back(what + ": partly off the screen at " + Name(c.hit));
            if (c.info->scrollRect) CheckCut(c, what, faults);
            // Both events must be without listeners, since a button may act on the press or on the
            // click. Buttons off the screen or not interactable are left alone.
            if (auto* button = c.info->object->GetComponent<engine::Button>();
                button && button->IsInteractable() && button->onClick.ListenerCount() == 0 &&
                button->onPressed.ListenerCount() == 0 && Intersect(c.hit, _screen))
                faults.push_back(what + ": a button the player can press that does nothing");
            // The list keeps draw order, so the second control of each pair is the one on top, and
            // each pair is looked at once.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Control& above = controls[j];
                const engine::Transform& a = c.info->object->GetTransform();
                const engine::Transform& b = above.info->object->GetTransform();
                // A control inside another one is part of it, like a claim button on a tile, and
                // is meant to lie over it.
                if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
                std::optional<Rect> overlap = Intersect(c.hit, above.hit);
                // Neighbours may share a strip up to a pixel wide, which rounding alone can cause.
                if (overlap && overlap->width > SLACK && overlap->height > SLACK)
                    faults.push_back(what + ": covered by " + above.info->object->Path() + " over " +
                                     Name(*overlap));
            }
        }
    }

    // A list may cut a control only on a side where its content goes on past the viewport, and never the
    // selected one.
    void CheckCut(const Control& c, const std::string& what, std::vector<std::string>& faults) const {
        // Works with the control's full rectangle: the hit part is already clipped to the viewport
        // and could not show a cut.
        std::optional<Rect> viewport = ViewportRect(*c.info->scrollRect);
        engine::RectTransform* contentRect = c.info->scrollRect->Content();
        std::optional<Rect> content =
            contentRect ? engine::UIQuery::ScreenRectOf(contentRect->GetGameObject()) : std::nullopt;
        // Without a viewport or content there is no telling whether the list could scroll further,
        // so nothing is reported.
        if (!viewport || !content) return;
        const Rect& r = c.info->screenRect;
        // For the left side, take a viewport starting at 100 and a control at 80. With the content
        // starting at 100 as well, no scrolling can bring the rest into view, which is a fault;
        // with the content starting at 40 the player can scroll to it. The other three sides work
        // alike.
        bool cut = (r.x < viewport->x - SLACK && content->x >= viewport->x - SLACK) ||
                   (Right(r) > Right(*viewport) + SLACK && Right(*content) <= Right(*viewport) + SLACK) ||
                   (r.y < viewport->y - SLACK && content->y >= viewport->y - SLACK) ||
                   (Bottom(r) > Bottom(*viewport) + SLACK && Bottom(*content) <= Bottom(*viewport) + SLACK);
        if (cut)
            faults.push_back(what + " at " + Name(r) + ": cut by the end of its list " + Name(*viewport));
        // Grown to show it is the selected one, it is shown whole.
        if (c.info->object->GetTransform().LocalScale().x > 1 && !Inside(r, *viewport))
            faults.push_back(what + " at " + Name(r) + ": selected, but cut by its list " + Name(*viewport));
    }

    // Alpha of an image's picture under a screen point, as drawn stretched over its rectangle.
    static int PictureAlpha(const engine::Image& image, const Rect& rect, Vector2 point) {
        const engine::SpritePtr& sprite = image.GetSprite();
        // An image without a sprite counts as a solid rectangle.
        if (!sprite) return 255;
        Vector2 size = sprite->WorldSize();
        // Turns the point into fractions of the rectangle from its top left. The sprite measures
        // upwards from its pivot, hence 1 - v: with a centred pivot and a size of 2 by 4, the top
        // left corner becomes (-1, 2).
        float u = (point.x - rect.x) / rect.width, v = (point.y - rect.y) / rect.height;
        return sprite->AlphaAt({(u - sprite->Pivot().x) * size.x, (1 - v - sprite->Pivot().y) * size.y});
    }

    void CheckViewports(std::vector<std::string>& faults) const {
        for (const engine::UIElementInfo& info : _elements) {
            auto* scroll = info.object->GetComponent<engine::ScrollRect>();
            if (!info.visible || !scroll || !scroll->Viewport()) continue;
            // The panel is the nearest picture at or above the viewport.
            const engine::GameObject* panel = nullptr;
            // Starts at the viewport itself, which may carry the panel's picture, and stops at the
            // first image that has a sprite.
            for (const engine::Transform* t = &scroll->Viewport()->GetTransform(); t && !panel;
                 t = t->Parent()) {
                auto* image = t->GetGameObject().GetComponent<engine::Image>();
                if (image && image->GetSprite()) panel = &t->GetGameObject();
            }
            std::optional<Rect> viewport = ViewportRect(*scroll);
            // A list with no picture behind it has no drawn edge to run past.
            if (!panel || !viewport) continue;
            auto* image = panel->GetComponent<engine::Image>();
            std::optional<Rect> panelRect = engine::UIQuery::ScreenRectOf(*panel);
            if (!panelRect) continue;
            // Moves the samples in from the exact corners, where rounding could put them outside
            // the picture. Corners are enough to catch a rounded panel, which is transparent there
            // first: a viewport starting at 100 is sampled at 101.5.
            const float inset = 1.5f;
            for (Vector2 corner : {Vector2{viewport->x + inset, viewport->y + inset},
                                   Vector2{Right(*viewport) - inset, viewport->y + inset},
                                   Vector2{viewport->x + inset, Bottom(*viewport) - inset},
                                   Vector2{Right(*viewport) - inset, Bottom(*viewport) - inset}}) {
                // Less than about half opaque counts as outside the panel, so a soft edge is
                // tolerated up to that point.
                if (PictureAlpha(*image, *panelRect, corner) < 128) {
                    faults.push_back("list " + info.object->Path() + ": its viewport " + Name(*viewport) +
                                     " reaches past the drawn part of its panel " + panel->Path());
                    // One bad corner is enough; the same list is not reported up to four times.
                    break;
                }
            }
        }
    }

    void CheckDoll(std::vector<std::string>& faults) const {
        auto* doll = _scene.FindObjectOfType<Vestiary::ModelController>();
        engine::Camera* camera = engine::Camera::Main();
        // Under a dialog's mask or the title screens the doll is hidden on purpose.
        if (!doll || !camera || !doll->GetGameObject().ActiveInHierarchy() || _cover) return;
        // Only pieces that draw something are kept, since every one of them is asked about every
        // sampled point.
        std::vector<const engine::SpriteRenderer*> pieces;
        for (auto* renderer : doll->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>())
            if (renderer->Enabled() && renderer->GetSprite()) pieces.push_back(renderer);

        // Whatever takes presses over the doll: the controls and the lists with their panels.
        std::vector<Control> covers = Controls();
        // Lists are added as whole areas, gaps between their items included: a drag that starts in
        // a gap still belongs to the list, so the doll must not show there either.
        for (const engine::UIElementInfo& info : _elements)
            if (info.visible && info.object->GetComponent<engine::ScrollRect>())
                if (std::optional<Rect> shown = Intersect(info.screenRect, _screen))
                    covers.push_back({&info, *shown});
        for (const Control& cover : covers) {
            // Sampling is limited to the screen, so a panel slid out of view has no area left and
            // cannot hide the doll.
            std::optional<Rect> area = Intersect(cover.hit, _screen);
            if (!area) continue;
            std::optional<Vector2> found;
            // Samples pixel centres: an area of 30 by 12 gives 10 columns and 4 rows. The first
            // hit ends both loops, so each cover is reported once. Anything drawn narrower than
            // the step can slip between the points.
            for (float y = area->y + 0.5f; y < Bottom(*area) && !found; y += DOLL_SAMPLE_STEP)
                for (float x = area->x + 0.5f; x < Right(*area) && !found; x += DOLL_SAMPLE_STEP) {
                    // The screen point becomes a world point, and each piece turns it into its own
                    // sprite's space, so moved or scaled pieces are still read at the right pixel.
                    engine::Vector3 world = camera->ScreenToWorldPoint({x, y, 0});
                    for (const engine::SpriteRenderer* piece : pieces)
                        if (piece->GetSprite()->AlphaAt(piece->WorldToSpriteLocal(world)) >= DOLL_ALPHA) {
                            found = Vector2{x, y};
                            break;
                        }
                }
            if (found)
                faults.push_back("doll: drawn under " + cover.info->object->Path() + " at (" +
                                 std::to_string(std::lround(found->x)) + ", " +
                                 std::to_string(std::lround(found->y)) + ")");
        }
    }

    engine::Scene& _scene;
    Rect _screen;
    std::vector<engine::UIElementInfo> _elements;
    std::unordered_map<const engine::GameObject*, std::size_t> _index;
    // Empty when nothing blocks the whole screen. It decides where the search for controls starts
    // and whether the doll is checked at all.
    std::optional<std::size_t> _cover; // the last screen-wide picture that takes presses
};

// Each screen and popup, reached from the one before as a player would.
struct Step {
    const char* name;
    // Returns nothing, so that steps can use fatal assertions, which only work in functions
    // returning void.
    std::function<void(Game&)> reach;
    // What this screen must show beyond the rules every screen keeps; answers the faults found.
    std::function<std::vector<std::string>(Game&)> expect = [](Game&) { return std::vector<std::string>{}; };
};

// Finds active objects only, so false means absent or hidden; a name may be a path, which tells
// apart objects of the same name under different parents.
bool Shown(Game& g, const char* name) {
    return g.Scene().Find(name) != nullptr;
}

UIManager& Ui() {
    return *UIManager::Instance();
}

const std::vector<Step>& Steps() {
    // The order is part of the test: each step starts from the screen the previous one left, so
    // one added, moved or removed must leave the next a screen it can start from. The list is
    // built once and shared by all cases, so steps keep no state of their own and work through the
    // Game they are given.
    static const std::vector<Step> steps = {
        {"loading", [](Game& g) { g.Wait(1); }},
        {"tap to play", [](Game& g) { g.Wait(10); }},
        {"home, saved dolls, the first step of the tutorial",
         [](Game& g) {
             g.Tap("OnClickTapToPlay");
             g.Wait(2);
         },
         [](Game& g) {
             return Shown(g, "Tus1/_partical") && Shown(g, "_maskTus1")
                        ? std::vector<std::string>{}
                        : std::vector<std::string>{"the first step's hand and mask are not shown"};
         }},
        {"home, stickers",
         [](Game& g) {
             g.Tap("HomeTab2");
             g.Wait(1);
         }},
        // The widest letters, as many as the chat box takes.
        {"home, a full chat box",
         [](Game& g) {
             g.Tap("HomeTab3");
             g.Wait(1);
             g.Tap("Picture0");
             g.Wait(0.5f);
         },
         [](Game& g) {
             engine::GameObject* placed = g.Scene().Find("Placed0");
             DragAndDrop* box = placed ? placed->GetComponent<DragAndDrop>() : nullptr;
             engine::InputField* field = box ? box->_inputField.Get() : nullptr;
             // Reports a missing chat box as a fault rather than crashing, and the walk goes on.
             if (!field) return std::vector<std::string>{"no chat box was placed"};
             field->SetText(std::string(200, 'W'));
             g.Frames(1);
             // The rules are run here as well, because the test's own pass looked at the box
             // before these texts were typed.
             std::vector<std::string> faults = Frame(g.Scene(), g.Size()).Faults();
             // This text has spaces to break at, while the row of W's has none, so both ways of
             // wrapping are tried.
             field->SetText("ЖЖЖЖ ЩЩЩЩЩ ШШШШ ЖЖЖЖЖ ЩЩЩЩ ШШШШШ ЖЖЖЖ ЩЩЩЩЩ ШШШШ ЖЖЖЖЖ ЩЩЩ");
             g.Frames(1);
             for (std::string& fault : Frame(g.Scene(), g.Size()).Faults())
                 faults.push_back(std::move(fault));
             return faults;
         }},
        {"home, the delete bar under a held object",
         [](Game& g) {
             engine::GameObject* placed = g.Scene().Find("Placed0");
             ASSERT_NE(placed, nullptr);
             // The grip is 75 pixels above the object's centre on a screen 1280 high and grows
             // with the height: 120 pixels at 2048. A fixed distance could miss the picture on
             // another screen.
             const engine::Vector3 at =
                 engine::Camera::Main()->WorldToScreenPoint(placed->GetTransform().Position());
             // Held by its picture's top edge, above the text.
             engine::Input::Push(
                 engine::InputEvent::PointerDown({at.x, at.y - 75.f * g.Size().height / 1280}));
             // The pointer stays down when this step ends, so the common rules see the screen with
             // the object still held.
             g.Frames(1);
         },
         [](Game& g) {
             std::vector<std::string> faults;
             if (!Shown(g, "_panelDelete")) faults.push_back("the delete bar is not shown");
             engine::Input::Push(
                 engine::InputEvent::PointerUp({g.Size().width / 2.f, g.Size().height / 2.f}));
             // The release comes in the check, after the common rules have run, and must happen:
             // the next steps tap and need a free pointer.
             g.Frames(1);
             if (Shown(g, "_panelDelete")) faults.push_back("the delete bar stays after the release");
             return faults;
         }},
        {"home, the photo's toast",
         [](Game& g) {
             // A refused save: nothing reaches a gallery, and the longer of the two toasts shows.
             platform::SimSettings::Set("gallery", "denied");
             g.Tap("_btnCapture");
             g.Wait(2.75f); // the toast is up and the panels are back in place
         },
         [](Game& g) {
             return Shown(g, "_btnCapture") ? std::vector<std::string>{}
                                            : std::vector<std::string>{"the panels are not back"};
         }},
        {"shop, premium tab",
         [](Game& g) {
             g.Wait(1); // the photo's toast is gone
             g.Tap("OnClickButtonShop");
             g.Wait(1);
         },
         [](Game& g) {
             std::vector<std::string> faults;
             // Both halves are needed: the tab's own offers must show and the other tab's must be
             // gone, as the two sets belong to the same panel.
             if (!Shown(g, "ShopAPI/Panel/OnclickPremium1"))
                 faults.push_back("the premium offers are not shown");
             if (Shown(g, "ShopAPI/Panel/OnClickSpecial1"))
                 faults.push_back("a special offer shows on the premium tab");
             return faults;
         }},
        {"shop, special tab",
         [](Game& g) {
             g.Tap("OnclickSpecial");
             g.Wait(0.5f);
         },
         [](Game& g) {
             std::vector<std::string> faults;
             if (!Shown(g, "ShopAPI/Panel/OnClickSpecial2"))
                 faults.push_back("the special offers are not shown");
             if (Shown(g, "ShopAPI/Panel/OnclickPremium2"))
                 faults.push_back("a premium offer shows on the special tab");
             return faults;
         }},
        {"reward popup",
         [](Game& g) {
             g.Tap("OnClickBack");
             g.Wait(1);
             g.Tap("_btnMagic");
             g.Wait(1);
         },
         [](Game& g) {
             // Counts the content's children, so items scrolled out of the viewport count too.
             const int tiles =
                 g.Scene().Find("RewardAds/Panel/_scrollRect/Content")->GetTransform().ChildCount();
             return tiles == 6 ? std::vector<std::string>{}
                               : std::vector<std::string>{"the reward popup shows " + std::to_string(tiles) +
                                                          " items"};
         }},
        {"home, clear-all warning",
         [](Game& g) {
             g.Tap("OnClickBtnBack");
             g.Wait(1);
             g.Tap("OnClickButtonDelete");
             g.Wait(1);
         }},
        {"dress-up, hair tab with its palette",
         [](Game& g) {
             // The warning is cancelled before anything else, since a dialog left open would lie
             // over the tab and the tile tapped next.
             g.Tap("OnclickCancel");
             g.Wait(1);
             g.Tap("HomeTab0");
             g.Wait(1);
             g.Tap("DollTile0");
             g.Wait(2);
         },
         [](Game& g) {
             std::vector<std::string> faults;
             if (Shown(g, "Tus1")) faults.push_back("the first step stays up after the doll was started");
             if (!Shown(g, "_tutorial/OnClickTutorial2"))
                 faults.push_back("the tutorial's save button is missing");
             return faults;
         }},
        {"dress-up, shoes worn",
         [](Game& g) {
             g.Tap("Tab13");
             g.Wait(0.5f);
             g.Tap("Item1");
             g.Wait(1);
         }},
        {"dress-up, an advertised dress shown before its video",
         [](Game& g) {
             g.Tap("Tab6");
             g.Wait(0.5f);
             g.Tap("Item3");
             g.Wait(1);
         },
         [](Game& g) {
             return Shown(g, "PreviewItemAds/Panel/Frame/_spritePreview")
                        ? std::vector<std::string>{}
                        : std::vector<std::string>{"the preview shows no item"};
         }},
        {"dress-up, the gift at rest and ready",
         [](Game& g) {
             g.Tap("OnClickClaim");
             g.Wait(2.5f); // the video plays and closes
             g.Tap("Tab0");
             g.Wait(0.5f);
             // The gift comes in its own time, so the step waits for it up to a limit and stops
             // the walk if it never shows.
             ASSERT_TRUE(g.WaitFor("btnGift", 40));
             // Setting the cooldown to zero saves waiting it out; the frames after it let the game
             // act on the new value.
             Vestiary::Gameplay::Instance()->TimeCoolDown = 0;
             g.Frames(2);
         }},
        {"dress-up, a hair colour picked",
         [](Game& g) {
             g.Tap("Swatch3");
             g.Wait(0.5f);
         },
         [](Game& g) {
             std::vector<std::string> faults;
             // Checks a swatch that was not picked as well, so a mark shown on every swatch would
             // not pass.
             if (!Shown(g, "Swatch3/_selected")) faults.push_back("the picked swatch shows no mark");
             if (Shown(g, "Swatch0/_selected")) faults.push_back("a swatch not picked shows the mark");
             return faults;
         }},
        {"dress-up, panels slid out",
         [](Game& g) {
             g.Tap("OnClickMove");
             g.Wait(1);
         }},
        {"colour dialog over back hair",
         [](Game& g) {
             // The same control that slid the panels out brings them back; without this tap the
             // tab and items below would be off the screen.
             g.Tap("OnClickMove");
             g.Wait(1);
             g.Tap("Tab1");
             g.Wait(0.5f);
             g.Tap("Item1");
             g.Wait(1);
             // The dialog previews the back hair worn, so the walk stops here if the tap did not
             // put one on.
             ASSERT_TRUE(Shown(g, "Slot_HAIR_BACK/ItemModel"));
             g.Tap("Swatch11");
             g.Wait(1);
         },
         [](Game& g) {
             // The hair's drawn part fills the preview, not the doll-sized canvas it is drawn on.
             engine::GameObject* preview = g.Scene().Find("DashboardColor/Panel/_imgPreview");
             auto* image = preview ? preview->GetComponent<engine::Image>() : nullptr;
             if (!image || !image->GetSprite()) return std::vector<std::string>{"the dialog shows no hair"};
             Rect box = preview->GetComponent<engine::RectTransform>()->LocalRect();
             // The whole picture and its visible part differ when a sprite has transparent
             // margins, and that difference is what the check measures.
             Rect whole = image->GetSprite()->PixelRect(), drawn = image->GetSprite()->VisibleRect();
             // The picture is scaled to fit the box with its proportions kept, and the fuller
             // direction counts. A 400 by 800 picture in a 200 by 200 box scales by 0.25: a
             // visible part of 300 by 760 fills 0.95 of the height and passes, one of 300 by 200
             // fills 0.375 and is reported as 38%.
             float fit = std::min(box.width / whole.width, box.height / whole.height);
             float filled = std::max(drawn.width * fit / box.width, drawn.height * fit / box.height);
             if (filled < 0.9f)
                 return std::vector<std::string>{"the hair fills " +
                                                 std::to_string(std::lround(filled * 100)) +
                                                 "% of the dialog's preview"};
             return std::vector<std::string>{};
         }},
        {"online reward popup",
         [](Game& g) {
             g.Tap("OnclickBtnNo");
             g.Wait(1);
             g.Tap("OnClickButtonRewardOnline");
             g.Wait(1);
         }},
        {"daily reward popup, day 1 claimed",
         [](Game& g) {
             g.Tap("Disable");
             g.Wait(1);
             // Opened by a direct call, not by a tap. What it shows follows from the preferences
             // set before the game was built.
             Ui().OnclickShowDailyReward();
             g.Wait(1);
         },
         [](Game& g) {
             std::vector<std::string> faults;
             // Cell 0 is the day claimed beforehand and cell 1 the one that is due, so the three
             // checks fail if the popup is a day out either way.
             if (!Shown(g, "DailyCell0/_markClaimed"))
                 faults.push_back("the claimed day shows no claimed mark");
             if (Shown(g, "DailyCell0/OnClickClaim"))
                 faults.push_back("the claimed day still shows its claim button");
             if (!Shown(g, "DailyCell1/OnClickClaim"))
                 faults.push_back("the day to claim shows no claim button");
             return faults;
         }},
        {"no internet dialog",
         [](Game& g) {
             g.Tap("OnclickBack");
             g.Wait(1);
             // Calls the popup directly, so the step does not depend on how a lost connection is
             // noticed.
             Ui().ShowNoInternetPopup();
             g.Wait(1);
         }},
    };
    return steps;
}

class LayoutCheckTest : public ::testing::TestWithParam<Case> {
protected:
    // Keeps the game's log off the error stream during the long walk, so the faults stand out;
    // TearDown turns it on again for the tests that follow.
    void SetUp() override { engine::Debug::SetStderrEnabled(false); }
    void TearDown() override { engine::Debug::SetStderrEnabled(true); }
};

} // namespace

TEST_P(LayoutCheckTest, EveryScreenKeepsTheLayoutRules) {
    const Case& c = GetParam();
    // One game lasts through all the steps, so the state they build up carries on. The function
    // passed in runs inside the constructor, with the preferences open and no scene yet.
    Game game(c, [] {
        // The daily reward opens on its second day, the first one claimed.
        platform::Prefs::SetInt(GameConst::INDEX_DAILY_REWARD, 1);
        platform::Prefs::SetInt(GameConst::IS_CLAIM, 0);
        platform::Prefs::SetInt(GameConst::DAYS, platform::Device::Now().minute);
    });
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.name);
        step.reach(game);
        // Later steps start from the screen this one should have reached, so going on would only
        // add failures that follow from the first.
        if (HasFatalFailure()) return;
        // The common rules come before the step's own check, because some of those checks change
        // the screen: they type into the chat box or let go of the held object.
        for (const std::string& fault : Frame(game.Scene(), c.size).Faults())
            ADD_FAILURE() << fault;
        for (const std::string& fault : step.expect(game))
            ADD_FAILURE() << fault;
    }
}

// Two languages on three sizes make six runs of the whole walk, each with its own game and data
// directory.
INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, LayoutCheckTest,
                         ::testing::Values(Case{"English", {720, 1280}}, Case{"Russian", {720, 1280}},
                                           Case{"English", {1080, 2400}}, Case{"Russian", {1080, 2400}},
                                           Case{"English", {1536, 2048}}, Case{"Russian", {1536, 2048}}),
                         [](const auto& info) {
                             // Gives names such as "English_720x1280", so one language or size can
                             // be picked with a test filter.
                             return std::string(info.param.language) + "_" +
                                    std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height);
                         });
