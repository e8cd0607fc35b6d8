#include "game/minigames/pong/BouncySurfaceZorbPong.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/pong/BallZorbPong.h"

void BouncySurfaceZorbPong::OnCollisionEnter2D(const zv::Collision2D& collision) {
    zv::Rigidbody2D* body = collision.rigidbody;
    if (body == nullptr || body->GetComponent<BallZorbPong>() == nullptr || collision.contactCount == 0)
        return;
    // The normal points from the ball into this surface: its opposite leads away from it.
    const zv::Vector2 away = -collision.GetContact(0).normal;
    body->AddForce(away * bounceStrength, zv::ForceMode2D::Impulse);
}
