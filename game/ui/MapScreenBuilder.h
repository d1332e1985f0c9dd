#pragma once

class MapUIManager;

// Lays out the map screen: a panel over the lower part of the screen, so that the map
// pressed shows above it, with a scrolled column of map slots, the select button, the
// badge of the selected map, the unlock requirement and a back button.
class MapScreenBuilder {
public:
    // The home screen's button that opens the screen, and the screen's own.
    static constexpr const char* OpenButtonName = "MapButton";
    static constexpr const char* SelectButtonName = "SelectButton";
    static constexpr const char* BackButtonName = "BackButton";

    static MapUIManager& Build();
};
