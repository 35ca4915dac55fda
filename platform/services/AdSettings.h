#pragma once
// How the simulated ads behave, read from the simulation settings at the moment an ad operation happens,
// so a `sim` command in the middle of a script acts on the next load or show:
//   "ads.interstitial"  fill, nofill, showfail
//   "ads.rewarded"      fill, nofill, showfail, close-first (closed before the reward)
//   "ads.banner"        fill, nofill (the banners of both ad SDKs)
//   "ads.appopen"       fill, nofill, late (the load answers once the loading screen has completed)
//   "ads.duration"      seconds a full-screen ad stays up (default 3 in a window, 1 headless)
// An unknown value counts as fill, with a warning, so a typo in a script still shows ads.
namespace platform::AdSettings {

enum class Fill { Fill, NoFill, ShowFail, CloseFirst, Late };

Fill Interstitial();
Fill Rewarded();
Fill Banner();
Fill AppOpen();
float Duration();

} // namespace platform::AdSettings
