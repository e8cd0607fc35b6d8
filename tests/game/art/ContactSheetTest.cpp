/*
 * Paints the art classes' sprites into grid pictures and writes them as PNG files to a folder
 * under the system's temporary directory, for a person to look through. Each test collects sprites
 * in a vector, ContactSheet::Build arranges them in one sheet, and ImageCodec saves that sheet. No
 * test holds an expectation, so a drawing that merely looks wrong still passes and has to be
 * spotted by eye.
 */
#include "game/art/ContactSheet.h"
#include "game/art/IconArt.h"
#include "game/art/CurrencyArt.h"
#include "game/art/CaseArt.h"
#include "game/art/PortraitArt.h"
#include "game/art/MazeArt.h"
#include "game/art/JumpArt.h"
#include "game/art/RunnerArt.h"
#include "game/art/BirdArt.h"
#include "game/art/PongArt.h"
#include "game/art/AvatarArt.h"
#include "game/art/BackgroundArt.h"
#include "game/art/UiArt.h"
#include "engine/platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace game::art {
namespace {

TEST(ContactSheet, UiSheet) {
    std::vector<std::shared_ptr<zv::Sprite>> s;
    for (auto c : {ButtonColor::Blue, ButtonColor::Green, ButtonColor::Orange, ButtonColor::Red, ButtonColor::Yellow, ButtonColor::Purple, ButtonColor::Grey}) s.push_back(UiArt::Button(c));
    for (auto c : {ButtonColor::Blue, ButtonColor::Green, ButtonColor::Red}) s.push_back(UiArt::RoundButton(c));
    for (auto p : {PanelStyle::Light, PanelStyle::Dark, PanelStyle::Blue}) s.push_back(UiArt::Panel(p));
    s.push_back(UiArt::InputField());
    s.push_back(UiArt::SliderTrack());
    s.push_back(UiArt::SliderFill(ButtonColor::Green));
    s.push_back(UiArt::SliderHandle());
    s.push_back(UiArt::ToggleBox());
    s.push_back(UiArt::SelectionFrame());
    // Icons are picked by number, so this sheet holds values 0 to 11 and does not grow when the
    // enum does.
    for (int i = 0; i < 12; ++i) s.push_back(IconArt::Make(static_cast<Icon>(i)));
    auto sheet = ContactSheet::Build(s, 8, 128);
    // The same folder that Save writes to. Save is declared further down, so this test spells the
    // steps out itself, and it also prints the path so the sheet can be found from the test
    // output.
    const auto dir = std::filesystem::temp_directory_path() / "zorbvimo-art";
    zv::ImageCodec::SavePng(*sheet, dir / "ui.png");
    std::printf("%s\n", (dir / "ui.png").c_str());
}

// Lays the sprites out in `cols` columns of `cell` sized squares and writes the sheet under
// `name`. Each caller needs a file name of its own, since all sheets share one folder.
void Save(const char* name, const std::vector<std::shared_ptr<zv::Sprite>>& s, int cols, int cell) {
    auto sheet = ContactSheet::Build(s, cols, cell);
    const auto dir = std::filesystem::temp_directory_path() / "zorbvimo-art";
    zv::ImageCodec::SavePng(*sheet, dir / name);
}

TEST(ContactSheet, Items) {
    std::vector<std::shared_ptr<zv::Sprite>> s{CurrencyArt::Coin(), CurrencyArt::Gem(), CurrencyArt::Ticket()};
    for (int i = 0; i < 4; ++i) s.push_back(CurrencyArt::GemPile(i));
    for (int i = 0; i < 4; ++i) s.push_back(CurrencyArt::CoinPile(i));
    // Closed and open are pushed together so that both states of a colour are neighbours in the
    // list.
    for (int i = 0; i < kCaseColorCount; ++i) { s.push_back(CaseArt::Closed(static_cast<CaseColor>(i))); s.push_back(CaseArt::Open(static_cast<CaseColor>(i))); }
    Save("items.png", s, 6, 256);
}

TEST(ContactSheet, Portraits) {
    std::vector<std::shared_ptr<zv::Sprite>> s;
    // Rarity advances every second id and wraps after eight: ids 0 and 1 get value 1, ids 6 and 7
    // get value 4, and id 8 starts again at 1. With eight columns, each group of eight portraits
    // repeats the same run of rarities.
    for (int i = 0; i < 40; ++i) s.push_back(PortraitArt::Portrait(i, static_cast<Rarity>(1 + (i / 2) % 4)));
    Save("portraits.png", s, 8, 200);
}

TEST(ContactSheet, Backgrounds) {
    std::vector<std::shared_ptr<zv::Sprite>> s;
    for (int i = 0; i < BackgroundArt::kCount; ++i) s.push_back(BackgroundArt::Background(i));
    Save("backgrounds.png", s, 8, 200);
    std::vector<std::shared_ptr<zv::Sprite>> a;
    for (int i = 0; i < AvatarArt::kCount; ++i) a.push_back(AvatarArt::Avatar(i));
    // Starts at 1 because the backdrops are wanted for rarity values 1 to 4, the same range the
    // portraits sheet uses.
    for (int i = 1; i <= 4; ++i) a.push_back(BackgroundArt::RarityBackdrop(static_cast<Rarity>(i)));
    Save("avatars.png", a, 8, 160);
}

TEST(ContactSheet, MiniGames) {
    std::vector<std::shared_ptr<zv::Sprite>> s{MazeArt::Wall(), MazeArt::Pellet(), MazeArt::PowerPellet()};
    // Both values of the flag are drawn for each colour, one after the other, so the two pictures
    // can be compared.
    for (int i = 0; i < 4; ++i) { s.push_back(MazeArt::Ghost(static_cast<GhostColor>(i), false)); s.push_back(MazeArt::Ghost(static_cast<GhostColor>(i), true)); }
    s.push_back(MazeArt::FrightenedGhost(false)); s.push_back(MazeArt::FrightenedGhost(true)); s.push_back(MazeArt::GhostEyes(true));
    for (int i = 0; i < 3; ++i) s.push_back(JumpArt::Platform(static_cast<PlatformKind>(i)));
    s.push_back(JumpArt::Enemy()); s.push_back(JumpArt::Shot());
    for (int i = 0; i < 4; ++i) s.push_back(RunnerArt::Car(i));
    s.push_back(RunnerArt::Road());
    s.push_back(BirdArt::Bird(true)); s.push_back(BirdArt::Bird(false)); s.push_back(BirdArt::PipeBody()); s.push_back(BirdArt::PipeCap()); s.push_back(BirdArt::Ground());
    s.push_back(PongArt::Paddle(true)); s.push_back(PongArt::Paddle(false)); s.push_back(PongArt::Ball()); s.push_back(PongArt::CentreLine());
    s.push_back(PortraitArt::Portrait(9, Rarity::None));
    Save("minigames.png", s, 8, 200);
}

}  // namespace
}  // namespace game::art
