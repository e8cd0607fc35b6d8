#include "game/minigames/jump/JumpAutopilot.h"

#include "engine/automation/DebugSwitches.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/jump/Jumper.h"
#include "game/minigames/jump/PlatformSpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Assets::Src::Scripts::Zorb_Jump {
namespace {

using Assets::Scripts::Zorb_Jump::HqdEnemy;
using Assets::Scripts::Zorb_Jump::HqdProjectile;
using Assets::Scripts::Zorb_Jump::Platform;
using Assets::Scripts::Zorb_Jump::PlatformType;

constexpr float kFullSpeed = Jumper::kMaxTilt * Jumper::kSteeringSpeed;
constexpr float kFooting = 0.5f;        // how far inside a platform's end it aims
constexpr float kOverlap = 0.25f;       // how much of the character over a platform still lands
constexpr float kReactSeconds = 0.15f;  // steering takes this long to get going
constexpr float kLookAhead = 1.0f;      // seconds it looks ahead for enemies and shots
constexpr float kStep = 0.05f;
// Centre distances at which an enemy or a shot touches the character (its box's corner), and the
// room it wants beyond them: less, and it steps aside even at the cost of its landing.
constexpr float kEnemyReach = 1.2f;
constexpr float kShotReach = 0.95f;
constexpr float kClearance = 0.3f;

constexpr float kCommitSeconds = 0.25f;  // how long a step aside lasts before it can aim again

using Flight = JumpAutopilot::Flight;

// Seconds until the feet come down to `height`, or none when they never reach it.
std::optional<float> TimeToComeDown(const Flight& f, float height) {
    const float rise = height - f.Feet();
    const float d = f.velocity.y * f.velocity.y - 2.0f * f.gravity * rise;
    if (d < 0.0f) return std::nullopt;
    const float t = (f.velocity.y + std::sqrt(d)) / f.gravity;
    return t >= 0.0f ? std::optional<float>(t) : std::nullopt;
}

// Where a platform sliding between its borders will be in `t` seconds.
float PlatformXAt(const Platform& p, float t) {
    const float x = p.transform()->position().x;
    if (p.PlatformType != PlatformType::Movement) return x;
    const float span = Platform::_rightBorder - Platform::_leftBorder;
    float travelled = x - Platform::_leftBorder + p._movementDirection.x * Platform::_movementSpeed * t;
    travelled = std::fmod(std::fmod(travelled, 2 * span) + 2 * span, 2 * span);
    return Platform::_leftBorder + (travelled <= span ? travelled : 2 * span - travelled);
}

}  // namespace

void JumpAutopilot::Awake() {
    zv::DebugSwitches::Get().Register(this, "Autopilot", [this] { SetOn(!_isOn); });
}

void JumpAutopilot::SetOn(bool on) {
    _isOn = on;
    if (!on) Hold(0);
}

void JumpAutopilot::OnDisable() {
    Hold(0);
}

void JumpAutopilot::Update() {
    if (zv::Input::GetKeyDown(zv::KeyCode::F8) && zv::Engine::Current().Config().development) SetOn(!_isOn);
    if (!_isOn) return;
    const Jumper* jumper = Jumper::Instance.Get();
    if (jumper == nullptr || jumper->IsKnockedOut() || !jumper->gameObject()->activeInHierarchy()) {
        Hold(0);
        return;
    }
    const Flight now = Now(*jumper);
    Hold(Choose(now, Planned(now)));
}

JumpAutopilot::Flight JumpAutopilot::Now(const Jumper& jumper) {
    const auto* box = jumper.GetComponent<zv::BoxCollider2D>();
    const zv::Vector2 size = box != nullptr ? box->size() : zv::Vector2{1.0f, 1.0f};
    return {jumper.transform()->position().xy(), jumper.Rigidbody->velocity(), jumper.horizontal,
            -zv::Physics2D::gravity().y * jumper.Rigidbody->gravityScale(), size / 2.0f};
}

// One step of `seconds` holding `direction`: the steering eases as the player's does; landings are
// not foreseen.
JumpAutopilot::Flight JumpAutopilot::Flight::After(int direction, float seconds) const {
    Flight next = *this;
    next.tilt = zv::Mathf::MoveTowards(tilt, static_cast<float>(direction) * Jumper::kMaxTilt,
                                       Jumper::kTiltRate * seconds);
    next.velocity.x = next.tilt * Jumper::kSteeringSpeed;
    next.position.x =
        std::clamp(position.x + next.velocity.x * seconds, Jumper::kLeftLimit, Jumper::kRightLimit);
    next.position.y = position.y + velocity.y * seconds - 0.5f * gravity * seconds * seconds;
    next.velocity.y = velocity.y - gravity * seconds;
    return next;
}

// Towards the chosen landing spot, letting go early enough to come to rest over it.
int JumpAutopilot::Planned(const Flight& f) const {
    const std::optional<Aim> aim = ChooseLanding(f);
    if (!aim) return 0;
    const float dx = aim->x - f.position.x;
    const float vx = f.velocity.x;
    const float stopping = std::abs(vx) * kReactSeconds * 0.5f;
    if (std::abs(dx) <= std::max(0.1f, stopping) && dx * vx >= 0.0f) return 0;
    return dx > 0.0f ? 1 : -1;
}

std::optional<JumpAutopilot::Aim> JumpAutopilot::ChooseLanding(const Flight& f) const {
    if (!_spawner || f.gravity <= 0.0f) return std::nullopt;

    std::optional<Aim> best;
    float bestNeed = 0.0f;
    auto consider = [&](float centreX, float top, float halfWidth, const Platform* platform, bool spring) {
        if (top > f.Feet() && f.velocity.y <= 0.0f) return;  // passed on the way down
        const std::optional<float> t = TimeToComeDown(f, top + 0.05f);
        if (!t) return;
        const float cx = platform != nullptr ? PlatformXAt(*platform, *t) : centreX;
        const float landing = halfWidth + f.half.x - kOverlap;
        const float need = std::max(0.0f, std::abs(cx - f.position.x) - landing);
        if (need > kFullSpeed * std::max(0.0f, *t - kReactSeconds)) return;
        const float reach = std::max(0.0f, halfWidth - kFooting);
        const float spot = std::clamp(f.position.x, cx - reach, cx + reach);
        const float rank = top + (spring ? 6.0f : 0.0f);
        if (!best || rank > best->top + 0.01f || (std::abs(rank - best->top) <= 0.01f && need < bestNeed)) {
            best = Aim{spot, rank};
            bestNeed = need;
        }
    };
    for (const zv::Ref<Platform>& p : _spawner->Platforms().PoolList()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        const auto* collider = p->GetComponent<zv::BoxCollider2D>();
        const float halfWidth = collider != nullptr ? collider->size().x / 2 : 1.0f;
        const zv::Vector3 at = p->transform()->position();
        const float top = at.y + (collider != nullptr ? collider->size().y / 2 : 0.0f);
        consider(at.x, top, halfWidth, p.Get(), false);
        if (const auto* spring = p->GetTrampoline()) {
            const zv::Vector3 s = spring->transform()->position();
            consider(s.x, s.y + 0.2f, 0.4f, nullptr, true);
        }
    }
    return best;
}

// The room between the character and the nearest enemy or shot over the next kLookAhead seconds
// if it held `direction` from now on.
float JumpAutopilot::Clearance(const Flight& from, int direction) const {
    float nearest = std::numeric_limits<float>::max();
    auto check = [&](zv::Vector2 start, zv::Vector2 velocity, float reach) {
        Flight f = from;
        for (float t = 0.0f; t <= kLookAhead; t += kStep) {
            nearest = std::min(nearest, zv::Vector2::Distance(f.position, start + velocity * t) - reach);
            f = f.After(direction, kStep);
        }
    };
    for (const zv::Ref<HqdEnemy>& enemy : _spawner->Enemies().PoolList()) {
        if (!enemy->gameObject()->activeInHierarchy() || !enemy->IsAbleToAttack()) continue;
        check(enemy->transform()->position().xy(), {}, kEnemyReach);
        for (const zv::Ref<HqdProjectile>& shot : enemy->Pooler().PoolList()) {
            if (!shot->gameObject()->activeInHierarchy() || !shot->IsAbleToMove()) continue;
            check(shot->transform()->position().xy(), shot->TargetPosition().Normalized() * shot->_speed,
                  kShotReach);
        }
    }
    return nearest;
}

// The planned way while it is clear; else the clearest way that still leaves somewhere to land,
// else the clearest way.
int JumpAutopilot::Choose(const Flight& now, int planned) const {
    if (!_spawner) return planned;
    const float plannedRoom = Clearance(now, planned);
    if (plannedRoom >= kClearance) return planned;
    int best = planned;
    float bestRoom = plannedRoom;
    bool bestLands = false;
    for (int direction : {-1, 0, 1}) {
        if (direction == planned) continue;
        const float room = Clearance(now, direction);
        const bool lands =
            room >= kClearance && ChooseLanding(now.After(direction, kCommitSeconds)).has_value();
        if ((lands && !bestLands) || (lands == bestLands && room > bestRoom + 0.05f)) {
            best = direction;
            bestRoom = room;
            bestLands = lands;
        }
    }
    return best;
}

void JumpAutopilot::Hold(int direction) {
    if (direction == _held) return;
    zv::Input& input = zv::Input::Get();
    if (_held != 0) input.FeedKeyUp(_held > 0 ? zv::KeyCode::RightArrow : zv::KeyCode::LeftArrow);
    if (direction != 0) input.FeedKeyDown(direction > 0 ? zv::KeyCode::RightArrow : zv::KeyCode::LeftArrow);
    _held = direction;
}

}  // namespace Assets::Src::Scripts::Zorb_Jump
