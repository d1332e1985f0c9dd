#pragma once

class MapUIManager;

// Lays out the map screen: a panel over the lower part of the screen, so that the map
// pressed shows above it, with a scrolled column of map slots, the select button, the
// badge of the selected map, the unlock requirement and a back button.
class MapScreenBuilder {
public:
    static MapUIManager& Build();
};
