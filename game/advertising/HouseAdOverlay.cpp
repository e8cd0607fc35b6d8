/*
 * Mirrors the ad network's current show on screen by polling it every frame. Ensure makes a
 * persistent canvas carrying the component; Update builds the widgets when a show first appears,
 * then refreshes the countdown and the close button, or hides the screen when there is no show.
 * Taps go the other way: the card and the close button only call the network, and the screen
 * changes when a later Update reads the new state.
 */
#include "game/advertising/HouseAdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <fmt/format.h>

#include <cmath>

namespace Src::Advertising::Adapters::Sdk {
namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 30000;
const zv::Color kBackdrop = zv::Color::Hex(0x10163A);
const zv::Color kCard = zv::Color::Hex(0x4FC3F7);
const zv::Color kBubble = zv::Color::Hex(0xE1F5FE, 0.45f);
const zv::Color kShine = zv::Color::Hex(0xFFFFFF, 0.9f);
const zv::Color kTitle = zv::Color::Hex(0x0D1B4C);
const zv::Color kPill = zv::Color::Hex(0xFFB531);

zv::RectTransform* Stretch(zv::GameObject* o) {
    zv::RectTransform* rt = zv::UiFactory::Rect(o);
    rt->Stretch();
    return rt;
}

// A shape that lets touches through to the card below it.
zv::Image* Decoration(const zv::UiFactory& ui, zv::Transform* parent, const char* name, zv::Color color,
                      float cornerRadius) {
    zv::Image* image = ui.CreateImage(parent, name, color);
    image->SetCornerRadius(cornerRadius);
    image->SetRaycastTarget(false);
    return image;
}

// The card's picture: a sky-blue field with bubbles of several sizes rising through its upper
// half (card coordinates from its lower-left corner; the card is 900 by 1250).
void PaintBubbles(const zv::UiFactory& ui, zv::Transform* card) {
    struct Bubble {
        float x, y, size;
    };
    constexpr Bubble kBubbles[] = {{110, 930, 150}, {330, 1080, 90}, {600, 880, 200}, {790, 1110, 70},
                                   {220, 730, 60},  {500, 720, 110}, {760, 700, 80}};
    for (const Bubble& b : kBubbles) {
        // A corner radius of half the side turns the square into a circle: a size of 150 gets a
        // radius of 75.
        zv::Image* bubble = Decoration(ui, card, "Bubble", kBubble, b.size * 0.5f);
        bubble->SetBorder(5.0f, zv::Color::White());
        zv::UiFactory::Place(bubble->gameObject(), {0, 0}, {b.x, b.y}, {b.size, b.size});
        // The highlight scales with its bubble: a size of 150 gives a spot 33 wide, with a radius
        // of 16.5.
        const float shine = b.size * 0.22f;
        zv::Image* spot = Decoration(ui, bubble->transform(), "Shine", kShine, shine * 0.5f);
        // Anchored to the bubble at 30% across and 70% up, so it sits left of and above the centre
        // at any size.
        zv::UiFactory::Place(spot->gameObject(), {0.3f, 0.7f}, {0, 0}, {shine, shine});
    }
}

zv::Text* Label(const zv::UiFactory& ui, zv::Transform* parent, const char* name, const std::string& text,
                int size, zv::Vector2 position, zv::Vector2 box, zv::Color color) {
    zv::Text* label = ui.CreateText(parent, name, text, size);
    label->SetColor(color);
    // Positions are measured from the bottom centre of the parent, so a negative x lies to the
    // left of the middle.
    zv::UiFactory::Place(label->gameObject(), {0.5f, 0}, position, box);
    return label;
}

}  // namespace

HouseAdOverlay* HouseAdOverlay::Ensure() {
    if (_instance) return _instance.Get();
    zv::GameObject* root = zv::UiFactory().CreateCanvas("HouseAdCanvas", kSortingOrder);
    // The overlay has to outlast scene changes, as it is made once while advertisements can appear
    // in any scene.
    zv::Object::DontDestroyOnLoad(root);
    // The component sits on the canvas root itself, which is why Build can parent the backdrop to
    // its own transform().
    _instance = root->AddComponent<HouseAdOverlay>();
    return _instance.Get();
}

std::string HouseAdOverlay::CountdownText(const zv::AdShow& show) {
    // Rounds up, so 4.2 seconds left reads as 5 and the label doesn't reach 0 while time remains.
    const int seconds = static_cast<int>(std::ceil(show.remainingSeconds));
    if (show.format == zv::AdFormat::Rewarded) {
        // The earned flag decides the text, not the clock: until it is set the label keeps
        // counting, even at 0 seconds.
        return show.rewardEarned ? "Награда получена!" : fmt::format("Награда через {} с", seconds);
    }
    // For other formats the label goes blank once no whole or partial second is left.
    return seconds > 0 ? fmt::format("Закрыть можно через {} с", seconds) : "";
}

void HouseAdOverlay::Build() {
    const zv::UiFactory ui;
    zv::Image* backdrop = ui.CreateImage(transform(), "AdScreen", kBackdrop);
    Stretch(backdrop->gameObject());  // catches every touch meant for the game
    // Everything below is parented under the backdrop, so switching this one object shows or hides
    // the whole advertisement.
    screen_ = backdrop->gameObject();

    Label(ui, backdrop->transform(), "AdMark", "Реклама", 36, {-380, 1780}, {260, 60}, ui.style().mutedText);

    zv::Button* card = ui.CreateButton(backdrop->transform(), "AdCard", "", true);
    // Used without a null check: this relies on CreateButton putting an Image on the button's own
    // object.
    zv::Image* cardImage = card->gameObject()->GetComponent<zv::Image>();
    cardImage->SetColor(kCard);
    zv::UiFactory::Place(card->gameObject(), {0.5f, 0}, {0, 420}, {900, 1250});
    // Captures nothing and asks for the network at the time of the click, so the handler holds no
    // pointer to this overlay.
    card->onClick.Add([] { zv::AdNetwork::Get().Click(); });
    PaintBubbles(ui, card->transform());
    Label(ui, card->transform(), "AdTitle", "Пузырьковый Зорб", 84, {0, 520}, {840, 120}, kTitle);
    Label(ui, card->transform(), "AdSlogan",
          "Новая головоломка от создателей Зорб Вимо!\nЛопай пузыри и собирай кристаллы.", 40, {0, 330},
          {820, 160}, kTitle);
    zv::Image* pill = Decoration(ui, card->transform(), "AdCallToAction", kPill, 50.0f);
    zv::UiFactory::Place(pill->gameObject(), {0.5f, 0}, {0, 80}, {600, 100});
    Label(ui, pill->transform(), "Text", "Скоро — бесплатно", 46, {0, 0}, {600, 100}, kTitle);

    countdown_ =
        Label(ui, backdrop->transform(), "AdCountdown", "", 44, {0, 300}, {900, 70}, zv::Color::White());
    close_ = ui.CreateButton(backdrop->transform(), "AdCloseButton", "Закрыть", false);
    zv::UiFactory::Place(close_->gameObject(), {0.5f, 0}, {0, 150}, {480, 120});
    close_->onClick.Add([] { zv::AdNetwork::Get().Close(); });
}

void HouseAdOverlay::Update() {
    const zv::AdShow* show = zv::AdNetwork::Get().CurrentShow();
    if (show == nullptr) {
        // Hides the screen for reuse instead of destroying it. The root that carries this
        // component is left active.
        if (screen_) screen_->SetActive(false);
        return;
    }
    // Must run before the lines below, because Build is what sets screen_, countdown_ and close_.
    if (!screen_) Build();
    screen_->SetActive(true);
    countdown_->SetText(CountdownText(*show));
    // Follows the network's own permission and not the countdown text, so the two needn't change
    // in the same frame.
    close_->SetInteractable(show->canClose);
}

}  // namespace Src::Advertising::Adapters::Sdk
