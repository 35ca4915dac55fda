#pragma once
// The scene's ad objects: the mediation facade with its three formats, the consent flow it starts, and
// the app-open and banner ad network's two managers, hooked to the loading screen, the version label and
// the curtain of the coordinator.
class UIManager;

namespace AdsLayout {

// Registered with the ad SDKs; not secrets.
inline constexpr const char* APP_KEY = "vestiary-desktop-1";
inline constexpr const char* APP_OPEN_ANDROID_UNIT_ID = "vestiary-appopen-android-1";
inline constexpr const char* APP_OPEN_IOS_UNIT_ID = "vestiary-appopen-ios-1";
inline constexpr const char* BANNER_ANDROID_UNIT_ID = "vestiary-banner-android-1";
inline constexpr const char* BANNER_IOS_UNIT_ID = "vestiary-banner-ios-1";

void Build(UIManager& ui);

} // namespace AdsLayout
