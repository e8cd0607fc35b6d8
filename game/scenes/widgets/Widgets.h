#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "game/art/IconArt.h"
#include "game/art/UiArt.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <memory>
#include <string>

namespace zv {
class Button;
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace zv

// The widgets every screen is built from, each created under `parent` with its name (and field,
// see Name). Sizes in reference pixels.
namespace game::widgets {

// An empty area filling its parent, to show, hide or move a group of widgets at once.
zv::GameObject* Layer(const Name& name, zv::Transform* parent);
// A bold label with an ink outline, readable on any picture; it shrinks (to half its size at
// most) to fit its rectangle.
zv::Text* Label(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& text,
                int fontSize, zv::TextAnchor anchor = zv::TextAnchor::MiddleCenter,
                zv::Color color = zv::Color::White());
// Body text: regular weight, no outline, wrapping inside its rectangle.
zv::Text* Paragraph(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& text,
                    int fontSize, zv::Color color);
// A picture kept in its proportions; it lets the pointer through.
zv::Image* Picture(const ScreenContext& c, zv::Transform* parent, const Name& name,
                   std::shared_ptr<zv::Sprite> sprite);
// A flat rounded box of one colour, corners `radius` pixels; it lets the pointer through.
zv::Image* Box(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Color color,
               float radius = 26.0f);

// A translucent dark card with a faint rim, corners `radius` pixels: the ground of a group of
// widgets on a panel (an offer, a row of figures). It lets the pointer through.
zv::Image* Card(const ScreenContext& c, zv::Transform* parent, const Name& name, float radius = 36.0f);

// A chunky push button in one of the kit's colours with a bold outlined label.
zv::Button* ChunkyButton(const ScreenContext& c, zv::Transform* parent, const Name& name,
                         const std::string& label, art::ButtonColor color, int fontSize);
// A round button with an icon and a short label under it (none when empty); the rectangle is the
// button alone.
zv::Button* IconButton(const ScreenContext& c, zv::Transform* parent, const Name& name, art::Icon icon,
                       art::ButtonColor color, const std::string& label, float size);
// Makes a picture or box a button that tints its children when pressed.
zv::Button* MakePressable(zv::Image* face);
// A clear button without a press effect over the whole of `parent`: a tap anywhere on a screen.
zv::Button* ClearTap(const ScreenContext& c, zv::Transform* parent, const Name& name);
// An on/off switch with its label in bold at its left.
zv::Toggle* Switch(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& label,
                   bool on);
// A dark pill with a currency picture at its left end, placed at (x, y); returns its number label,
// named `name`.
zv::Text* CounterPill(const ScreenContext& c, zv::Transform* parent, const Name& name,
                      std::shared_ptr<zv::Sprite> icon, float x, float y, float width);
// A vertically scrolling grid of `columns` cells of `cell` size, clipped to its rectangle; add
// the cells under its content(). Place the returned view's object.
zv::ScrollRect* ScrollGrid(zv::Transform* parent, const Name& name, zv::Vector2 cell, int columns,
                           float spacing = 16.0f, float padding = 16.0f);
// A yellow progress bar from 0 to 1 that the player cannot drag, without a handle, placed by its
// bottom centre at `position` from its parent's.
zv::Slider* ProgressBar(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Vector2 position,
                        float width);

// A one-line text field with `placeholder` shown while it is empty; its text `fontSize` pixels.
zv::InputField* TextBox(const ScreenContext& c, zv::Transform* parent, const Name& name,
                        const std::string& placeholder, int fontSize);

}  // namespace game::widgets
