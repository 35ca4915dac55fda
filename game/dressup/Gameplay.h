#pragma once
// Gameplay: the controller of the dress-up screen (a scene singleton). It builds the catalog tabs once per
// run, fills the thumbnail list of the selected tab from the catalog's item folder, turns thumbnail
// choices into changes of the doll, applies the clearing rules when a tab's "wear nothing" is chosen, and
// slides the side panels away to show the whole doll. A visit starts with StartGameplay; the thumbnail
// pool only grows and is reused across tabs and visits. The layout sets the fields before Awake.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace Vestiary {

class CatalogSO;
class GiftCoolDown;
class ItemModel;
class ItemPreview;
class ItemSO;
class ModelController;
class TabItem;

class Gameplay : public engine::Singleton<Gameplay> {
public:
    // Where a catalog's items come from, in list order; the shipped item database unless a test says
    // otherwise.
    using ItemSource = std::function<std::vector<const ItemSO*>(const CatalogSO&)>;
    // The screen coordinator's toast and its online reward opening, handed down by the layout; unset,
    // toasts are dropped and the gift button opens nothing.
    using ToastHook = std::function<void(const std::string&)>;
    using OpenRewardOnlineHook = std::function<void()>;
    // The tutorial's second step, the coordinator's curtain and return home, and the home screen's fourth
    // tutorial step, handed down by the layout. Unset, the curtain's action runs at once and the others do
    // nothing.
    struct LeaveHooks {
        std::function<void()> setDoneTutorial2;
        std::function<void(std::function<void()>)> displayTransition; // runs the action under the curtain
        std::function<void()> changeSceneToHome;
        std::function<void()> setTus4;
    };

    // Where the thumbnail list (its left edge, from the top right corner) and the left panel rest while
    // the panels are shown, and the camera's x then: the doll stands left of the list. Slid out, the
    // camera is back at x 0.
    static constexpr engine::Vector2 LIST_SHOWN{-260, -667};
    static constexpr engine::Vector2 LEFT_SHOWN{50, 0};
    static constexpr float CAMERA_SHOWN_X = 0.6f;

    engine::Ref<engine::ScrollRect> _previewContent;    // vertical list of thumbnails
    engine::Ref<engine::ScrollRect> _tabCatalogContent; // row of tabs
    engine::Template _templateItemPreviewVertical;      // root carries an ItemPreview
    engine::Template _templateTabCatalogVertical;       // root carries a TabItem
    engine::Ref<ModelController> _model;
    std::vector<const CatalogSO*> _listCatalog; // tab order
    engine::Ref<engine::RectTransform> _functions_Left;
    engine::Ref<engine::GameObject> btn_Download; // may be unset
    engine::Ref<engine::Camera> cam;              // the main camera when the layout leaves it unset
    engine::Ref<engine::GameObject> btnGift;      // may be unset
    engine::Ref<engine::GameObject> _gift;        // the falling gift; its click opens the online reward
    engine::Ref<engine::GameObject> lastPoint;    // where the fall ends
    engine::Ref<engine::GameObject> _startPoint;  // where the fall starts
    engine::Ref<GiftCoolDown> _giftCoolDown;
    std::int32_t IdDollEdit = 0;
    float TimeCoolDown = 0; // seconds until the online reward; counted down by the gift timer
    bool check = true;      // the side panels are shown; kept across visits

    void SetItemSource(ItemSource source) { _itemSource = std::move(source); }
    void SetToast(ToastHook toast) { _toast = std::move(toast); }
    void SetOpenRewardOnline(OpenRewardOnlineHook open) { _openRewardOnline = std::move(open); }
    void SetLeaveHooks(LeaveHooks hooks) { _leaveHooks = std::move(hooks); }
    // Thumbnails toast through the screen.
    void ShowToast(const std::string& message) const;

    engine::GameObject* BtnDownload() const;
    TabItem* SelectedTab() const;
    ItemPreview* SelectedPreview() const;
    const std::vector<engine::Ref<ItemPreview>>& ListPreview() const { return _listPreview; }
    const std::vector<engine::Ref<TabItem>>& ListTab() const { return _listTab; }
    const std::vector<const ItemSO*>& ListItemData() const { return _listItemData; }

    // Visit start.
    void StartGameplay();
    void InitTabCatalog();
    // Makes ahead, a piece a frame, what the first visit would otherwise make in the frame under the
    // curtain: the tabs and the thumbnail pool (built and left inactive until a visit takes them), the
    // thumbnails' pictures and the default pieces'. The coordinator calls it once the home screen is up; a
    // visit that comes first makes whatever is still missing itself.
    void PrepareVisit();

    // New doll, edited doll, tried-on items.
    void SetItemWhenCreateDoll();
    void ReloadItemWhenEdit(const std::vector<const ItemSO*>& items);
    void SetItemRewardOnline(const std::vector<const ItemSO*>& list);
    // Clears every slot, then wears the items: a whole new outfit, not a reload of the one on.
    void ReloadItem(const std::vector<const ItemSO*>& items);
    // Put the default underwear and the default bra on; they check nothing.
    void CheckUnderwear();
    void CheckBra();
    void AddHairAndEyesDefault();
    void ShowEffectModel();
    void ClearCacheModel();
    void UpdateModel(const ItemSO* item);
    void ClearAllSlotInModel();
    // Leaving without saving: the doll's items are destroyed now.
    void DeleteDataDoll();

    // Tabs and thumbnails.
    void OnSelectCatalog(TabItem* tab);
    void UpdatePreviewContent(const CatalogSO* catalog);
    void AddPreviewContent(const ItemSO* data, int index, bool isSelected);
    void ReLoadTabItem();
    void SelectPreview(ItemPreview* preview);
    void SelectPreviewNone(ItemPreview* preview);
    void ClearSlotInModel();
    void OnClickDelete();

    // Colour.
    bool CheckTabHasColor() const;
    ItemModel* ModelChangeColor() const;
    void ChangeItemColor(engine::Color color);
    void ViewAll(bool check);

    // Panels: slides the thumbnail list and the left panel out (or back in) over time seconds, and the
    // camera with them so the doll sits in the middle of what is left.
    void OnClickMove(float time);

    // Gift: 15 s into a visit the gift falls across the screen for 15 s, once; tapping it opens the online
    // reward. The fall's tweens carry the id "idDrop".
    static constexpr float GIFT_WAIT = 15;
    static constexpr float GIFT_FALL = 15;
    engine::Routine DropGift();
    void ResetGift();
    void SetActiveBtnGift(bool isActive);
    // Stops the fall where it is, without its ending, and any drop still waiting to start.
    void KillDropGift();
    void OnclickGiftButton();
    void DisplayGiftCoolDown();
    void ResetTimeForGift();

    // Saving: the capture sees the doll centred, without the colour panel.
    void PrepareCaptureImage();
    // Called once the preview picture is written: stores a new doll or the edited one ("firstChoice",
    // "complete_level" up to 20 and its "completed_level_" event follow), then leaves for the home. False
    // when the doll could not be stored: then nothing else has happened.
    bool OnclickDownload();
    // The second tutorial step is done; then leaves for the home under the curtain, where the doll is torn
    // down.
    void ChangeScene();
    // A save that failed: the toast says so, and the screen is as the save found it (the save button, the
    // camera beside the panels, the colour panel).
    void ResumeAfterFailedSave();

protected:
    void Awake() override;
    void Update() override;

private:
    // The pictures of the pieces a tab's thumbnails put on are queued for decoding one a frame from the
    // frame after the tab opens: each costs the frame its file's check and read, and often the start of
    // a decoder thread, so the opening's own frame queues none and no later frame more than one.
    static constexpr std::size_t WORN_PRELOADS_PER_FRAME = 1;

    ModelController* Model() const;
    std::vector<const ItemSO*> ItemsOf(const CatalogSO& catalog) const;
    engine::Routine MakeAhead();
    TabItem* TakeTab();
    ItemPreview* TakePreview();
    void ScrollPreviewToTop();
    // The thumbnail of a worn piece that another piece hides: selected, the doll left as it is.
    void SelectWornHidden(ItemPreview* preview);

    ItemSource _itemSource;
    ToastHook _toast;
    OpenRewardOnlineHook _openRewardOnline;
    LeaveHooks _leaveHooks;
    engine::RoutineHandle _dropGift;
    engine::Ref<ItemPreview> _selectedPreview;
    std::vector<engine::Ref<ItemPreview>> _listPreview;
    std::vector<const ItemSO*> _listItemData;
    engine::Ref<TabItem> _selectedTab;
    std::vector<engine::Ref<TabItem>> _listTab;

    engine::Ref<engine::GameObject> _madeAhead; // inactive holder of the pieces made ahead
    std::vector<engine::Ref<TabItem>> _spareTabs;
    std::vector<engine::Ref<ItemPreview>> _sparePreviews;
    engine::RoutineHandle _makeAhead;
    std::vector<const ItemSO*> _wornToPreload;
    std::size_t _wornPreloaded = 0;
    std::int64_t _wornPreloadFrom = 0; // the frame that queues the first of them
};

} // namespace Vestiary
