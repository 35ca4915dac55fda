#include "game/layout/PopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/dressup/DashboardColor.h"
#include "game/layout/DailyRewardLayout.h"
#include "game/layout/DialogFrame.h"
#include "game/layout/OnlineRewardLayout.h"
#include "game/localization/TextIds.h"
#include "game/rewards/DailyRewardSO.h"
#include "game/rewards/RewardOnlineSO.h"
#include "game/ui/NoInternetPopup.h"

namespace PopupTemplates {

namespace {

constexpr engine::Vector2 ColorPreviewAt{-165, 10};
constexpr float SliderLeft = -40;
constexpr float SliderWidth = 280;

engine::RectTransform* Child(const char* name, engine::Transform& parent, engine::Vector2 at,
                             engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* AddImage(engine::RectTransform& rect, const char* picture, engine::Color color,
                        bool takesPresses) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    if (picture) image->SetSprite(engine::Pictures::Load(picture));
    image->SetColor(color);
    image->SetRaycastTarget(takesPresses);
    return image;
}

// One channel's slider: a track, a fill in the channel's colour and a round handle.
engine::Slider* ChannelSlider(const char* name, engine::Transform& panel, float y, engine::Color tint) {
    engine::RectTransform* track = Child(name, panel, {SliderLeft + SliderWidth / 2, y}, {SliderWidth, 28});
    AddImage(*track, "Pictures/UI/SliderTrack.svg", engine::Color::White(), true);
    auto* slider = track->GetGameObject().AddComponent<engine::Slider>();

    engine::RectTransform* fill = Child("Fill", track->GetTransform(), {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetOffsetMin({4, 5});
    fill->SetOffsetMax({-4, -5});
    AddImage(*fill, nullptr, tint, false);

    engine::RectTransform* area = Child("HandleArea", track->GetTransform(), {0, 0}, {0, 0});
    area->Stretch();
    engine::RectTransform* handle = Child("Handle", area->GetTransform(), {0, 0}, {44, 44});
    AddImage(*handle, "Pictures/UI/Swatch.svg", engine::Color::White(), true);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetValueWithoutNotify(1);
    return slider;
}

void BuildDashboardColor(engine::GameObject& root) {
    auto* popup = root.AddComponent<Vestiary::DashboardColor>();
    engine::RectTransform* panel = DialogFrame::Build(root, *popup, TextId::ColorTitle, -1);
    engine::Transform& body = panel->GetTransform();

    engine::RectTransform* swatch = Child("image", body, ColorPreviewAt, {150, 150});
    popup->image =
        AddImage(*swatch, "Pictures/UI/Swatch.svg", engine::Color::White(), false)->AsRef<engine::Image>();
    engine::RectTransform* preview = Child("_imgPreview", body, ColorPreviewAt, {170, 170});
    popup->_imgPreview = AddImage(*preview, nullptr, engine::Color::White(), false)->AsRef<engine::Image>();
    preview->GetGameObject().SetActive(false);

    auto changed = [target = popup->AsRef<Vestiary::DashboardColor>()](float) {
        if (Vestiary::DashboardColor* dialog = target.Get()) dialog->OnValueChange();
    };
    const struct {
        const char* name;
        float y;
        engine::Color tint;
        engine::Ref<engine::Slider> Vestiary::DashboardColor::*field;
    } channels[] = {{"slider_R", 75, {0.94f, 0.45f, 0.52f, 1}, &Vestiary::DashboardColor::slider_R},
                    {"slider_G", 10, {0.45f, 0.8f, 0.55f, 1}, &Vestiary::DashboardColor::slider_G},
                    {"slider_B", -55, {0.45f, 0.62f, 0.92f, 1}, &Vestiary::DashboardColor::slider_B}};
    for (const auto& channel : channels) {
        engine::Slider* slider = ChannelSlider(channel.name, body, channel.y, channel.tint);
        slider->onValueChanged.AddListener(changed);
        popup->*channel.field = slider->AsRef<engine::Slider>();
    }

    auto dialog = popup->AsRef<Vestiary::DashboardColor>();
    DialogFrame::AddButton(*panel, "OnclickBtnNo", TextId::Cancel, DialogFrame::ButtonStyle::Second, 0, 2,
                           [dialog] {
                               if (Vestiary::DashboardColor* d = dialog.Get()) d->OnclickBtnNo();
                           });
    DialogFrame::AddButton(*panel, "OnclickBtnYes", TextId::Ok, DialogFrame::ButtonStyle::Main, 1, 2,
                           [dialog] {
                               if (Vestiary::DashboardColor* d = dialog.Get()) d->OnclickBtnYes();
                           });
}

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
    engine::TemplateLibrary::Register("Popup/DashboardColor",
                                      engine::Template("DashboardColor", BuildDashboardColor));
    engine::TemplateLibrary::Register(OnlineRewardLayout::TEMPLATE_PATH,
                                      OnlineRewardLayout::PopupTemplate(&RewardOnlineSO::Shared()));
    engine::TemplateLibrary::Register(DailyRewardLayout::TEMPLATE_PATH,
                                      DailyRewardLayout::PopupTemplate(&DailyRewardSO::Shared()));
    engine::TemplateLibrary::Register("Popup/NoInternet",
                                      engine::Template("NoInternetPopup", BuildNoInternet));
}

} // namespace PopupTemplates
