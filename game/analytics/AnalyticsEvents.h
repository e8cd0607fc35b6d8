#pragma once

#include <string>
#include <string_view>

// Every analytics event name the game sends. Events carry no parameters: where a number matters
// it is part of the name, written in decimal without leading zeros.
namespace Assets::Scripts::Services::AnalyticsEvents {

inline constexpr const char* kFirstStart = "first_start";
inline constexpr const char* kEnteringName = "entering_name";
inline constexpr const char* kShopFirst = "shop_first";
inline constexpr const char* kShopRegular = "shop_regular";
inline constexpr const char* kButtonPlay = "button_play";
inline constexpr const char* kPlayerMenuFirst = "playermenu_first";
inline constexpr const char* kFightersFirst = "fighters_first";
inline constexpr const char* kMore16 = "more_16";
inline constexpr const char* kLess16 = "less_16";
inline constexpr const char* kIsOpenJokes = "isopen_jokes";
inline constexpr const char* kFirstDailyAward = "first_dailyaward";
inline constexpr const char* kNotEnoughGems = "notenough_gems";
inline constexpr const char* kGameExit = "game_exit";
inline constexpr const char* kZorbpongWin = "Zorbpong_win";

// The mini-games' events start with the game's prefix (MiniGameInfo::analyticsPrefix).
// prefix + "play": the game was chosen in the main menu.
std::string MiniGamePlay(std::string_view prefix);
// prefix + "lose", then the time, gems and coins of the lost play, in that order.
std::string MiniGameLose(std::string_view prefix);
// prefix + "time: " + whole minutes (seconds / 60, truncated) + " minutes".
std::string MiniGameTime(std::string_view prefix, float seconds);
std::string MiniGameGems(std::string_view prefix, int gems);
std::string MiniGameMonet(std::string_view prefix, int coins);

// "dailyaward_day" + the new day index.
std::string DailyAwardDay(int day);
// "drawerisopen_" + the case's box code.
std::string DrawerIsOpen(std::string_view boxCode);
// An ads-for-gems offer (70, 150, 225 or 310 gems) taken with an advertisement or a ticket.
std::string AdForGems(int gems);
std::string TicketsForGems(int gems);
// The analytics back end's product name + "_initialize".
std::string Initialize(std::string_view productName);

}  // namespace Assets::Scripts::Services::AnalyticsEvents
