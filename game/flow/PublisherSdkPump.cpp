/*
 * Passes on unscaled frame time, so time scale leaves the SDK alone.
 */
#include "game/flow/PublisherSdkPump.h"

#include "platform/core/Time.h"
#include "platform/sdk/PublisherSdk.h"

void PublisherSdkPump::Update() {
    PublisherSdk::Update(Time::unscaledDeltaTime);
}
