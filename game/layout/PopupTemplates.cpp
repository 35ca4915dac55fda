/*
 * Pairs popup paths with the templates that build them. The shop, daily, online and advertisement
 * popups come from their own layout namespaces, the other dialogs from the builders here. Such a
 * builder receives the root object, adds the dialog component, passes both to DialogFrame::Build
 * to get the panel, and then places controls and buttons on that panel. Button and slider
 * callbacks hold a Ref to the dialog rather than a pointer and do nothing when it yields null.
 * RegisterAll has to run before the screen coordinator wakes and makes the popups.
 */
#include "game/layout/PopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/coordinator/Warning.h"
#include "game/dressup/DashboardColor.h"
#include "game/home/WarningDelete.h"
#include "game/layout/DailyRewardLayout.h"
#include "game/layout/DialogFrame.h"
#include "game/layout/LayoutKit.h"
#include "game/layout/OnlineRewardLayout.h"
#include "game/layout/RewardPopupsLayout.h"
#include "game/localization/TextIds.h"
#include "game/rewards/DailyRewardSO.h"
#include "game/rewards/Rating.h"
#include "game/rewards/RewardAdsSO.h"
#include "game/rewards/RewardOnlineSO.h"
#include "game/widgets/NoInternetPopup.h"

namespace PopupTemplates {

using namespace LayoutKit;

namespace {

// Where things sit on the colour dialog's panel: centres from its centre and sizes, in canvas units.
constexpr engine::Vector2 COLOR_PREVIEW_AT{-165, 10};
// Swatch and picture share one centre, and the picture reaches 10 units further on each side.
constexpr engine::Vector2 COLOR_SWATCH_SIZE{150, 150};
constexpr engine::Vector2 COLOR_PICTURE_SIZE{170, 170};
// A left edge, not a centre like the points above: the tracks run from x = -40 to 240, clear of
// the picture, whose right edge is at -165 + 85 = -80.
constexpr float SLIDER_LEFT = -40;
constexpr float SLIDER_WIDTH = 280;
constexpr float SLIDER_HEIGHT = 28;
constexpr engine::Vector2 SLIDER_FILL_INSET{4, 5};
constexpr engine::Vector2 SLIDER_HANDLE_SIZE{44, 44};
// The rows are 65 apart, with the middle one level with the preview's centre. Handles 44 high
// leave 21 units between neighbouring rows, so a larger handle needs wider rows.
constexpr float SLIDER_R_Y = 75;
constexpr float SLIDER_G_Y = 10;
constexpr float SLIDER_B_Y = -55;

// The shop's panel: the tab buttons under the title, two offers a tab between them and the back button.

// One channel's slider: a track, a fill in the channel's colour and a round handle.
engine::Slider* ChannelSlider(const char* name, engine::Transform& panel, float y, engine::Color tint) {
    // Element wants a centre, so half the width is added to the left edge: -40 + 280 / 2 = 100.
    engine::RectTransform* track =
        Element(name, panel, {SLIDER_LEFT + SLIDER_WIDTH / 2, y}, {SLIDER_WIDTH, SLIDER_HEIGHT});
    Picture(*track, "Pictures/UI/SliderTrack.svg", Presses::Take);
    auto* slider = track->GetGameObject().AddComponent<engine::Slider>();

    // The upper offset is negative because it is measured from the top-right corner: 280 x 28 less
    // 4 and 5 on each side leaves 272 x 18. The fill passes presses on, so one on the coloured
    // part still lands on the track.
    engine::RectTransform* fill = FullScreen("Fill", track->GetTransform());
    fill->SetOffsetMin(SLIDER_FILL_INSET);
    fill->SetOffsetMax({-SLIDER_FILL_INSET.x, -SLIDER_FILL_INSET.y});
    Tint(*fill, tint, Presses::Pass);

    // The handle gets a parent of the track's full size to travel in. It is higher than the track
    // (44 against 28), so it takes presses itself where it sticks out above and below.
    engine::RectTransform* area = FullScreen("HandleArea", track->GetTransform());
    engine::RectTransform* handle = Element("Handle", area->GetTransform(), {0, 0}, SLIDER_HANDLE_SIZE);
    Picture(*handle, "Pictures/UI/Swatch.svg", Presses::Take);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // The channel starts at full without raising onValueChanged. The caller adds its listener
    // after this returns, so OnValueChange does not run while some slider fields are still unset.
    slider->SetValueWithoutNotify(1);
    return slider;
}

// Puts the preview on the left and a slider for each channel on the right, and stores them in the
// fields of DashboardColor, which its handlers can then use.
void BuildDashboardColor(engine::GameObject& root) {
    auto* popup = root.AddComponent<Vestiary::DashboardColor>();
    // The -1 stands where the question dialogs pass a message id: the preview and the sliders use
    // that room instead.
    engine::RectTransform* panel = DialogFrame::Build(root, *popup, TextId::COLOR_TITLE, -1);
    engine::Transform& body = panel->GetTransform();

    engine::RectTransform* swatch = Element("image", body, COLOR_PREVIEW_AT, COLOR_SWATCH_SIZE);
    popup->image = Picture(*swatch, "Pictures/UI/Swatch.svg", Presses::Pass)->AsRef<engine::Image>();
    // Made after the swatch on the same centre, so it is drawn over it. It starts switched off,
    // which leaves the plain swatch in view until the picture is activated.
    engine::RectTransform* preview = Element("_imgPreview", body, COLOR_PREVIEW_AT, COLOR_PICTURE_SIZE);
    popup->_imgPreview = Tint(*preview, engine::Color::White(), Presses::Pass)->AsRef<engine::Image>();
    preview->GetGameObject().SetActive(false);

    // One listener serves the three sliders. The new value is dropped because OnValueChange takes
    // no argument, so the call does not tell which channel moved.
    auto changed = [target = popup->AsRef<Vestiary::DashboardColor>()](float) {
        if (Vestiary::DashboardColor* dialog = target.Get()) dialog->OnValueChange();
    };
    // The member pointer lets the loop store each slider in its own field: the slider_R row fills
    // popup->slider_R. A new channel needs a row here and a field of the same type in the dialog.
    const struct {
        const char* name;
        float y;
        engine::Color tint;
        engine::Ref<engine::Slider> Vestiary::DashboardColor::*field;
    } channels[] = {{"slider_R", SLIDER_R_Y, {0.94f, 0.45f, 0.52f, 1}, &Vestiary::DashboardColor::slider_R},
                    {"slider_G", SLIDER_G_Y, {0.45f, 0.8f, 0.55f, 1}, &Vestiary::DashboardColor::slider_G},
                    {"slider_B", SLIDER_B_Y, {0.45f, 0.62f, 0.92f, 1}, &Vestiary::DashboardColor::slider_B}};
    for (const auto& channel : channels) {
        engine::Slider* slider = ChannelSlider(channel.name, body, channel.y, channel.tint);
        slider->onValueChanged.AddListener(changed);
        popup->*channel.field = slider->AsRef<engine::Slider>();
    }

    auto dialog = popup->AsRef<Vestiary::DashboardColor>();
    // The last two numbers are the button's place and how many share the row: 0 of 2 here, 1 of 2
    // for OK, and 0 of 1 for a button that stands alone.
    DialogFrame::AddButton(*panel, "OnclickBtnNo", TextId::CANCEL, DialogFrame::ButtonStyle::Second, 0, 2,
                           [dialog] {
                               if (Vestiary::DashboardColor* d = dialog.Get()) d->OnclickBtnNo();
                           });
    DialogFrame::AddButton(*panel, "OnclickBtnYes", TextId::OK, DialogFrame::ButtonStyle::Main, 1, 2,
                           [dialog] {
                               if (Vestiary::DashboardColor* d = dialog.Get()) d->OnclickBtnYes();
                           });
}

// Title and message both come from DialogFrame::Build, so just the answers are added: No in the
// second style at place 0, Yes in the main style at place 1.
void BuildWarningDelete(engine::GameObject& root) {
    auto* popup = root.AddComponent<WarningDelete>();
    engine::RectTransform* panel =
        DialogFrame::Build(root, *popup, TextId::WARNING_DELETE_TITLE, TextId::WARNING_DELETE_MESSAGE);
    auto dialog = popup->AsRef<WarningDelete>();
    DialogFrame::AddButton(*panel, "OnclickCancel", TextId::NO, DialogFrame::ButtonStyle::Second, 0, 2,
                           [dialog] {
                               if (WarningDelete* d = dialog.Get()) d->OnclickCancel();
                           });
    DialogFrame::AddButton(*panel, "OnClickOK", TextId::YES, DialogFrame::ButtonStyle::Main, 1, 2, [dialog] {
        if (WarningDelete* d = dialog.Get()) d->OnClickOK();
    });
}

// The one button added here tries again; there is no cancel beside it.
void BuildNoInternet(engine::GameObject& root) {
    auto* popup = root.AddComponent<NoInternetPopup>();
    engine::RectTransform* panel =
        DialogFrame::Build(root, *popup, TextId::NO_INTERNET_TITLE, TextId::NO_INTERNET_MESSAGE);
    DialogFrame::AddButton(*panel, "OnClickTryAgain", TextId::TRY_AGAIN, DialogFrame::ButtonStyle::Main, 0, 1,
                           [target = popup->AsRef<NoInternetPopup>()] {
                               if (NoInternetPopup* dialog = target.Get()) dialog->OnClickTryAgain();
                           });
}

// A question with a No and a Yes, each calling the handler it is named after.
template <class Dialog>
void BuildQuestion(engine::GameObject& root, int titleTextId, int messageTextId, int cancelTextId,
                   int okTextId) {
    // Dialog must offer OnclickCancel and OnClickOK, spelled with exactly that difference in case,
    // or the instantiation does not compile.
    auto* popup = root.AddComponent<Dialog>();
    engine::RectTransform* panel = DialogFrame::Build(root, *popup, titleTextId, messageTextId);
    // The type of popup depends on the template parameter, so AsRef needs the template keyword to
    // parse.
    auto dialog = popup->template AsRef<Dialog>();
    DialogFrame::AddButton(*panel, "OnclickCancel", cancelTextId, DialogFrame::ButtonStyle::Second, 0, 2,
                           [dialog] {
                               if (Dialog* d = dialog.Get()) d->OnclickCancel();
                           });
    DialogFrame::AddButton(*panel, "OnClickOK", okTextId, DialogFrame::ButtonStyle::Main, 1, 2, [dialog] {
        if (Dialog* d = dialog.Get()) d->OnClickOK();
    });
}

void BuildWarning(engine::GameObject& root) {
    BuildQuestion<Warning>(root, TextId::WARNING_TITLE, TextId::WARNING_MESSAGE, TextId::NO, TextId::YES);
}

// The same two handlers under other captions: Later calls OnclickCancel and Rate calls OnClickOK.
void BuildRating(engine::GameObject& root) {
    BuildQuestion<Rating>(root, TextId::RATING_TITLE, TextId::RATING_MESSAGE, TextId::LATER, TextId::RATE);
}

} // namespace

void RegisterAll() {
    // The path and the root's name are separate strings. They often match after "Popup/", but
    // "Popup/NoInternet" builds a root called "NoInternetPopup", so a change to one does not carry
    // over to the other.
    engine::TemplateLibrary::Register("Popup/DashboardColor",
                                      engine::Template("DashboardColor", BuildDashboardColor));
    // The template keeps the address it is given, so it gets the shared list and not a local one
    // that would end with this function.
    engine::TemplateLibrary::Register(OnlineRewardLayout::TEMPLATE_PATH,
                                      OnlineRewardLayout::PopupTemplate(&RewardOnlineSO::Shared()));
    engine::TemplateLibrary::Register(DailyRewardLayout::TEMPLATE_PATH,
                                      DailyRewardLayout::PopupTemplate(&DailyRewardSO::Shared()));
    engine::TemplateLibrary::Register(RewardPopupsLayout::SHOP_PATH, RewardPopupsLayout::ShopTemplate());
    engine::TemplateLibrary::Register(RewardPopupsLayout::REWARD_ADS_PATH,
                                      RewardPopupsLayout::RewardAdsTemplate(&RewardAdsSO::Shared()));
    engine::TemplateLibrary::Register(RewardPopupsLayout::PREVIEW_ITEM_ADS_PATH,
                                      RewardPopupsLayout::PreviewItemAdsTemplate());
    engine::TemplateLibrary::Register("Popup/Warning", engine::Template("Warning", BuildWarning));
    engine::TemplateLibrary::Register("Popup/WarningDelete",
                                      engine::Template("WarningDelete", BuildWarningDelete));
    engine::TemplateLibrary::Register("Popup/Rating", engine::Template("Rating", BuildRating));
    engine::TemplateLibrary::Register("Popup/NoInternet",
                                      engine::Template("NoInternetPopup", BuildNoInternet));
}

} // namespace PopupTemplates
