#pragma once
// The scene's ad objects: the mediation facade with its three formats, and the consent flow it starts.
namespace AdsLayout {

// Registered with the mediation SDK; not a secret.
inline constexpr const char* APP_KEY = "vestiary-desktop-1";

void Build();

} // namespace AdsLayout
