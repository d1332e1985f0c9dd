#pragma once
#include "platform/scene/GameObject.h"

// Helpers over lists of scene components.
class ListUtils {
public:
    // Destroys the object of every component still in the list, in order, then empties it.
    template <class List> static void ClearAndDestroy(List& list) {
        for (const auto& component : list)
            if (component)
                Object::Destroy(&component->gameObject());
        list.clear();
    }
};
