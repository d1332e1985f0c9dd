/*
 * Gives objects in the UI layouts one spelling of their slash-separated paths, and pairs paths
 * with the kind of thing expected there. The constants start from one of two places: the top of a
 * layout, or a row, prefab or panel that the caller has already found. The functions return lists
 * of Wired entries by layout or by repeated part; Under moves a part list below a parent, and Rows
 * supplies the numbered parents in a table. Paths are written out whole, not built from one
 * another, so renaming an object in a layout means changing its own constant and those of the
 * objects below it.
 */
#pragma once
#include <string>
#include <vector>

#include "game/content/UiLayout.h"

// The objects of the layouts that the game wires by name, shared by the loader (which
// refuses a layout without them) and the screen builders.
namespace UiLayoutPaths {
// What is expected at a path. Code that switches on this has to be extended along with it when a
// kind is added.
enum class Need { Object, Label, Image, Canvas, Button };
// One demand on a layout. The path is held by value, so an entry made from joined strings stays
// valid after the strings it came from are gone.
struct Wired {
    std::string path;
    // An entry written with the path alone, such as {Clock}, asks for Object; a stricter need has
    // to be given beside the path.
    Need need = Need::Object;
};

// HUD.
inline const std::string Game = "Game";
inline const std::string Ranking = "Game/Ranking";
// A child of Ranking, but not named in the Row0, Row1 form, so it is not among the rows that Rows
// describes for a table.
inline const std::string PinnedRow = "Game/Ranking/Pinned";
inline const std::string Clock = "Game/Clock";
inline const std::string TimerText = "Game/Clock/Time";
inline const std::string Kills = "Game/Kills";
inline const std::string KillText = "Game/Kills/Count";
inline const std::string Tuto = "Game/Tuto";
// Stands at the top level beside Game, not below it, so hiding or moving Game does not take the
// banner along.
inline const std::string BannerBackground = "BannerBackground";
inline const std::string SkinPopUpCanvas = "SkinPopUp";
// The constant is one level deeper than its name suggests: the object called SkinPopUp is
// SkinPopUpCanvas, and this is the Banner inside it. Both strings are valid paths, so mixing them
// up still finds an object.
inline const std::string SkinPopUp = "SkinPopUp/Banner";
inline const std::string SkinImage = "SkinPopUp/Banner/Icon";
inline const std::string SkinName = "SkinPopUp/Banner/Name";
// Parts of a ranking row, under the row.
inline const std::string RowBackground = "Background";
// A bare name like its neighbours: looked up from the layout's root it would be sought at the top
// level, so the row's path has to come first.
inline const std::string RowPosition = "Position";
inline const std::string RowIcon = "Icon";
inline const std::string RowScore = "Score";

// The HUD's prefabs: a leader's marker and the warning arrow, paths under their roots.
inline const std::string MarkerPrefab = "Marker";
inline const std::string MarkerInside = "Inside";
inline const std::string MarkerInsidePointer = "Inside/Pointer";
inline const std::string MarkerInsideFrame = "Inside/Frame";
inline const std::string MarkerInsideCount = "Inside/Frame/Count";
// Rank and Name have paths under Inside alone; the Outside face has a count but neither of these.
inline const std::string MarkerRank = "Inside/Frame/Rank";
inline const std::string MarkerName = "Inside/Name";
inline const std::string MarkerOutside = "Outside";
// This piece is called Arrow where the Inside face has Pointer, so swapping Inside for Outside in
// a path does not work here. It does for Frame, Count, Badge and Mark.
inline const std::string MarkerOutsideArrow = "Outside/Arrow";
inline const std::string MarkerOutsideFrame = "Outside/Frame";
inline const std::string MarkerOutsideCount = "Outside/Frame/Count";
// The team's mark on a disc, beside each face's count; shown only for a team with a mark.
inline const std::string MarkerInsideBadge = "Inside/Frame/Badge";
// The mark is a child of the badge, so it goes wherever the badge goes and is hidden with it.
inline const std::string MarkerInsideMark = "Inside/Frame/Badge/Mark";
inline const std::string MarkerOutsideBadge = "Outside/Frame/Badge";
inline const std::string MarkerOutsideMark = "Outside/Frame/Badge/Mark";
inline const std::string DangerArrowPrefab = "DangerArrow";
inline const std::string DangerCircle = "Circle";
inline const std::string DangerSign = "Circle/Sign";

// The settings panel, opened from the home screen's button.
inline const std::string SettingsPanel = "SettingsPanel";
// Here the top-level object's name is part of the path, unlike the prefab parts above, which start
// below their root.
inline const std::string SettingsPopup = "SettingsPanel/Popup";
inline const std::string SettingsClose = "SettingsPanel/Popup/Panel/Close";
// On, Off and Text are three siblings in a block named for the setting. Vibration, Effects and
// Music share this shape, so their paths differ in that one segment.
inline const std::string VibrationOn = "SettingsPanel/Popup/Panel/Vibration/On";
inline const std::string VibrationOff = "SettingsPanel/Popup/Panel/Vibration/Off";
inline const std::string VibrationText = "SettingsPanel/Popup/Panel/Vibration/Text";
inline const std::string EffectsOn = "SettingsPanel/Popup/Panel/Effects/On";
inline const std::string EffectsOff = "SettingsPanel/Popup/Panel/Effects/Off";
inline const std::string EffectsText = "SettingsPanel/Popup/Panel/Effects/Text";
inline const std::string MusicOn = "SettingsPanel/Popup/Panel/Music/On";
inline const std::string MusicOff = "SettingsPanel/Popup/Panel/Music/Off";
inline const std::string MusicText = "SettingsPanel/Popup/Panel/Music/Text";
// The privacy panel, from the settings panel's Privacy button: what is kept, and where.
inline const std::string PrivacyPanel = "SettingsPanel/Privacy";
inline const std::string PrivacyClose = "SettingsPanel/Privacy/Panel/Close";
// The constant says Database but the block in the layout is called Profile. The four places shown
// all end in Where, and the block's name alone tells them apart.
inline const std::string PrivacyDatabase = "SettingsPanel/Privacy/Panel/Profile/Where";
inline const std::string PrivacyRecordings = "SettingsPanel/Privacy/Panel/Recordings/Where";
inline const std::string PrivacyEditor = "SettingsPanel/Privacy/Panel/Editor/Where";
inline const std::string PrivacyDownloads = "SettingsPanel/Privacy/Panel/Downloads/Where";

// Game-over panels, each set: paths under the panel, the layout's one top-level object.
inline const std::string Dead = "Dead";
inline const std::string DeathPopUp = "Dead/PopUp";
inline const std::string KillerText = "Dead/PopUp/Killer";
inline const std::string KilledByText = "Dead/PopUp/KilledBy";
// This one reads the Xp block, while the place reached is DeathPositionText below. Both objects
// are called Value, so the segment before it decides which figure is meant.
inline const std::string RankText = "Dead/PopUp/Xp/Value";
inline const std::string DeathPositionText = "Dead/PopUp/Place/Value";
inline const std::string Timer = "Timer";
inline const std::string TimerPopUp = "Timer/PopUp";
inline const std::string Table = "Timer/PopUp/Table";
inline const std::string Transition = "Transition";
inline const std::string TransitionRect = "Transition/Ribbon";
inline const std::string TransitionText = "Transition/Ribbon/Text";
inline const std::string RewardSlot = "RewardSlot";
inline const std::string RVButton = "RewardSlot/RVButton";
inline const std::string TouchToContinue = "TouchToContinue";
inline const std::string RewardBox = "Reward";
// The text inside the box, not the box itself: the object called Reward is RewardBox. RewardSlot
// is a third, separate object that holds the button.
inline const std::string Reward = "Reward/Value";
inline const std::string KeepMatch = "KeepMatch";
// One letter away from KeepMatch and a different object; a slip between the two constants still
// compiles.
inline const std::string KeptMatch = "KeptMatch";
// Parts of a final-table row, under the row.
inline const std::string GoShadow = "Shadow";
inline const std::string GoBackground = "Background";
// The icon lies inside Background here, while a ranking row has its Icon directly under the row,
// so the two sets of row constants cannot stand in for each other.
inline const std::string GoIcon = "Background/Icon";
inline const std::string GoCount = "Background/Count";
inline const std::string GoName = "Background/Name";
// First, Second and Third are siblings of Background, not children, so hiding the background
// leaves them as they are.
inline const std::string GoFirst = "First";
inline const std::string GoSecond = "Second";
inline const std::string GoThird = "Third";
inline const std::string GoPlace = "Place";
inline const std::string GoDeath = "Death";
inline const std::string GoXp = "Xp";

// Home screen: paths under the layout's one top-level object, which holds the screen's
// controller. The pop-ups are apart from the container, which the skin and map screens hide.
inline const std::string HomeContainer = "Container";
inline const std::string PlayButton = "Container/PlayButton";
inline const std::string PlayButtonText = "Container/PlayButton/Text";
// The shadow is an object of its own beside the text, so what is set on Text does not reach it.
// The logo, medal and bar shadows are likewise separate objects.
inline const std::string PlayButtonTextShadow = "Container/PlayButton/Shadow";
inline const std::string NameField = "Container/NameField";
inline const std::string NameFieldText = "Container/NameField/Text";
inline const std::string NameFieldPlaceholder = "Container/NameField/Placeholder";
inline const std::string NameFieldFocus = "Container/NameField/Focus";
inline const std::string SkinButtonText = "Container/SkinButton/Text";
inline const std::string SkinButtonImage = "Container/SkinButton/Icon";
inline const std::string MapButtonText = "Container/MapButton/Text";
inline const std::string MapButtonImage = "Container/MapButton/Icon";
inline const std::string NextSkinButton = "Container/NextSkin";
inline const std::string PreviousSkinButton = "Container/PreviousSkin";
inline const std::string LogoText = "Container/Logo/Text";
inline const std::string LogoShadow = "Container/Logo/Shadow";
inline const std::string BestScore = "Container/Best/Score";
// Not the PrivacyPanel of the settings layout, although both paths end in Privacy.
inline const std::string PrivacyButton = "Container/Privacy";
inline const std::string Medal = "Container/Xp/Medal";
inline const std::string MedalShadow = "Container/Xp/MedalShadow";
inline const std::string XpBar = "Container/Xp/Bar";
inline const std::string XpBarShadow = "Container/Xp/BarShadow";
inline const std::string XpText = "Container/Xp/Text";
inline const std::string RVPanel = "Container/RVPanel";
inline const std::string RVReward = "Container/RVPanel/Reward";
inline const std::string RankUp = "RankUp";
inline const std::string RankUpFade = "RankUp/Fade";
// The segment is spelt PopUp here and in the game-over panels, but Popup in the settings, pause
// and display paths. The strings differ by case, so copy the layout's spelling exactly.
inline const std::string RankUpPopup = "RankUp/PopUp";
inline const std::string RankUpMedal = "RankUp/PopUp/Medal";
inline const std::string RankUpNextMedal = "RankUp/PopUp/NextMedal";
inline const std::string RankUpButton = "RankUp/PopUp/Continue";
inline const std::string RankUpReward = "RankUp/PopUp/Reward/Value";
inline const std::string SkinUnlock = "SkinUnlock";
// Fade and PopUp are siblings, so the pop-up can be moved or scaled without the fade behind it.
// The rank and map pop-ups are built the same way.
inline const std::string SkinUnlockFade = "SkinUnlock/Fade";
inline const std::string SkinUnlockPopup = "SkinUnlock/PopUp";
inline const std::string SkinUnlockImage = "SkinUnlock/PopUp/Icon";
inline const std::string SkinUnlockButton = "SkinUnlock/PopUp/Continue";
inline const std::string SkinUnlockName = "SkinUnlock/PopUp/Name";
inline const std::string MapUnlock = "MapUnlock";
inline const std::string MapUnlockFade = "MapUnlock/Fade";
inline const std::string MapUnlockPopup = "MapUnlock/PopUp";
inline const std::string MapUnlockImage = "MapUnlock/PopUp/Icon";
inline const std::string MapUnlockButton = "MapUnlock/PopUp/Continue";
inline const std::string MapUnlockName = "MapUnlock/PopUp/Name";

// The skin screen: paths under the layout's one top-level object.
inline const std::string SkinsContainer = "Container";
// Begins with Container just as the home screen's paths do. The string does not say which layout
// it belongs to, so it has to be looked up from the skin screen's own root.
inline const std::string SkinsProgressText = "Container/Progress/Text";
inline const std::string SkinsProgressBar = "Container/Progress/Bar/Fill";
inline const std::string SkinsViewport = "Container/List/Viewport";
inline const std::string SkinsContent = "Container/List/Viewport/Content";
// Columns are numbered from 0 with one constant apiece, so a fourth would need a Column3 constant
// here as well as the object in the layout.
inline const std::string SkinsColumn0 = "Container/List/Viewport/Content/Column0";
inline const std::string SkinsColumn1 = "Container/List/Viewport/Content/Column1";
inline const std::string SkinsColumn2 = "Container/List/Viewport/Content/Column2";
inline const std::string SkinsSelectButton = "Container/SelectButton";
inline const std::string SkinsSelectedDisplay = "Container/SelectedDisplay";
inline const std::string SkinsMission = "Container/MissionDisplay";
// The object is called Title in the layout, and the longer wording is in Description beside it.
inline const std::string SkinsMissionText = "Container/MissionDisplay/Title";
inline const std::string SkinsMissionDescription = "Container/MissionDisplay/Description";
inline const std::string SkinsMissionBar = "Container/MissionDisplay/Bar";
inline const std::string SkinsMissionBarShadow = "Container/MissionDisplay/BarShadow";
inline const std::string SkinsMissionProgress = "Container/MissionDisplay/Progress";
inline const std::string SkinsBackButton = "Container/BackButton";
// The skin screen's cell, paths under its root.
inline const std::string SkinSlotPrefab = "SkinSlot";
inline const std::string SlotSelectionPanel = "SelectionPanel";
inline const std::string SlotBackground = "Background";
inline const std::string SlotIcon = "Icon";
// Separate from SelectionPanel despite the close names; both sit directly under the cell's root.
inline const std::string SlotSelectedImage = "SelectedImage";
inline const std::string SlotLock = "Lock";

// The pause panel and the question asked before leaving a match or quitting.
inline const std::string PausePanel = "PausePanel";
inline const std::string PausePopup = "PausePanel/Popup";
inline const std::string PauseResume = "PausePanel/Popup/Panel/Resume";
// Confirm is beside Popup, not inside it, so the question can show while the pause pop-up is
// hidden.
inline const std::string PauseConfirm = "PausePanel/Confirm";
inline const std::string PauseQuestion = "PausePanel/Confirm/Panel/Question";
// The constant reaches the caption; the button is its parent, PausePanel/Confirm/Panel/Yes.
inline const std::string PauseYesText = "PausePanel/Confirm/Panel/Yes/Text";
inline const std::string PauseNoText = "PausePanel/Confirm/Panel/No/Text";

// The display and controls pages, opened from the settings panel's Display button.
inline const std::string SettingsDisplay = "SettingsPanel/Popup/Panel/Display";
// The top of a separate layout from SettingsDisplay above, which belongs to the settings panel, so
// the two are looked up from different roots.
inline const std::string DisplayPanel = "DisplayPanel";
inline const std::string DisplayPopup = "DisplayPanel/Popup";
inline const std::string DisplayFullscreenText = "DisplayPanel/Popup/Panel/Fullscreen/Text";
inline const std::string DisplayVsyncText = "DisplayPanel/Popup/Panel/Vsync/Text";
inline const std::string DisplaySmoothingText = "DisplayPanel/Popup/Panel/Smoothing/Text";
inline const std::string DisplayShadowsText = "DisplayPanel/Popup/Panel/Shadows/Text";
inline const std::string DisplayScaleText = "DisplayPanel/Popup/Panel/Scale/Text";
inline const std::string DisplayColoursText = "DisplayPanel/Popup/Panel/Colours/Text";
// The controls page shares DisplayPanel with the display page as its sibling, so hiding
// DisplayPanel hides both, and switching pages means acting on Popup and Controls.
inline const std::string ControlsPopup = "DisplayPanel/Controls";
inline const std::string ControlsUpText = "DisplayPanel/Controls/Panel/Up/Text";
inline const std::string ControlsLeftText = "DisplayPanel/Controls/Panel/Left/Text";
inline const std::string ControlsDownText = "DisplayPanel/Controls/Panel/Down/Text";
inline const std::string ControlsRightText = "DisplayPanel/Controls/Panel/Right/Text";

std::vector<Wired> Hud();
// These paths start below a row, so Under has to put the row's path in front before a lookup from
// the layout's root: Icon under Game/Ranking/Pinned becomes Game/Ranking/Pinned/Icon.
std::vector<Wired> RankingRowParts();
std::vector<Wired> MarkerParts();
std::vector<Wired> DangerArrowParts();
std::vector<Wired> SettingsParts();
std::vector<Wired> PauseParts();
std::vector<Wired> DisplayParts();
// Takes no argument for the set, so one list stands for both sets of game-over panels, and an
// object added to it is expected in each.
std::vector<Wired> GameOverPanel();
std::vector<Wired> GameOverRowParts();
std::vector<Wired> Home();
std::vector<Wired> Skins();
std::vector<Wired> SkinSlotParts();
// The parts, each under `parent`.
std::vector<Wired> Under(const std::string& parent, const std::vector<Wired>& parts);
// The paths of the rows (children named Row0, Row1 …) of the object at `table`, in order.
std::vector<std::string> Rows(const UiLayout::Node& root, const std::string& table);

// The callbacks a layout's button may name.
bool IsCallback(const std::string& name);
} // namespace UiLayoutPaths
