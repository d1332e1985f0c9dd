#pragma once
#include <string>

#include "platform/scene/Component.h"

class MinionBase;

// The heads-up display. The ranking, the floating texts and the end screens come with the
// display's own work; until then these calls show nothing.
class UIManager final : public Component {
public:
    static UIManager* Instance;

    void UpdatePoints() {}
    void FeedbackMinionEnrolled(MinionBase&, const std::string&, float) {}
    // The player's finishing place.
    int GameOver(bool) { return 10; }

private:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
