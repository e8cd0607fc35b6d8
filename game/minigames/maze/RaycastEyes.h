#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class Ghost;
class Movement;

namespace Assets::Scripts::ZorbMan {

// A ghost that looks ahead while it wanders: seeing the player down its corridor makes it pursue
// for 10 s. Inside an area tagged "RaycastTrigger" it is blind, and it sees nothing before it has
// left one such area once.
class RaycastEyes final : public zv::Component {
public:
    // ---- scene data ----
    zv::LayerMask _layerMask;  // what the sight can hit: walls and the player
    zv::Ref<Movement> _movement;
    zv::Ref<Ghost> _ghost;

    static constexpr float kSightLength = 28.0f;
    static constexpr float _aggressiveDuration = 10.0f;
    static constexpr const char* kBlindZoneTag = "RaycastTrigger";

    bool _isAbleToRay = false;

    void Init();
    bool IsAggressionRunning() const { return _aggressionRun != 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;
    void OnTriggerExit2D(zv::Collider2D* other) override;

private:
    zv::RoutineId _aggressionRun = 0;
};

}  // namespace Assets::Scripts::ZorbMan
