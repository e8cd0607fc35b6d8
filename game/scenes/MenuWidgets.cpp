/*
 * Assembles the menu's controls from the UI factory's plain objects and the art kit's sprites.
 * Simple pieces such as labels, pictures and boxes are configured here and reused inside the round
 * buttons, the counter pills and the panel frames. Pills and panel frames come back already
 * placed; the other controls are left for the caller to position, usually with the top-left or
 * top-centre helper. Clicks are wired through one path that adds the sound first and the hub's
 * operation second. Nothing is stored between calls: the factory, kit, hub and click clip all
 * arrive in the context.
 */
#include "game/scenes/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/art/ArtUiStyle.h"
#include "game/art/Palette.h"

namespace game::menu {

using art::Palette;

namespace {

constexpr float kTitleBarHeight = 190.0f;
constexpr float kBackButtonSize = 130.0f;
constexpr float kPillHeight = 76.0f;
// Taller than the pill on purpose: the icon overhangs it by 10 above and below.
constexpr float kPillIcon = 96.0f;

void AddOutline(zv::GameObject* object, float width) {
    auto* outline = object->AddComponent<zv::Outline>();
    outline->SetEffectColor(Palette::Ink);
    outline->SetEffectDistance({width, width});
}

}  // namespace

// Changes a local copy of the kit's style. ChunkyButton paints its own label white afterwards, so
// the ink colour shows on buttons made straight from the factory.
zv::UiStyle MenuStyle(art::ArtKit& kit) {
    zv::UiStyle s = art::ArtUiStyle(kit);
    s.buttonText = Palette::Ink;
    return s;
}

// Anchors run from the bottom up, so the parent's top is 1 and a downward `y` has to be negated: y
// = 24 is placed at -24.
zv::RectTransform* TopLeft(zv::GameObject* object, float x, float y, zv::Vector2 size) {
    return zv::UiFactory::Place(object, {0.0f, 1.0f}, {x, -y}, size);
}

zv::RectTransform* TopCentre(zv::GameObject* object, float y, zv::Vector2 size) {
    return zv::UiFactory::Place(object, {0.5f, 1.0f}, {0.0f, -y}, size);
}

zv::Text* Label(const MenuContext& c, zv::Transform* parent, const std::string& name, const std::string& text,
                int fontSize, zv::TextAnchor anchor, zv::Color color) {
    zv::Text* label = c.ui.CreateText(parent, name, text, fontSize, anchor);
    label->SetBold(true);
    label->SetColor(color);
    // Text too long for its rectangle shrinks to half the size at most, rounded down: 34 may go to
    // 17. The outline is thicker from size 48 up.
    label->SetBestFit(true, fontSize / 2, fontSize);
    AddOutline(label->gameObject(), fontSize >= 48 ? 4.0f : 3.0f);
    return label;
}

zv::Text* Paragraph(const MenuContext& c, zv::Transform* parent, const std::string& name,
                    const std::string& text, int fontSize, zv::Color color) {
    // Unlike Label it asks for no best fit, so the caller must give a rectangle large enough for
    // the text.
    zv::Text* paragraph = c.ui.CreateText(parent, name, text, fontSize, zv::TextAnchor::UpperLeft);
    paragraph->SetColor(color);
    paragraph->SetLineSpacing(1.15f);
    return paragraph;
}

zv::Image* Picture(const MenuContext& c, zv::Transform* parent, const std::string& name,
                   std::shared_ptr<zv::Sprite> sprite) {
    zv::Image* image = c.ui.CreateImage(parent, name, zv::Color::White());
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    // Pictures often lie on top of buttons; as pointer targets they would take the click from the
    // control below.
    image->SetRaycastTarget(false);
    return image;
}

zv::Image* Box(const MenuContext& c, zv::Transform* parent, const std::string& name, zv::Color color,
               float radius) {
    zv::Image* box = c.ui.CreateImage(parent, name, color);
    box->SetCornerRadius(radius);
    box->SetRaycastTarget(false);
    return box;
}

zv::Button* ChunkyButton(const MenuContext& c, zv::Transform* parent, const std::string& name,
                         const std::string& label, art::ButtonColor color, int fontSize) {
    zv::Button* button = c.ui.CreateButton(parent, name, label);
    // Relies on the factory's button having an image on itself and a text among its children;
    // neither lookup is checked.
    button->GetComponent<zv::Image>()->SetSprite(c.kit.Button(color));
    auto* text = button->GetComponentInChildren<zv::Text>(true);
    text->SetColor(zv::Color::White());
    text->SetFontSize(fontSize);
    text->SetBestFit(true, fontSize / 2, fontSize);
    AddOutline(text->gameObject(), fontSize >= 48 ? 4.0f : 3.0f);
    return button;
}

// `size` scales only the icon and the label. The button's own rectangle is not set here, so the
// caller must place it with the same size or the parts won't match.
zv::Button* IconButton(const MenuContext& c, zv::Transform* parent, const std::string& name, art::Icon icon,
                       art::ButtonColor color, const std::string& label, float size) {
    zv::Image* face = c.ui.CreateImage(parent, name, zv::Color::White());
    face->SetSprite(c.kit.RoundButton(color));
    face->SetPreserveAspect(true);
    auto* button = face->gameObject()->AddComponent<zv::Button>();
    button->SetTargetGraphic(face);
    button->SetTintChildren(true);
    zv::Image* symbol = Picture(c, face->transform(), "Icon", c.kit.IconSprite(icon));
    // For a size of 130 the icon is 72.8 wide and sits 3.9 above the centre.
    zv::UiFactory::Place(symbol->gameObject(), {0.5f, 0.5f}, {0.0f, size * 0.03f},
                         {size * 0.56f, size * 0.56f});
    if (!label.empty()) {
        zv::Text* text = Label(c, face->transform(), "Label", label, 34);
        zv::UiFactory::Place(text->gameObject(), {0.5f, 0.0f}, {0.0f, -40.0f}, {size + 70.0f, 50.0f});
        // Moves the pivot from the text's bottom edge to its middle, so the offset of -40 now
        // marks its centre: at 50 high it covers 15 to 65 below the button instead of overlapping
        // it.
        zv::UiFactory::Rect(text->gameObject())->SetPivot({0.5f, 0.5f});
    }
    return button;
}

zv::Text* CounterPill(const MenuContext& c, zv::Transform* parent, const std::string& name,
                      std::shared_ptr<zv::Sprite> icon, float x, float y, float width) {
    // A radius of half the height makes the ends fully round.
    zv::Image* pill = Box(c, parent, name + "Pill", Palette::Ink.WithAlpha(0.72f), kPillHeight / 2);
    TopLeft(pill->gameObject(), x, y, {width, kPillHeight});
    pill->SetBorder(3.0f, zv::Color(1, 1, 1, 0.25f));
    zv::Image* picture = Picture(c, pill->transform(), name + "Icon", std::move(icon));
    TopLeft(picture->gameObject(), -kPillIcon * 0.3f, (kPillHeight - kPillIcon) / 2, {kPillIcon, kPillIcon});
    zv::Text* number = Label(c, pill->transform(), name, "0", 42, zv::TextAnchor::MiddleLeft);
    // The icon ends at 67.2 and the number starts at 76.8. A pill 220 wide leaves 123.2 for it
    // after the 20 at the right, and larger numbers shrink through the label's best fit.
    TopLeft(number->gameObject(), kPillIcon * 0.8f, 0.0f, {width - kPillIcon * 0.8f - 20.0f, kPillHeight});
    return number;
}

PanelFrame MakePanelFrame(const MenuContext& c, zv::Transform* parent, const std::string& name,
                          const std::string& title, const std::string& closeOperation,
                          void (AllScript::*close)()) {
    // Not a Box, which lets the pointer through: the tinted screen has to catch clicks meant for
    // the menu beneath it.
    zv::Image* screen = c.ui.CreateImage(parent, name, Palette::Ink.WithAlpha(0.62f));
    zv::UiFactory::Rect(screen->gameObject())->Stretch();
    zv::Image* bar = Box(c, screen->transform(), "TitleBar", Palette::Navy.WithAlpha(0.9f), 0.0f);
    TopLeft(bar->gameObject(), 0.0f, 0.0f, {kScreenWidth, kTitleBarHeight});
    zv::Text* heading = Label(c, bar->transform(), "Title", title, 68);
    // Keeps 190 free on both sides, which leaves 700 for the title and clears the back button
    // ending at 36 + 130 = 166.
    TopCentre(heading->gameObject(), 40.0f, {kScreenWidth - 2 * (kBackButtonSize + 60.0f), 110.0f});
    zv::Button* back = IconButton(c, bar->transform(), closeOperation, art::Icon::Back,
                                  art::ButtonColor::Blue, "", kBackButtonSize);
    TopLeft(back->gameObject(), 36.0f, (kTitleBarHeight - kBackButtonSize) / 2,
            {kBackButtonSize, kBackButtonSize});
    Bind(c, back, close);

    // Works out to 1000 × 1670: 1920 less the bar's 190, the gap of 20 and the bottom margin of
    // 40. It is returned so that contents can be laid out without asking the hidden panel.
    const zv::Vector2 bodySize{kScreenWidth - 2 * kMargin, kScreenHeight - kTitleBarHeight - 20.0f - kMargin};
    zv::Image* body = c.ui.CreatePanel(screen->transform(), "Body");
    TopLeft(body->gameObject(), kMargin, kTitleBarHeight + 20.0f, bodySize);
    screen->gameObject()->SetActive(false);
    return {screen->gameObject(), body->transform(), bodySize};
}

void AddClickSound(const MenuContext& c, zv::Button* button) {
    AllScript* hub = &c.hub;
    // Captures the hub's address and its own share of the clip, not the context, which may be gone
    // by the time of a click. The hub must outlive the button.
    button->onClick.Add([hub, clip = c.click] { hub->SetSoundOneShot(clip, 1.0f); });
}

// Each call adds listeners and replaces none, so binding a button twice plays the sound and runs
// the operation twice.
void Bind(const MenuContext& c, zv::Button* button, void (AllScript::*operation)()) {
    AddClickSound(c, button);
    button->onClick.Add(&c.hub, operation);
}

}  // namespace game::menu
