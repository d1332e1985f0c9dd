/*
 * Walks a slash-separated path down the tree, one name per level, taking the first child that
 * matches at each.
 */
#include "game/content/UiLayout.h"

const UiLayout::Node* UiLayout::Node::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const Node& child : children) {
        if (child.name != head)
            continue;
        return slash == std::string::npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}
