/*
 * Deactivates objects marked PhoneSystemA at creation; the default value 0 leaves them alone.
 */
#include "game/presentation/DisableForPlatform.h"

#include "platform/scene/GameObject.h"

void DisableForPlatform::Awake() {
    if (platform == platformEnum::PhoneSystemA)
        gameObject().SetActive(false);
}
