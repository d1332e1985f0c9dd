#pragma once
#include "platform/scene/Component.h"

// Tells the player, once a session, that progress cannot be saved for now (the disk is
// full, another game holds the store, the file cannot be written): a line at the top of
// the home screen for a few seconds. While the store writes, it adds nothing.
class SaveNotice final : public Component {
public:
    static constexpr float kShownSeconds = 6;

private:
    void Start() override;
    void Update() override;

    static inline bool _told = false; // this session
    GameObject* _line = nullptr;
    float _shown = 0;
};
