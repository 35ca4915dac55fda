#pragma once
// Ids of the text table (assets/Data/Localization/TextTable.json), for the code that fetches a text and
// for the layout that puts a Language label on a text element.
namespace TextId {

// Fetched by code.
inline constexpr int LOADING_CAPTION = 0;     // the loading screen's word, before its dots
inline constexpr int DOLL_TILE_CAPTION = 1;   // followed by a space and the doll's number
inline constexpr int NO_REWARDED_AD = 16;     // toast
inline constexpr int PHOTO_SAVED = 20;        // toast
inline constexpr int HOME_FULL_OF_ITEMS = 21; // toast
inline constexpr int HOME_FULL_OF_DOLLS = 22; // toast
inline constexpr int BONUS_ITEM_LOCKED = 23;  // toast
inline constexpr int GIFT_READY = 24;         // the gift drop's caption in place of its countdown
inline constexpr int SAVE_FAILED = 40;        // toast: the doll could not be saved, the player stays
inline constexpr int MEMORY_FULL = 41;        // toast: too little free space to save a doll
inline constexpr int PHOTO_NOT_SAVED = 42;    // toast: the gallery refused the photo or failed to store it

// Labels.
inline constexpr int TAP_TO_PLAY = 2;
inline constexpr int WARNING_TITLE = 3; // leave the dress-up screen without saving
inline constexpr int WARNING_MESSAGE = 4;
inline constexpr int WARNING_DELETE_TITLE = 5; // clear the home
inline constexpr int WARNING_DELETE_MESSAGE = 6;
inline constexpr int YES = 7;
inline constexpr int NO = 8;
inline constexpr int NO_INTERNET_TITLE = 9;
inline constexpr int NO_INTERNET_MESSAGE = 10;
inline constexpr int TRY_AGAIN = 11;
inline constexpr int RATING_TITLE = 12;
inline constexpr int RATING_MESSAGE = 13;
inline constexpr int RATE = 14;
inline constexpr int LATER = 15;
inline constexpr int DAILY_REWARD_TITLE = 17;
inline constexpr int CLAIM = 18;
inline constexpr int ONLINE_REWARD_TITLE = 19;
inline constexpr int TUTORIAL_PLACE_DOLL = 25; // step 3's hint on the home screen
inline constexpr int TUTORIAL_NEW_DOLL = 26;   // step 1's hint at the add tile
inline constexpr int TUTORIAL_SAVE_DOLL = 27;  // step 2's hint at the save button
inline constexpr int SHOP_TITLE = 28;
inline constexpr int SHOP_PREMIUM = 29;
inline constexpr int SHOP_SPECIAL = 30;
inline constexpr int COLOR_TITLE = 31; // the colour dashboard
inline constexpr int OK = 32;
inline constexpr int CANCEL = 33;
inline constexpr int CHAT_BOX_PLACEHOLDER = 34;
inline constexpr int WATCH_TO_UNLOCK = 35;
inline constexpr int TRY_IT_ON = 36;
inline constexpr int REWARDS_TITLE = 37;
inline constexpr int NEXT_GIFT_IN = 38; // before the online reward's countdown
inline constexpr int CLAIMED = 39;      // a reward already taken

inline constexpr int COUNT = 43;

} // namespace TextId
