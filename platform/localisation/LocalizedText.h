#pragma once
#include <string>

#include "platform/scene/Component.h"

// Keeps the Text on its object showing the translation of a key, in whatever language
// is current.
class LocalizedText final : public Component {
public:
    const std::string& key() const { return _key; }
    void SetKey(std::string key);

private:
    void OnEnable() override { Refresh(); }
    void Update() override;
    void Refresh();

    std::string _key;
    int _shownVersion = -1;
};
