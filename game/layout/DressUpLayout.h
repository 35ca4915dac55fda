#pragma once
// The dress-up screen under its canvas: the row of catalog tabs along the bottom, the thumbnail list on
// the right, the left panel of function buttons (undress, shuffle), the button that slides the panels
// away, the gift that falls once a visit with its gift button, the online reward's countdown, the save
// button, the back button that asks before leaving, and the capture camera of the save.
// Wires Gameplay with the tab and thumbnail templates, the shipped catalogs in tab order and the doll,
// tells the doll when a hair tab is selected and where its saves go. Objects are named after the fields
// and handlers they serve (_previewContent, _tabCatalogContent, _functions_Left, OnClickMove,
// OnClickDelete, OnclickShuffle, _gift, btnGift, OnClickButtonRewardOnline, btn_Download,
// ShowPopupWarningBackToHome; the tabs and thumbnails Gameplay makes are Tab0.. and Item0..). The stage
// _dollArea frames the doll (DollFrame) so the whole of it is seen on every screen.
namespace engine {
class GameObject;
}
namespace Vestiary {
class Gameplay;
class ModelController;
} // namespace Vestiary

namespace DressUpLayout {

// How long the side panels take to slide out or back in, in seconds.
inline constexpr float PANEL_SLIDE_TIME = 0.4f;

Vestiary::Gameplay* Build(engine::GameObject& canvasInGameplay, Vestiary::ModelController* doll);

} // namespace DressUpLayout
