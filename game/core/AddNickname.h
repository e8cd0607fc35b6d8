#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

class AllScript;

// The first start of the main scene. Once the profile has loaded, a new player (Authorization 0,
// or the older 1, which becomes 0) sees the nickname panel instead of the main menu; confirming a
// nickname writes the first-start defaults, shows the first free case and registers the player
// (Authorization 2). A registered player sees the main menu. Either way the services'
// initialisation is announced. Fields are scene data.
class AddNickname : public zv::Component {
public:
    zv::Ref<zv::InputField> inputName;
    // The confirm button, usable exactly while the name is not empty.
    zv::Ref<zv::Button> button;
    std::vector<zv::Ref<zv::Text>> selectorNicknameColorArray;
    zv::Ref<zv::GameObject> mainMenu, addNickname;
    // The first free case, carrying its FirstCaseOpen.
    zv::Ref<zv::GameObject> firstCase;
    zv::Ref<AllScript> allScript;
    std::vector<bool> zorbPassPriseMassTake, zorbPass2PriseMassTake;
    zv::Color color;

    static constexpr std::int32_t kNewPlayer = 0;
    static constexpr std::int32_t kOlderNewPlayer = 1;
    static constexpr std::int32_t kRegistered = 2;
    // The longest nickname the panel takes, in characters.
    static constexpr int kNicknameLimit = 20;

    void SetName();
    void CheakFill();
    // Writes the first-start defaults into the preference store and the profile.
    void LocalData();

    // Decides once the profile has loaded; a profile that does not load in time leaves the menu
    // shown and nothing reset.
    void Start() override;

private:
    void Decide();
};
