#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace game::widgets {

// A call of `operation` on `target` with these arguments that does nothing once the target has
// been destroyed: the caller holds only a weak handle.
template <std::derived_from<zv::Component> T, typename... Params, typename... Args>
requires(sizeof...(Params) == sizeof...(Args)) std::function<void()> WeakCall(std::type_identity_t<T>* target,
                                                                              void (T::*operation)(Params...),
                                                                              Args... args) {
    return [target = zv::Ref<T>(target), operation, ... args = std::move(args)] {
        if (T* live = target.Get()) (live->*operation)(args...);
    };
}

// Plays the context's click whenever the button is clicked.
void AddClickSound(const ScreenContext& c, zv::Button* button);

// Runs `target`'s operation (with these arguments), after the click, whenever the button is
// clicked; once the target has been destroyed the button only clicks.
//   Bind(c, play, hub, &AllScript::Play);
//   Bind(c, card, hub, &AllScript::ChooseMiniGamesFunc, 2);
template <std::derived_from<zv::Component> T, typename... Params, typename... Args>
requires(sizeof...(Params) == sizeof...(Args)) void Bind(const ScreenContext& c, zv::Button* button,
                                                         std::type_identity_t<T>* target,
                                                         void (T::*operation)(Params...), Args... args) {
    AddClickSound(c, button);
    button->onClick.Add(WeakCall<T>(target, operation, std::move(args)...));
}
template <std::derived_from<zv::Component> T, typename... Params, typename... Args>
requires(sizeof...(Params) == sizeof...(Args)) void Bind(const ScreenContext& c, zv::Button* button,
                                                         std::type_identity_t<T>* target,
                                                         const Named<T, void(Params...)>& operation,
                                                         Args... args) {
    Bind<T>(c, button, target, operation.member, std::move(args)...);
}

// Runs `target`'s operation whenever the toggle's value changes. Toggles make no click: the music
// switch would click over the music it stops.
template <std::derived_from<zv::Component> T>
void Bind(zv::Toggle* toggle, std::type_identity_t<T>* target, void (T::*operation)()) {
    toggle->onValueChanged.Add([call = WeakCall<T>(target, operation)](bool) { call(); });
}

// Runs `target`'s operation after every change of the field's text.
template <std::derived_from<zv::Component> T>
void Bind(zv::InputField* field, std::type_identity_t<T>* target, void (T::*operation)()) {
    field->onValueChanged.Add([call = WeakCall<T>(target, operation)](const std::string&) { call(); });
}

}  // namespace game::widgets
