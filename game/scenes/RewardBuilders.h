#pragma once

#include "game/scenes/MenuBuilders.h"

#include <string>
#include <vector>

class DailyRewardManager;
namespace Assets::Scripts::Case {
class NewCase;
}
namespace Assets::Src::Scripts::UIScripts::NewYear {
class NewYearGift;
}

// The builders of the daily rewards and the New Year.
namespace game::menu {

// "DailyRewardManager" with the calendar on a canvas of its own ("backGroundCanvas", drawn over
// the menu while shown): "dailyRewardPanel" with the thirty days under "dailyRewardButtonParent",
// and the main screen's calendar button. Fills the hub's _dailyRewardManager.
DailyRewardManager* BuildDailyRewards(const MenuContext& c);
// The New Year gift on the main screen with its message popup, opening free copies of `cases`,
// and the festive decorations of the season. A list shorter than the gift needs is refused with a
// log line: no gift is built.
Assets::Src::Scripts::UIScripts::NewYear::NewYearGift* BuildNewYear(
    const MenuContext& c, zv::Transform* canvas, const std::vector<Assets::Scripts::Case::NewCase*>& cases);
// The priced case tiles of the main screen that the gift opens, by their codes in the assets'
// gift list; a tile that is missing, free or cannot be opened is left out with a log line.
std::vector<Assets::Scripts::Case::NewCase*> GiftCases(const MenuContext& c);

}  // namespace game::menu

namespace game {

// The card that shows a reminder coming due while the game runs, on a canvas of its own over every
// scene; made once (a later copy gives way to the first).
void EnsureReminderToast();

}  // namespace game
