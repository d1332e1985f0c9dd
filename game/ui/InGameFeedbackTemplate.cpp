/*
 * Makes a floating text whose label and behaviour share one object, switched off only after both
 * are attached and wired, so a new copy starts out inactive.
 */
#include "game/ui/InGameFeedbackTemplate.h"

#include "game/ui/InGameFeedback.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/GameObject.h"

Prefab InGameFeedbackTemplate::Build() {
    return {"FeedbackText", [] {
                GameObject* root = GameObject::Create("FeedbackText");
                auto* text = root->AddComponent<WorldText>();
                root->AddComponent<InGameFeedback>()->references.Text = text;
                root->SetActive(false);
                return root;
            }};
}
