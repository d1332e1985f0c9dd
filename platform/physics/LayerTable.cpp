/*
 * Keeps one name slot per layer, indexed by the layer's number, with an empty string marking a
 * slot nobody has named. Registration and both lookups rest on that mark, so an empty name can
 * never be a valid one.
 */
#include "platform/physics/LayerTable.h"

#include <algorithm>
#include <stdexcept>

namespace {
size_t IndexOf(Layer layer) {
    return static_cast<size_t>(layer);
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}
} // namespace

LayerTable::LayerTable() {
    _names[IndexOf(Layer::Default)] = "Default";
}

void LayerTable::Register(Layer layer, std::string_view name) {
    const std::string number = std::to_string(IndexOf(layer));
    if (name.empty())
        throw std::logic_error("physics layer " + number + " is given an empty name");
    // Has to come before the slot is read, as the array ends at LayerCount.
    if (!LayerMask::IsLayer(layer))
        throw std::logic_error("physics layer " + Quoted(name) + ": " + number + " is beyond the " +
                               std::to_string(LayerMask::LayerCount) + " layers");
    std::string& slot = _names[IndexOf(layer)];
    if (slot == name)
        return;
    if (!slot.empty())
        throw std::logic_error("physics layer " + number + " is " + Quoted(slot) + " already, not " +
                               Quoted(name));
    // The layer's own slot is known to be empty here, so a match belongs to another layer.
    if (std::find(_names.begin(), _names.end(), name) != _names.end())
        throw std::logic_error("physics layer name " + Quoted(name) + " is taken by layer " +
                               std::to_string(IndexOf(NameToLayer(name))));
    slot = name;
}

Layer LayerTable::NameToLayer(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    // An empty name would match the first unnamed slot, so it is refused even when found.
    if (name.empty() || found == _names.end())
        throw std::logic_error("no physics layer is named " + Quoted(name));
    return static_cast<Layer>(found - _names.begin());
}

std::string LayerTable::LayerToName(Layer layer) const {
    const size_t index = IndexOf(layer);
    // A layer beyond the table is no error here: 40 comes back as "40".
    if (index < _names.size() && !_names[index].empty())
        return _names[index];
    return std::to_string(index);
}
