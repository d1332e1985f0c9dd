/*
 * Looks the body up through the other collider at each call; null when it has none.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

Rigidbody* Collision::rigidbody() const {
    return _other.attachedRigidbody();
}
