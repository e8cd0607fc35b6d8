#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtKit.h"
#include "game/menu/AllScript.h"

#include <memory>
#include <string>

namespace zv {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace zv

namespace game::menu {

// What the main menu's builders share: the controls' style, the pictures, the hub they wire to and
// the click every button makes.
struct MenuContext {
    zv::UiFactory ui;
    art::ArtKit& kit;
    AllScript& hub;
    std::shared_ptr<zv::AudioClip> click;
};

// A full-screen panel: title bar with its back button, and the area below for its contents.
struct PanelFrame {
    zv::GameObject* root;
    zv::Transform* body;
    zv::Vector2 bodySize;
};

// Sizes in pixels of the 1080 × 1920 reference screen; positions from the parent's top-left
// corner, y downwards.
inline constexpr float kScreenWidth = 1080.0f;
inline constexpr float kScreenHeight = 1920.0f;
inline constexpr float kMargin = 40.0f;

zv::UiStyle MenuStyle(art::ArtKit& kit);

zv::RectTransform* TopLeft(zv::GameObject* object, float x, float y, zv::Vector2 size);
// Centred horizontally in the parent, its top `y` below the parent's top.
zv::RectTransform* TopCentre(zv::GameObject* object, float y, zv::Vector2 size);

// A bold label with an ink outline, readable on any picture.
zv::Text* Label(const MenuContext& c, zv::Transform* parent, const std::string& name, const std::string& text,
                int fontSize, zv::TextAnchor anchor = zv::TextAnchor::MiddleCenter,
                zv::Color color = zv::Color::White());
// Body text: regular weight, no outline, wrapping inside its rectangle.
zv::Text* Paragraph(const MenuContext& c, zv::Transform* parent, const std::string& name,
                    const std::string& text, int fontSize, zv::Color color);
zv::Image* Picture(const MenuContext& c, zv::Transform* parent, const std::string& name,
                   std::shared_ptr<zv::Sprite> sprite);
// A flat rounded box of one colour, corners `radius` pixels; it lets the pointer through.
zv::Image* Box(const MenuContext& c, zv::Transform* parent, const std::string& name, zv::Color color,
               float radius = 26.0f);

// A chunky push button in one of the kit's colours with a bold outlined label.
zv::Button* ChunkyButton(const MenuContext& c, zv::Transform* parent, const std::string& name,
                         const std::string& label, art::ButtonColor color, int fontSize);
// A round button with an icon and a short label under it; the rectangle is the button alone.
zv::Button* IconButton(const MenuContext& c, zv::Transform* parent, const std::string& name, art::Icon icon,
                       art::ButtonColor color, const std::string& label, float size);
// A dark pill with a currency picture at its left end; returns its number label, named `name`.
zv::Text* CounterPill(const MenuContext& c, zv::Transform* parent, const std::string& name,
                      std::shared_ptr<zv::Sprite> icon, float x, float y, float width);

// Panel `name` (hidden) under `parent`: a tinted screen over the menu's background, a title bar
// with `title` and the back button named `closeOperation` that runs it, and a rounded body.
PanelFrame MakePanelFrame(const MenuContext& c, zv::Transform* parent, const std::string& name,
                          const std::string& title, const std::string& closeOperation,
                          void (AllScript::*close)());

// Plays the click on the hub's effect source whenever the button is clicked.
void AddClickSound(const MenuContext& c, zv::Button* button);
// Runs a hub operation, after the click sound, when the button is clicked.
void Bind(const MenuContext& c, zv::Button* button, void (AllScript::*operation)());
template <typename Arg>
void Bind(const MenuContext& c, zv::Button* button, void (AllScript::*operation)(Arg), Arg argument) {
    AddClickSound(c, button);
    AllScript* hub = &c.hub;
    button->onClick.Add([hub, operation, argument] { (hub->*operation)(argument); });
}

}  // namespace game::menu
