#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class AllScript;
class AnimationCase;

// The introductory case a new player opens right after choosing a nickname. It pays nothing: it
// shows the starting brawler, which the new profile already owns. The first press opens it (and
// records that the first case was seen); the second returns to the main menu. Scene data.
class FirstCaseOpen : public zv::Component {
public:
    // The screen, the main menu, the prize view, the appearing case, the hint, the screen's sound.
    zv::Ref<zv::GameObject> firstBrawler, mainMenu, dropBrawler, emergenceCase, pressToOpen, audio;
    zv::Ref<zv::Button> but;
    zv::Ref<AllScript> _allScript;
    zv::Ref<zv::AudioSource> music;
    zv::Ref<AnimationCase> anim;
    bool press = false;

    static constexpr const char* SHOW_FIRST_CASE = "ShowFirstCase";

    // The screen's button.
    void Open();
    void OnButton();
    // End of the flash: the prize shows.
    void pop();
    // Records that the first case was seen (also for a returning player).
    void SaveOpenCaseVariable();

    void OnEnable() override;
};
