#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

class AllScript;

namespace Assets::Scripts::Case {

class OpenNewCaseSystem;

// A developer tool of the main scene, made only in the development environment (--dev). Each
// switch, once set, performs its action on the next frame and turns itself off: clearing owned
// brawlers, emptying the custom case, raising the case drop chance. Scripts set them with
// `debug-switch NAME`; the two that clear slots also take the slot: `debug-switch _clearBrawlerId 12`.
class DebugPanel : public zv::Component {
public:
    zv::Ref<AllScript> _allScript;  // found on the main camera's object when the panel wakes
    std::int32_t _lowId = 0;
    bool _clearCasePrefs = false;
    bool _clearAllBrawlers = false;
    bool _clearCustomCase = false;
    std::int32_t _id = 0;
    bool _clearBrawlerId = false;
    bool _isAbleCheatDropChance = false;
    zv::Ref<OpenNewCaseSystem> _openCaseSystem;

    void Awake() override;
    void Update() override;

private:
    void ClearCasePrefs();
    void ClearAllBrawlers();
    void ClearCustomCase();
    void ClearBrawler(std::int32_t id);
    void RegisterSwitches();
};

}  // namespace Assets::Scripts::Case
