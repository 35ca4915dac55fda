#include "game/home/ItemModelInHome.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/Home.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/GameDataManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/storage/Prefs.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}

} // namespace

void ItemModelInHome::SetData(int id, engine::SpritePtr sprite) {
    if (engine::Text* label = _txtCharater.Get()) {
        const Localization* texts = Localization::Instance();
        label->SetText((texts ? texts->GetStr(TextId::DOLL_TILE_CAPTION) : std::string()) + " " +
                       std::to_string(id + 1));
    }
    _id = id;
    if (engine::Image* image = _image.Get()) image->GetGameObject().SetActive(false);
    _preview = sprite;
    if (engine::Image* preview = _imagePreview.Get()) preview->SetSprite(std::move(sprite));
}

void ItemModelInHome::SetItemAddModel() {
    _id = -1;
    if (engine::Text* label = _txtCharater.Get()) label->GetGameObject().SetActive(false);
    SetActive(_delete, false);
    SetActive(_edit, false);
    if (engine::Image* preview = _imagePreview.Get()) preview->GetGameObject().SetActive(false);
}

void ItemModelInHome::SetActiveHand(bool isActive) {
    SetActive(_hand, isActive);
    SetActive(_particalStar, isActive);
}

void ItemModelInHome::SetActiveButton(bool isActive) {
    SetActive(_edit, isActive);
    SetActive(_delete, isActive);
}

void ItemModelInHome::OnClickItemModel() {
    PlayClick();
    if (Home* home = Home::Instance()) home->CreateModelInHome(_id);
}

void ItemModelInHome::OnClickItemEdit() {
    platform::Prefs::SetInt(GameConst::TIMES_PLAY, platform::Prefs::GetInt(GameConst::TIMES_PLAY) + 1);
    PlayClick();
    Home* home = Home::Instance();
    if (!home) return;
    home->DisplayTransition([id = _id] {
        // The delete button stays live while the curtain closes: a doll deleted meanwhile has nothing
        // to open, and a visit to it could never be saved, so the home stays.
        GameDataManager* data = GameDataManager::Instance();
        if (data && std::find(data->listSaveIdsDoll.begin(), data->listSaveIdsDoll.end(), id) ==
                        data->listSaveIdsDoll.end()) {
            engine::Debug::Log("Doll " + std::to_string(id) + " was deleted before its edit opened");
            return;
        }
        platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, id);
        if (Home* screen = Home::Instance()) screen->ChangeToGamePlay();
        if (data) data->OnClick(id);
    });
}

void ItemModelInHome::OnclickDelete() {
    PlayClick();
    // The placed copies go first: a kill between the two writes then leaves a saved doll without copies,
    // as a player can make one, never copies of a doll that is gone.
    Home* home = Home::Instance();
    if (home) home->DeleteDollInHome(_id);
    // A failed write is logged by the store, which then keeps its count as the file has it.
    if (GameDataManager* data = GameDataManager::Instance()) static_cast<void>(data->DeleteModel(_id));
    if (home) home->DeleteModelInPreview(_id);
    engine::Destroy(&GetGameObject());
}
