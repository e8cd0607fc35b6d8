/*
 * Builds a showcase screen of interface elements, in either of two styles: the factory's default
 * with a coin painted here, or the art kit's with its own coin. Both entry points end in Build,
 * which sets up a camera with two coins in the world, then a canvas with a title and five panels
 * at fixed places on a screen 1080 wide. The panels don't depend on one another. Their callbacks
 * run long after the building functions have returned, so they capture shared counters, handles
 * and strings by value, and test each handle before using it.
 */
#include "game/scenes/GalleryScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtKit.h"
#include "game/art/ArtUiStyle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {
namespace {

using zv::GameObject;
using zv::Ref;
using zv::Text;
using zv::Transform;
using zv::UiFactory;
using zv::Vector2;

constexpr float kMargin = 40.0f;  // panel edges from the screen edges and contents from the panel edges
// The screen's 1080 less a margin of 40 at each side.
constexpr float kFullWidth = 1000.0f;
// Two halves and a gap of 30 make up the full width: 485 + 30 + 485 = 1000.
constexpr float kHalfWidth = 485.0f;

// Places an object by its top-left corner, `x`, `y` pixels from its parent's top-left corner.
zv::RectTransform* TopLeft(GameObject* o, float x, float y, Vector2 size) {
    // Callers count y downwards while Place counts it upwards, hence the minus sign.
    return UiFactory::Place(o, {0.0f, 1.0f}, {x, -y}, size);
}

// Returns the panel's transform as the parent for its contents, whose positions then count from
// the panel's own corner. The header takes 20 to 76, so contents start at 90 or lower.
Transform* Panel(const UiFactory& ui, Transform* canvas, const char* name, const char* title, float x,
                 float y, Vector2 size) {
    zv::Image* panel = ui.CreatePanel(canvas, name);
    TopLeft(panel->gameObject(), x, y, size);
    Text* header = ui.CreateText(panel->transform(), std::string(name) + "Header", title, 42,
                                 zv::TextAnchor::MiddleLeft);
    header->SetBold(true);
    TopLeft(header->gameObject(), kMargin, 20.0f, {size.x - 2 * kMargin, 56.0f});
    return panel->transform();
}

// A rounded, softly lit badge painted in code, 64 pixels square with 26-pixel corners that keep
// their size when it is stretched (a 9-slice).
std::shared_ptr<zv::Sprite> BadgeSprite() {
    constexpr int kSize = 64;
    constexpr float kRadius = 24.0f;
    std::vector<std::uint8_t> px(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance outside the inner square whose corners are rounded by kRadius.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSize - kRadius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSize - kRadius);
            // The distance from the pixel's centre to the nearest point of the inner square.
            // Corner pixel (0, 0) is clamped to (24, 24), so d = hypot(23.5, 23.5), about 33.2,
            // which is outside the radius and transparent. At the middle of the left edge d is
            // 23.5, which is still inside.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // The extra half centres a one-pixel ramp on the edge: alpha is 1 at d = 23.5, 0.5 at
            // 24 and 0 at 24.5, which smooths the corners.
            const float alpha = zv::Mathf::Clamp01(kRadius - d + 0.5f);
            const bool rim = d > kRadius - 2.5f;
            // The rim is evenly bright, while the inside fades from 0.78 in the top row to about
            // 0.60 in the bottom one.
            const float light = rim ? 1.0f : 0.78f - 0.18f * static_cast<float>(y) / kSize;  // lit from above
            std::uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
            // The rim's extra 40 can't overflow a byte: the largest channel is 0x8A, or 138, and
            // 138 + 40 = 178. A brighter base colour would need a clamp here.
            p[0] = static_cast<std::uint8_t>(std::lround(0x3A * light + (rim ? 40 : 0)));
            p[1] = static_cast<std::uint8_t>(std::lround(0x42 * light + (rim ? 40 : 0)));
            p[2] = static_cast<std::uint8_t>(std::lround(0x8A * light + (rim ? 40 : 0)));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * alpha));
        }
    }
    auto sprite = zv::Sprite::Create(zv::Texture::FromPixels(kSize, kSize, std::move(px)), "Badge");
    // The border is 2 wider than the corner radius of 24, so the whole curve stays in the
    // unstretched corners. A strip of 64 - 52 = 12 is left in the middle to stretch.
    for (int& edge : sprite->border) edge = 26;
    return sprite;
}

void Buttons(const UiFactory& ui, Transform* canvas) {
    Transform* p = Panel(ui, canvas, "ButtonsPanel", "Кнопки", kMargin, 200.0f, {kFullWidth, 400.0f});
    zv::Button* ok = ui.CreateButton(p, "OkButton", "Нажми меня");
    TopLeft(ok->gameObject(), kMargin, 100.0f, {440.0f, 120.0f});
    zv::Button* reset = ui.CreateButton(p, "ResetButton", "Сбросить", false);
    TopLeft(reset->gameObject(), 520.0f, 100.0f, {440.0f, 120.0f});
    zv::Button* disabled = ui.CreateButton(p, "DisabledButton", "Недоступна");
    TopLeft(disabled->gameObject(), kMargin, 250.0f, {440.0f, 120.0f});
    disabled->SetInteractable(false);
    // The counter sits on a 9-sliced sprite, with a filled bar that grows a tenth a click.
    zv::Image* badge = ui.CreateImage(p, "CounterBadge", zv::Color::White());
    badge->SetSprite(BadgeSprite());
    // Slicing relies on the border set in BadgeSprite; without it the rounded corners would be
    // pulled out of shape at 440 by 120.
    badge->SetType(zv::ImageType::Sliced);
    TopLeft(badge->gameObject(), 520.0f, 250.0f, {440.0f, 120.0f});
    zv::Image* bar = ui.CreateImage(badge->transform(), "ClickProgress", ui.style().accent);
    bar->SetType(zv::ImageType::Filled);
    bar->SetCornerRadius(5.0f);
    bar->SetFillAmount(0.0f);
    UiFactory::Place(bar->gameObject(), {0.5f, 0.0f}, {0.0f, 16.0f}, {380.0f, 10.0f});
    // A sibling of the badge, created after it so that the text lies on top. Its box is 20 shorter
    // than the badge, which lifts the centred words by 10 to make room for the bar.
    Text* counter = ui.CreateText(p, "ClickCounter", "Нажатий: 0");
    TopLeft(counter->gameObject(), 520.0f, 250.0f, {440.0f, 100.0f});

    // Both click handlers and `show` hold this same counter. A plain local would be gone by the
    // first click, and separate copies would let the reset miss the clicks.
    auto clicks = std::make_shared<int>(0);
    Ref<Text> label = counter;
    Ref<zv::Image> progress = bar;
    auto show = [clicks, label, progress] {
        if (label) label->SetText(fmt::format("Нажатий: {}", *clicks));
        zv::Image* image = progress.Get();
        if (image == nullptr) return;
        // Stops a tween still running from the last click, so that two don't write the fill at
        // once. SetTarget below ties the new tween to the image, which is how the next Kill finds
        // it.
        zv::Tween::Kill(image);
        // Starts from the bar's current fill, so quick clicks carry on without a jump. The end is
        // capped at ten clicks: 3 clicks give 0.3, while 12 give 1.0 although the label still says
        // 12.
        zv::Tween::To<float>([image] { return image->fillAmount(); },
                             [image](float v) { image->SetFillAmount(v); },
                             static_cast<float>(std::min(*clicks, 10)) / 10.0f, 0.3f)
            .SetTarget(image);
    };
    ok->onClick.Add([clicks, show] {
        ++*clicks;
        show();
    });
    reset->onClick.Add([clicks, show] {
        *clicks = 0;
        // Goes through the same path as a click, so the label returns to zero at once and the bar
        // runs back to empty.
        show();
    });
}

void Texts(const UiFactory& ui, Transform* canvas) {
    Transform* p = Panel(ui, canvas, "TextPanel", "Текст", kMargin, 625.0f, {kFullWidth, 300.0f});
    Text* longText = ui.CreateText(p, "LongText",
                                   "Съешь же ещё этих мягких французских булок, да выпей чаю. Длинный текст "
                                   "переносится по словам и остаётся внутри своей рамки.",
                                   36, zv::TextAnchor::UpperLeft);
    longText->SetColor(ui.style().mutedText);
    TopLeft(longText->gameObject(), kMargin, 90.0f, {920.0f, 130.0f});
    Text* fit = ui.CreateText(p, "FitText", "Надпись сама уменьшается, чтобы поместиться", 48,
                              zv::TextAnchor::MiddleLeft);
    // The sentence is too long for 920 pixels at size 48, and the box is just 44 tall, so it shows
    // the shrinking at work. It won't go below 16.
    fit->SetBestFit(true, 16, 48);
    fit->SetBold(true);
    TopLeft(fit->gameObject(), kMargin, 230.0f, {920.0f, 44.0f});
}

void Controls(const UiFactory& ui, Transform* canvas) {
    Transform* p = Panel(ui, canvas, "ControlsPanel", "Настройки", kMargin, 950.0f, {kFullWidth, 480.0f});
    Text* label = ui.CreateText(p, "VolumeLabel", "Громкость", 0, zv::TextAnchor::MiddleLeft);
    TopLeft(label->gameObject(), kMargin, 90.0f, {260.0f, 72.0f});
    zv::Slider* volume = ui.CreateSlider(p, "Volume", 0.0f, 100.0f, 50.0f);
    volume->SetWholeNumbers(true);
    TopLeft(volume->gameObject(), 310.0f, 90.0f, {520.0f, 72.0f});
    // The "50" repeats the slider's starting value, because the handler below runs on changes and
    // doesn't fill in the first value.
    Text* value = ui.CreateText(p, "VolumeValue", "50", 0, zv::TextAnchor::MiddleRight);
    value->SetBold(true);
    TopLeft(value->gameObject(), 840.0f, 90.0f, {120.0f, 72.0f});
    Ref<Text> shown = value;
    volume->onValueChanged.Add([shown](float v) {
        if (shown) shown->SetText(fmt::format("{}", zv::Mathf::RoundToInt(v)));
    });

    // The rows cover three states: on, off, and on but disabled. A new state needs just a new
    // entry here.
    const struct {
        const char* name;
        const char* label;
        bool on;
        bool enabled;
    } toggles[] = {{"Music", "Музыка", true, true},
                   {"Sounds", "Звуки", false, true},
                   {"Vibration", "Вибрация (недоступно)", true, false}};
    // Rows of 90 start at 180, below the slider that ends at 162, and the third ends at 450 in a
    // panel 480 tall. A fourth row would need a taller panel.
    float y = 180.0f;
    for (const auto& t : toggles) {
        zv::Toggle* toggle = ui.CreateToggle(p, t.name, t.label, t.on);
        toggle->SetInteractable(t.enabled);
        TopLeft(toggle->gameObject(), kMargin, y, {920.0f, 90.0f});
        y += 90.0f;
    }
}

void Inputs(const UiFactory& ui, Transform* canvas) {
    Transform* p = Panel(ui, canvas, "InputPanel", "Ввод", kMargin, 1455.0f, {kHalfWidth, 430.0f});
    zv::InputField* name = ui.CreateInputField(p, "PlayerName", "Введите имя…");
    name->SetCharacterLimit(16);
    TopLeft(name->gameObject(), kMargin, 90.0f, {405.0f, 110.0f});
    Text* greeting = ui.CreateText(p, "Greeting", "Привет, игрок!", 34, zv::TextAnchor::MiddleLeft);
    greeting->SetColor(ui.style().mutedText);
    // The greeting takes in a name of up to 16 characters, so it may shrink from 34 to 20 to fit
    // its 405 pixels.
    greeting->SetBestFit(true, 20, 34);
    TopLeft(greeting->gameObject(), kMargin, 210.0f, {405.0f, 56.0f});
    Ref<Text> shown = greeting;
    name->onValueChanged.Add([shown](const std::string& text) {
        // Clearing the field brings back the starting text instead of a greeting with an empty
        // name.
        if (shown) shown->SetText(text.empty() ? "Привет, игрок!" : "Привет, " + text + "!");
    });
    zv::InputField* code = ui.CreateInputField(p, "PromoCode", "Промокод");
    // Shows a field that already holds text, set without raising a change event.
    code->SetTextWithoutNotify("ЗОРБ2024");
    TopLeft(code->gameObject(), kMargin, 280.0f, {405.0f, 110.0f});
}

void List(const UiFactory& ui, Transform* canvas) {
    // The left edge is 1080 - 40 - 485 = 555. The input panel ends at 40 + 485 = 525, which leaves
    // the gap of 30.
    Transform* p = Panel(ui, canvas, "ListPanel", "Список", 1080.0f - kMargin - kHalfWidth, 1455.0f,
                         {kHalfWidth, 430.0f});
    Text* selection = ui.CreateText(p, "ListSelection", "не выбрано", 32, zv::TextAnchor::MiddleRight);
    selection->SetColor(ui.style().mutedText);
    TopLeft(selection->gameObject(), 200.0f, 20.0f, {245.0f, 56.0f});
    zv::ScrollRect* list = ui.CreateScrollView(p, "List", true, 12.0f);
    TopLeft(list->gameObject(), kMargin, 90.0f, {405.0f, 310.0f});
    Ref<Text> shown = selection;
    // Twenty rows of 84 come to 1680 pixels before spacing, far more than the 310 on view, so the
    // list has something to scroll.
    for (int i = 1; i <= 20; ++i) {
        const std::string label = fmt::format("Строка {}", i);
        zv::Button* row = ui.CreateButton(list->content(), fmt::format("Row{}", i), label, false);
        // Rows aren't placed by hand like the other elements; the scroll content lays them out and
        // takes each height from this element.
        row->gameObject()->AddComponent<zv::LayoutElement>()->SetPreferredHeight(84.0f);
        // The label is captured by value, so each row keeps its own text after the loop's string
        // is gone.
        row->onClick.Add([shown, label] {
            if (shown) shown->SetText(label);
        });
    }
}

// A gold coin painted in code, 128 pixels across (shown 80 reference pixels wide), for the world
// sprites beside the title.
std::shared_ptr<zv::Sprite> CoinSprite() {
    constexpr int kSize = 128;
    std::vector<std::uint8_t> px(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1 to 1 across the coin: x = 0 gives about -0.992 and x = 127
            // about 0.992, so d = 1 is the coin's edge.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The distance to the edge in pixels, as the radius is 128 / 2 = 64 of them. Alpha
            // falls from 1 to 0 over the last pixel, between d of about 0.984 and 1.
            const float edge = zv::Mathf::Clamp01((1.0f - d) * kSize * 0.5f);  // antialiased rim
            // Beyond 0.78 lies an even, darker rim. Inside, the light comes from the upper left:
            // dx + dy = -1 gives 1.125 and +1 gives 0.875. The clamps below are needed for values
            // over 1, as 255 * 1.125 would not fit in a byte.
            const float shade = d > 0.78f ? 0.75f : 1.0f - 0.25f * (dx + dy) * 0.5f;
            std::uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::lround(255 * zv::Mathf::Clamp01(shade)));
            p[1] = static_cast<std::uint8_t>(std::lround(190 * zv::Mathf::Clamp01(shade)));
            p[2] = static_cast<std::uint8_t>(std::lround(50 * zv::Mathf::Clamp01(shade)));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * edge));
        }
    }
    // At 160 pixels per unit the coin is 128 / 160 = 0.8 units wide, which is 80 reference pixels
    // at 100 per unit.
    return zv::Sprite::Create(zv::Texture::FromPixels(kSize, kSize, std::move(px)), "Coin", {0.5f, 0.5f},
                              160.0f);
}

void World(std::shared_ptr<zv::Sprite> coin) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<zv::Camera>();
    // The size is half the view's height: 2 * 9.6 = 19.2 units, or 1920 reference pixels.
    camera->SetOrthographicSize(9.6f);  // 100 reference pixels per unit
    camera->SetBackgroundColor(zv::Color::Hex(0x1B1F3B));
    for (const auto& [name, x] : {std::pair{"CoinLeft", -4.5f}, std::pair{"CoinRight", 4.5f}}) {
        GameObject* o = GameObject::Create(name);
        // The title's box runs from 40 to 130, so its middle is 85 pixels, or 0.85 units, below
        // the top: 9.6 - 0.85 = 8.75. Moving the title means working this out again, since the
        // coins aren't on the canvas.
        o->transform()->SetPosition({x, 8.75f, 0.0f});  // level with the title
        o->AddComponent<zv::SpriteRenderer>()->SetSprite(coin);
    }
}

void Build(const UiFactory& ui, std::shared_ptr<zv::Sprite> coin) {
    // Hands over this function's share of the coin, so `coin` must not be used after this line.
    World(std::move(coin));
    GameObject* canvas = ui.CreateCanvas("Canvas");
    Text* title = ui.CreateText(canvas->transform(), "Title", "Галерея", 72);
    title->SetBold(true);
    TopLeft(title->gameObject(), kMargin, 40.0f, {kFullWidth, 90.0f});
    Text* subtitle =
        ui.CreateText(canvas->transform(), "Subtitle", "Все элементы интерфейса во всех состояниях", 34);
    subtitle->SetColor(ui.style().mutedText);
    TopLeft(subtitle->gameObject(), kMargin, 130.0f, {kFullWidth, 50.0f});
    // The panels stack with gaps of 25: 200 to 600, 625 to 925, 950 to 1430, and then the last two
    // side by side from 1455 to 1885. A taller panel means moving those below it, and little room
    // is left above 1920.
    Buttons(ui, canvas->transform());
    Texts(ui, canvas->transform());
    Controls(ui, canvas->transform());
    Inputs(ui, canvas->transform());
    List(ui, canvas->transform());
}

}  // namespace

// The default factory and the coin painted above, so this version draws nothing from the art kit.
void BuildGalleryScene() {
    Build(UiFactory{}, CoinSprite());
}

void BuildArtGalleryScene() {
    // Sprites drawn at their painted size: 128-pixel coins shown 80 pixels wide.
    auto coin = std::make_shared<zv::Sprite>(*art::ArtKit::Shared().Coin());
    // Changes a copy, so the art kit's shared coin keeps its own scale for other users. The result
    // is 0.8 units wide whatever the picture's size: 128 pixels give 160 per unit, and 256 would
    // give 320.
    coin->pixelsPerUnit = static_cast<float>(coin->width) / 0.8f;
    Build(UiFactory{art::ArtUiStyle(art::ArtKit::Shared())}, std::move(coin));
}

}  // namespace game
