#pragma once
// The daily reward popup's template ("Popup/DailyReward"): a dimming mask and a panel with the title
// ribbon, the close button and a row of day cells, each with its day, the item's thumbnail, a claim
// button and the claimed and locked marks. Every field of ManagerDailyReward and of its cells is wired
// here, and every button is named after its handler.
#include <string_view>

#include "engine/core/Template.h"

class DailyRewardSO;

namespace DailyRewardLayout {

inline constexpr std::string_view TEMPLATE_PATH = "Popup/DailyReward";

// The popup; its root is "DailyReward". rewards must outlive every copy (the shipped list does).
engine::Template PopupTemplate(const DailyRewardSO* rewards);
// One day cell, an ItemDailyReward at its root.
engine::Template CellTemplate();

} // namespace DailyRewardLayout
