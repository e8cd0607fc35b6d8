/*
 * Builds a hidden panel out of the shared widgets: a stretched tint holds the title bar and the
 * body, so switching the returned root shows or hides them together. The caller fills the body,
 * binds the back button and activates the root.
 */
#include "game/scenes/widgets/PanelFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/scenes/widgets/Layout.h"
#include "game/scenes/widgets/Widgets.h"

namespace game::widgets {
namespace {

using art::Palette;

constexpr float kTitleBarHeight = 190.0f;
constexpr float kBackButtonSize = 130.0f;

}  // namespace

PanelFrame MakePanelFrame(const ScreenContext& c, zv::Transform* parent, const Name& name,
                          const std::string& title, const Name& backName) {
    zv::Image* screen = c.ui.CreateImage(parent, name.text(), Palette::Ink.WithAlpha(0.62f));
    zv::UiFactory::Rect(screen->gameObject())->Stretch();
    zv::Image* bar = Box(c, screen->transform(), "TitleBar", Palette::Navy.WithAlpha(0.9f), 0.0f);
    TopLeft(bar->gameObject(), 0.0f, 0.0f, {kScreenWidth, kTitleBarHeight});
    zv::Text* heading = Label(c, bar->transform(), "Title", title, 68);
    // The side room is 130 + 60 = 190 on both sides, which keeps the heading centred and clear of
    // the back button, whose right edge is at 36 + 130 = 166.
    TopCentre(heading->gameObject(), 40.0f, {kScreenWidth - 2 * (kBackButtonSize + 60.0f), 110.0f});
    zv::Button* back = IconButton(c, bar->transform(), backName, art::Icon::Back, art::ButtonColor::Blue, "",
                                  kBackButtonSize);
    // Centred in the bar's height: (190 - 130) / 2 = 30 from the top.
    TopLeft(back->gameObject(), 36.0f, (kTitleBarHeight - kBackButtonSize) / 2,
            {kBackButtonSize, kBackButtonSize});

    const zv::Vector2 bodySize{kScreenWidth - 2 * kMargin, kScreenHeight - kTitleBarHeight - 20.0f - kMargin};
    zv::Image* body = c.ui.CreatePanel(screen->transform(), "Body");
    TopLeft(body->gameObject(), kMargin, kTitleBarHeight + 20.0f, bodySize);
    screen->gameObject()->SetActive(false);
    name.Fill(*screen->gameObject());
    return {screen->gameObject(), body->transform(), bodySize, back};
}

}  // namespace game::widgets
