#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Assets::Src::Scripts::Zorb_Jump {
class CameraFollow;
class PlatformSpawner;
}  // namespace Assets::Src::Scripts::Zorb_Jump

namespace Assets::Scripts::Zorb_Jump {

// The band below the view that ends the play when the character falls into it and, following
// the view upwards, passes over what the character has left behind: every platform it has
// passed completely is put back on top of the column for a point; enemies and breaking
// platforms leave play. It is a sensor on a dynamic body that is kept awake, because Box2D
// reports nothing between a static platform and a static, kinematic or sleeping zone.
class DeathZone final : public zv::Component {
public:
    Src::Scripts::Zorb_Jump::PlatformSpawner* Spawner() const { return _platformSpawner; }
    Src::Scripts::Zorb_Jump::CameraFollow* Frame() const { return _cameraFollow; }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerExit2D(zv::Collider2D* other) override;

private:
    // Both on the main camera.
    zv::Ref<Src::Scripts::Zorb_Jump::PlatformSpawner> _platformSpawner;
    zv::Ref<Src::Scripts::Zorb_Jump::CameraFollow> _cameraFollow;
};

}  // namespace Assets::Scripts::Zorb_Jump
