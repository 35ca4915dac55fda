#pragma once
// TabItem: one catalog tab of the dress-up screen (and, through its second click handler, of the home
// screen). It shows the catalog's icon and a highlight while selected, and on a click asks for an
// interstitial, reports the tab to analytics and hands the selection to Gameplay. The layout sets the
// fields; Gameplay creates the tabs once per run and reuses them on every visit.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class AttentionAnimator;
class GameObject;
class Image;
} // namespace engine

namespace Vestiary {

class CatalogSO;

class TabItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> _selected; // highlight
    engine::Ref<engine::Image> iconPewview;
    engine::Ref<engine::AttentionAnimator> _animator; // may be unset
    // Dress-up tab clicks in this run, the automatic one at each visit start included (Gameplay's
    // creation starts the count).
    static inline std::int32_t indexSelected = 0;

    const CatalogSO* Catalog() const { return _catalog; }

    // Stores the catalog, turns the highlight off, shows the catalog's picture and sets the animation.
    void InitTab(const CatalogSO* catalog);
    // The first dress tab ever initialised on this installation draws attention to itself, once.
    void SetAnimForTab();
    void OnClickTab();
    // The click of a home screen tab: an interstitial first unless it is the saved-dolls tab, then the
    // home screen's selection (handed down by the layout; unset, only the highlight changes).
    void OnClickTabItemInHome();
    void SetHomeSelection(std::function<void(TabItem&)> select) { _homeSelection = std::move(select); }
    // Counts the tab clicks in indexSelected; the fifth of a run, while "Tutorial" is 0, starts the
    // tutorial's save-button step.
    void CheckTutorial();
    void SlectedTab();
    void ClickTab();
    void SelectedTab(bool isSelected);
    void SetIconReview(engine::SpritePtr icon);
    void DisplayColorPicker(bool isDisplay);

private:
    // Asks for an interstitial before the tab opens.
    void ShowInterstitialAd();
    void SetAnimation(bool enabled);

    const CatalogSO* _catalog = nullptr;
    std::function<void(TabItem&)> _homeSelection;
};

} // namespace Vestiary
