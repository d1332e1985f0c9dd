#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/editor/CommandResult.h"

class EditorSession;

// The editor's commands, one line each, words apart ("quotes" keep spaces in a word). The
// tools' buttons run these, and so do edit scripts. Coordinates are map units.
//   tool NAME                      the tool in hand (select, building, tree, street, park,
//                                  spawn, zone, point, look, map)
//   grid STEP                      snap pointer positions to STEP (0: off)
//   add building|park X0 Y0 X1 Y1  a rectangle by two corners
//   add street X0 Y0 X1 Y1 [WIDTH] a street along its centre line, straightened to x or y
//   add tree X Y [SIZE] | add zone X Y [RADIUS] | add spawn X Y | add point X Y
//   select KIND INDEX... | select-add KIND INDEX | select-rect X0 Y0 X1 Y1 | select-none
//   move DX DY | resize W [H] | rotate | delete | copy | paste DX DY
//   set FIELD VALUE                height, color, radius ... of the selected objects
//   map size|name|nbMinionMax|refillShareOfMatch VALUE (nbMinionMax: the units it holds)
//   look KEY[.KEY] VALUE | walls KEY VALUE | obstacles N COLOR|off
//   undo | redo | check | save [PATH] | publish [DIR [PICTURE.png]] | play
//   recover | discard-recovery (the work an earlier run left unsaved)
//   view X Y HEIGHT | screenshot PATH
class EditorCommands {
public:
    static CommandResult Run(EditorSession& session, std::string_view line);
    static std::vector<std::string> Split(std::string_view line);
};
