#include "game/layout/PopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateLibrary.h"
#include "game/layout/DailyRewardLayout.h"
#include "game/layout/DialogFrame.h"
#include "game/localization/TextIds.h"
#include "game/rewards/DailyRewardSO.h"
#include "game/ui/NoInternetPopup.h"

namespace PopupTemplates {

namespace {

void BuildNoInternet(engine::GameObject& root) {
    auto* popup = root.AddComponent<NoInternetPopup>();
    engine::RectTransform* panel =
        DialogFrame::Build(root, *popup, TextId::NoInternetTitle, TextId::NoInternetMessage);
    DialogFrame::AddButton(*panel, "OnClickTryAgain", TextId::TryAgain, DialogFrame::ButtonStyle::Main, 0, 1,
                           [target = popup->AsRef<NoInternetPopup>()] {
                               if (NoInternetPopup* dialog = target.Get()) dialog->OnClickTryAgain();
                           });
}

} // namespace

void RegisterAll() {
    engine::TemplateLibrary::Register(DailyRewardLayout::TEMPLATE_PATH,
                                      DailyRewardLayout::PopupTemplate(&DailyRewardSO::Shared()));
    engine::TemplateLibrary::Register("Popup/NoInternet", engine::Template("NoInternet", BuildNoInternet));
}

} // namespace PopupTemplates
