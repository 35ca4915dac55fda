#pragma once
// Home: the controller of the home screen (a scene singleton). The player picks a tab on the left: the
// saved-dolls tab lists a tile per saved doll after the add tile, the picture tabs list backgrounds,
// stickers, chat boxes and letters. A doll tile places a copy of its doll, a picture places a decoration
// or changes the background. Home creates and reloads the placed objects (DragAndDrop), keeps the
// limits of Max_Doll dolls and Max_Item decorations and the placement counters ("index_doll_inHome",
// "itemCreated", "count_save_item_created"), refreshes the lists on the return from the dress-up screen,
// slides the side panels, moves the camera and runs the home tutorial steps 3 and 4.
//   Start    schedules SetData 0.1 s later (game time): the tabs, the first tab's list, the reload of the
//            placed objects (once per run) and the stored background.
// Placement: every new object first takes the depth step (_posZ down 0.1, back to 0 below -9) and then
// the diagonal step (_pos up 0.03, back to 0 above 0.3); a reloaded one takes only the depth step. An
// object draws with sorting order = its placed-object id, so a newer one draws over an older one.
// The layout sets the fields and the screen hooks before the object wakes. Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace engine {
class AttentionAnimator;
class Camera;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine
namespace Vestiary {
class CatalogSO;
class TabItem;
} // namespace Vestiary
class DragAndDrop;
class GameDataManager;
class ItemModelInHome;
class ItemPreviewInHome;
struct ItemDataInHome;
struct ItemHomeSO;

class Home : public engine::Singleton<Home> {
public:
    static constexpr int Max_Doll = 3;
    static constexpr int Max_Item = 18;
    // The placement steps and where they wrap.
    static constexpr float POS_STEP = 0.03f;
    static constexpr float POS_MAX = 0.3f;
    static constexpr float POS_Z_STEP = 0.1f;
    static constexpr float POS_Z_MIN = -9;
    static constexpr float DECORATION_SCALE = 0.75f;
    // Where the camera looks while the home is shown (also on the way back from the dress-up screen).
    static constexpr engine::Vector3 CAMERA_HOME{0.6f, 0, -10};
    // The shown and slid-out places of the two lists and of the left column (anchored positions).
    static constexpr engine::Vector2 LIST_SHOWN{0, -75};
    static constexpr engine::Vector2 LIST_HIDDEN{250, -75};
    static constexpr engine::Vector2 LEFT_SHOWN{0, 0};
    static constexpr engine::Vector2 LEFT_HIDDEN{-100, 0};

    // The coordinator's calls the home screen makes, handed down by the layout; unset, they do nothing
    // (the curtain then runs its action at once).
    struct ScreenHooks {
        std::function<void(const std::string&)> toast;
        // Closes the curtain and runs the action once it covers the screen.
        std::function<void(std::function<void()>)> displayTransition;
        // Shows the dress-up screen and starts a visit there.
        std::function<void()> changeToGamePlay;
        // Shows or hides the delete bar.
        std::function<void(bool)> displayDelete;
    };
    void SetScreenHooks(ScreenHooks hooks) { _hooks = std::move(hooks); }

    // Set in the layout.
    engine::Ref<engine::ScrollRect> _previewContentVertical;      // saved-doll list
    engine::Ref<engine::ScrollRect> _scrollRectInHomeVertial;     // tab list
    engine::Ref<engine::ScrollRect> _scollRectItemInHomeVertical; // picture list
    engine::Ref<engine::GameObject> _maskVertical;                // dark mask of tutorial step 3
    engine::Ref<engine::GameObject> _viewPortModel;               // shown with the saved-doll list
    engine::Ref<engine::GameObject> _viewPortBG;                  // shown with the picture list
    engine::Template _itemModelInHome;                            // root carries an ItemModelInHome
    engine::Template _templateTabCatalogInHomeVertical;           // root carries a TabItem
    std::vector<const Vestiary::CatalogSO*> _listCatalogSOInHome; // tab order, saved dolls first
    engine::Template _templateModel;                              // placed doll, root carries DragAndDrop
    engine::Ref<engine::Transform> _parent;                       // parent of every placed object
    engine::SpritePtr defaultImage;                               // for a missing preview picture
    engine::Ref<engine::RectTransform> _functions_Left;
    const ItemHomeSO* _itemHome = nullptr; // lock kinds of the pictures
    engine::Template _templateItemBg;      // picture tile, root carries an ItemPreviewInHome
    engine::Ref<engine::Image> _bg;        // the background
    engine::Template _templateItem;        // placed decoration, root carries DragAndDrop
    engine::Ref<engine::AttentionAnimator> _btnCapture;
    engine::Ref<engine::AttentionAnimator> _btnMagic;
    engine::Ref<engine::GameObject> _text;         // hint of tutorial step 3
    engine::Ref<engine::GameObject> _particalStar; // star effect of tutorial step 3

    // Run-time state.
    float _pos = 0;
    float _posZ = 0;
    std::vector<engine::Ref<DragAndDrop>> ListItemCreatedInHome; // placed dolls only
    engine::Ref<engine::Camera> cam;
    bool check = true; // the side panels are shown
    bool checkSpawnButtonAdd = true;
    int index = 0; // decorations placed; mirrored in "itemCreated"

    const std::vector<engine::Ref<Vestiary::TabItem>>& ListTab() const { return _listTab; }
    Vestiary::TabItem* SelectedTab() const;
    const std::vector<engine::Ref<ItemModelInHome>>& ListItemModel() const { return _listItemModel; }
    const std::vector<engine::Ref<ItemPreviewInHome>>& ListItemPreviewInHome() const {
        return _listItemPreviewInHome;
    }

    void SetData();
    void InitTabCatalogInHome();
    void OnSelectedCatalogInHome(Vestiary::TabItem* tab);
    void UpdateItemInHome(const Vestiary::CatalogSO* catalog);
    void UpdateItemModel();
    void UpdateItemPreview(const Vestiary::CatalogSO* catalog);
    void SetActiveViewPort(bool isModel);

    // Placing.
    void SetPosZ();
    void SetPos();
    void CreateItemInHome(const Vestiary::CatalogSO* catalog, engine::SpritePtr sprite, int indexInPreview,
                          const std::string& text);
    // id -1 (the add tile) starts a new doll under the curtain; any other places a copy of saved doll id.
    void CreateModelInHome(int id);
    void DressUpDoll();
    void ChangeBackGround(engine::SpritePtr sprite);
    void ReloadModelCreated();

    // Deleting.
    void DeleteModelInPreview(int id);
    void DeleteDollInHome(int id);
    void SetDataDeleteItem();
    void OnClickDelete();

    // The return from the dress-up screen, in this order.
    void ResetDataInFile();
    void UpdateDollWhenEdit();

    // Panels and camera.
    void OnClickMove(bool isCapture);
    void CHangeUICameraZoomInTop();
    void CHangeUICameraZoomInButtom();
    void CHangeUICameraNormal();
    void ViewAll(bool check);
    void MoveCamera(bool isEnable);
    void OnClickInputField();

    // Tutorial steps 3 and 4.
    void Tutorial3();
    void SetDoneTus3();
    void SetTus4();
    void ActiveScaleBtnMagic();

    // The screen's calls up to the coordinator (through the hooks); tiles use them too.
    void ShowToast(const std::string& message) const;
    void DisplayTransition(std::function<void()> action) const;
    void ChangeToGamePlay() const;
    void DisplayDelete(bool isEnable) const;

    // A saved doll's preview picture: data directory + "/CaptureImage/CameraScreenShot" + id + ".png".
    static std::string PreviewPath(int id);

protected:
    void Start() override;

private:
    void CreateAddButton();
    ItemModelInHome* CreateTile();
    void CreateNewModelInPreview(int from, int to);
    void UpdateEditModelInPreview();
    void InstantiateModel(const ItemDataInHome& record);
    void InstantiateItem(const ItemDataInHome& record);
    DragAndDrop* CreatePlaced(const engine::Template& from, float scale, engine::Vector3 position);
    engine::SpritePtr PictureOrDefault(const engine::SpritePtr& picture) const;
    void MoveCameraTo(float size, float y);
    engine::Routine ResetTus4();
    engine::Routine ScaleBtnMagic();
    GameDataManager* Data() const;

    ScreenHooks _hooks;
    std::vector<engine::Ref<Vestiary::TabItem>> _listTab;
    engine::Ref<Vestiary::TabItem> _selectedTab;
    std::vector<engine::Ref<ItemModelInHome>> _listItemModel;
    std::vector<engine::Ref<ItemPreviewInHome>> _listItemPreviewInHome;
    engine::RoutineHandle _resetTus4;
    engine::RoutineHandle _scaleBtnMagic;
};
