// The reward roulette: a row of multiplier sectors, a needle swinging over them, and the value
// the needle last entered.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/Roulette.h"
#include "game/minigames/frame/RouletteIndex.h"
#include "game/minigames/frame/RoulettePointer.h"
#include "game/minigames/frame/RouletteSwing.h"
#include "game/scenes/MiniGameFrameParts.h"
#include "game/scenes/widgets/ScreenKit.h"

#include <fmt/format.h>

namespace game::frame {
namespace {

using art::Palette;
using namespace Assets::Scripts::Games::Roulette;

// Equals the sum of the sector widths, 200 + 160 + 120 + 160 + 200 = 840, so a changed sector
// width has to be matched here or the sectors no longer fill the row.
constexpr float kRowWidth = 840.0f;
constexpr float kRowHeight = 130.0f;
// The needle starts at the left end, over a x2, and sweeps to the right end and back.
constexpr float kSwingAmplitude = 400.0f;
constexpr float kSwingPeriod = 2.8f;

// One sector of the row. The array order is the left to right order on screen.
struct Sector {
    int value;
    float width;
    zv::Color color;
};
// Narrower the higher they pay; the needle is fastest in the middle.
constexpr Sector kSectors[] = {{2, 200.0f, Palette::Blue},
                               {3, 160.0f, Palette::Green},
                               {5, 120.0f, Palette::Gold},
                               {3, 160.0f, Palette::Green},
                               {2, 200.0f, Palette::Blue}};

// Lays the sectors edge to edge by adding up their widths, so the left edges fall at 0, 200, 360,
// 520 and 680 and the last sector ends at 840.
void Sectors(const widgets::ScreenContext& c, zv::Transform* row) {
    float left = 0.0f;
    for (const Sector& s : kSectors) {
        zv::Image* box = widgets::Box(c, row, fmt::format("Sector(x{})", s.value), s.color, 18.0f);
        box->SetBorder(4.0f, Palette::Ink);
        widgets::TopLeft(box->gameObject(), left, 0.0f, {s.width, kRowHeight});
        // The payout is kept on the sector's own object as a number; the label below is only its
        // picture.
        box->gameObject()->AddComponent<RouletteIndex>()->_index = s.value;
        zv::Text* label = widgets::Label(c, box->transform(), "Value", fmt::format("x{}", s.value), 48);
        zv::UiFactory::Rect(label->gameObject())->Stretch();
        left += s.width;
    }
}

// Builds the needle at the row's centre, 400 short of either end of the swing. The caller must
// still connect the returned pointer to the roulette and the menu.
RoulettePointer* Needle(const widgets::ScreenContext& c, zv::Transform* row) {
    zv::GameObject* needle = zv::GameObject::Create<zv::RectTransform>("_pointer", row);
    // 70 taller than the row and centred on it, so 35 sticks out above and 35 below.
    zv::UiFactory::Place(needle, {0.5f, 0.5f}, {0.0f, 0.0f}, {26.0f, kRowHeight + 70.0f});
    zv::Image* bar = widgets::Box(c, needle->transform(), "Needle", Palette::White, 13.0f);
    bar->SetBorder(4.0f, Palette::Ink);
    zv::UiFactory::Rect(bar->gameObject())->Stretch();
    zv::Image* knob = widgets::Picture(c, needle->transform(), "Knob", c.art.WhiteCircle());
    knob->SetColor(Palette::Red);
    widgets::TopCentre(knob->gameObject(), -22.0f, {56.0f, 56.0f});
    auto* swing = needle->AddComponent<RouletteSwing>();
    swing->amplitude = kSwingAmplitude;
    swing->period = kSwingPeriod;
    return needle->AddComponent<RoulettePointer>();
}

}  // namespace

// Builds the row, then ties the parts together: roulette and pointer know each other, the pointer
// knows the menu, and the menu knows the roulette.
void BuildRoulette(const widgets::ScreenContext& c, zv::Transform* card, DeathMenuController& menu, float y) {
    zv::GameObject* row = zv::GameObject::Create<zv::RectTransform>("_roulette", card);
    // The 35 leaves room for the needle's upper overhang, which puts the needle's top at y.
    widgets::TopCentre(row, y + 35.0f, {kRowWidth, kRowHeight});
    auto* roulette = row->AddComponent<Roulette>();
    Sectors(c, row->transform());
    RoulettePointer* pointer = Needle(c, row->transform());
    pointer->_roulette = roulette;
    pointer->_deathMenuController = &menu;
    roulette->_pointer = pointer;
    // Starts as x2 to agree with the sector under the needle's starting end.
    zv::Text* value = widgets::Label(c, card, "_multiplyRewardIndexText", "x2", 96,
                                     zv::TextAnchor::MiddleCenter, Palette::Gold);
    // The needle reaches down to y + 200, so the text at y + 215 clears it by 15.
    widgets::TopCentre(value->gameObject(), y + 35.0f + kRowHeight + 50.0f, {400.0f, 130.0f});
    roulette->_multiplyRewardIndexText.emplace_back(value);
    menu._roulette = roulette;
}

}  // namespace game::frame
