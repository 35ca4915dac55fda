#pragma once
// Ids of the text table (assets/Data/Localization/TextTable.json), for the code that fetches a text and
// for the layout that puts a Language label on a text element.
namespace TextId {

// Fetched by code.
inline constexpr int LoadingCaption = 0;   // the loading screen's word, before its dots
inline constexpr int DollTileCaption = 1;  // followed by a space and the doll's number
inline constexpr int NoRewardedAd = 16;    // toast
inline constexpr int PhotoSaved = 20;      // toast
inline constexpr int HomeFullOfItems = 21; // toast
inline constexpr int HomeFullOfDolls = 22; // toast
inline constexpr int BonusItemLocked = 23; // toast
inline constexpr int GiftReady = 24;       // the gift drop's caption in place of its countdown

// Labels.
inline constexpr int TapToPlay = 2;
inline constexpr int WarningTitle = 3; // leave the dress-up screen without saving
inline constexpr int WarningMessage = 4;
inline constexpr int WarningDeleteTitle = 5; // clear the home
inline constexpr int WarningDeleteMessage = 6;
inline constexpr int Yes = 7;
inline constexpr int No = 8;
inline constexpr int NoInternetTitle = 9;
inline constexpr int NoInternetMessage = 10;
inline constexpr int TryAgain = 11;
inline constexpr int RatingTitle = 12;
inline constexpr int RatingMessage = 13;
inline constexpr int Rate = 14;
inline constexpr int Later = 15;
inline constexpr int DailyRewardTitle = 17;
inline constexpr int Claim = 18;
inline constexpr int OnlineRewardTitle = 19;
inline constexpr int TutorialPlaceDoll = 25; // step 3's hint on the home screen
inline constexpr int TutorialNewDoll = 26;   // step 1's hint at the add tile
inline constexpr int TutorialSaveDoll = 27;  // step 2's hint at the save button
inline constexpr int ShopTitle = 28;
inline constexpr int ShopPremium = 29;
inline constexpr int ShopSpecial = 30;
inline constexpr int ColorTitle = 31; // the colour dashboard
inline constexpr int Ok = 32;
inline constexpr int Cancel = 33;
inline constexpr int ChatBoxPlaceholder = 34;
inline constexpr int WatchToUnlock = 35;
inline constexpr int TryItOn = 36;
inline constexpr int RewardsTitle = 37;
inline constexpr int NextGiftIn = 38; // before the online reward's countdown
inline constexpr int Claimed = 39;    // a reward already taken

inline constexpr int Count = 40;

} // namespace TextId
