/*
 * Lists what the code expects to find in each screen's layout: the button callbacks a file may
 * name, and for each screen, row or prefab the paths of its parts with the kind of object each
 * must be. UiLayoutLoader checks its finished trees against these lists. The paths are relative,
 * and where they start depends on the list: the layout's root, a single panel, a row or a prefab.
 * Rows finds the rows a table really has, and Under puts a row's path in front of its parts, so
 * one list serves them all.
 */
#include "game/content/UiLayoutPaths.h"

#include <algorithm>
#include <array>

namespace UiLayoutPaths {
namespace {
// The names a layout may put in "button"; ReadFields refuses others. Adding one here only lets
// layouts use it and gives it nothing to do. The literals differ in length but decay to const
// char*, which lets std::array work out one element type for all.
constexpr std::array Callbacks{"QUIT",
                               "FS_TIMER",
                               "FS_DEAD",
                               "FS_CONTINUE",
                               "DOUBLE_XP",
                               "PLAY",
                               "NEXT_SKIN",
                               "PREVIOUS_SKIN",
                               "SKINS",
                               "MAPS",
                               "SETTINGS",
                               "PRIVACY",
                               "RV_ADDITIONAL",
                               "HIDE_RANK_UP",
                               "UNLOCK_COMPLETE",
                               "MAP_UNLOCK_COMPLETE",
                               "SETTINGS_CLOSE",
                               "SETTINGS_VIBRATION",
                               "SETTINGS_SOUND_EFFECTS",
                               "SETTINGS_MUSIC",
                               "SETTINGS_POLICY",
                               "PRIVACY_CLOSE",
                               "SETTINGS_DISPLAY",
                               "DISPLAY_FULLSCREEN",
                               "DISPLAY_VSYNC",
                               "DISPLAY_SMOOTHING",
                               "DISPLAY_SHADOWS",
                               "DISPLAY_SCALE_DOWN",
                               "DISPLAY_SCALE_UP",
                               "DISPLAY_COLOURS",
                               "DISPLAY_CONTROLS",
                               "DISPLAY_CLOSE",
                               "CONTROLS_UP",
                               "CONTROLS_LEFT",
                               "CONTROLS_DOWN",
                               "CONTROLS_RIGHT",
                               "CONTROLS_CLOSE",
                               "PAUSE_RESUME",
                               "PAUSE_SETTINGS",
                               "PAUSE_LEAVE",
                               "CONFIRM_YES",
                               "CONFIRM_NO",
                               "KEEP_MATCH",
                               "SKIN_SELECT",
                               "SKIN_BACK",
                               "SKIN_SLOT"};
} // namespace

// Paths from the layout's root. The ranking appears only as a whole: its rows vary in number, so
// ReadHudLayout checks them through RequireRows.
std::vector<Wired> Hud() {
    return {{Game},
            {Ranking},
            {Clock},
            {TimerText, Need::Label},
            {Kills},
            {KillText, Need::Label},
            {Tuto},
            {BannerBackground},
            {SkinPopUpCanvas, Need::Canvas},
            {SkinPopUp},
            {SkinImage, Need::Image},
            {SkinName, Need::Label}};
}

// Paths from one row, used for each numbered row of the ranking and for PinnedRow. A part added
// here must therefore be in all of them.
std::vector<Wired> RankingRowParts() {
    return {{RowBackground, Need::Image},
            {RowPosition, Need::Label},
            {RowIcon, Need::Image},
            {RowScore, Need::Label}};
}

// Paths from the marker prefab, which ReadPrefabs reads and checks apart from the HUD's objects. A
// part without its label or image stops the load, before any copy is made.
std::vector<Wired> MarkerParts() {
    return {{MarkerInside},
            {MarkerInsidePointer, Need::Image},
            {MarkerInsideFrame, Need::Image},
            {MarkerInsideCount, Need::Label},
            {MarkerRank, Need::Image},
            {MarkerName, Need::Label},
            {MarkerOutside},
            {MarkerOutsideArrow, Need::Image},
            {MarkerOutsideFrame, Need::Image},
            {MarkerOutsideCount, Need::Label},
            {MarkerInsideBadge},
            {MarkerInsideMark, Need::Image},
            {MarkerOutsideBadge},
            {MarkerOutsideMark, Need::Image}};
}

// Neither entry names a need of its own, so both rely on the default in Wired.
std::vector<Wired> DangerArrowParts() {
    return {{DangerCircle}, {DangerSign}};
}

// Need::Button is met by any callback that IsCallback accepts: Require looks for a non-empty name
// and does not compare which one it is.
std::vector<Wired> SettingsParts() {
    return {{SettingsPanel},
            {SettingsPopup},
            {SettingsClose},
            {VibrationOn, Need::Image},
            {VibrationOff, Need::Image},
            {VibrationText, Need::Label},
            {EffectsOn, Need::Image},
            {EffectsOff, Need::Image},
            {EffectsText, Need::Label},
            {MusicOn, Need::Image},
            {MusicOff, Need::Image},
            {MusicText, Need::Label},
            {SettingsDisplay, Need::Button},
            {PrivacyPanel},
            {PrivacyClose, Need::Button},
            {PrivacyDatabase, Need::Label},
            {PrivacyRecordings, Need::Label},
            {PrivacyEditor, Need::Label},
            {PrivacyDownloads, Need::Label}};
}

// Two pop-ups share this list and this layout, so the controls' parts must be in the same file as
// the display's.
std::vector<Wired> DisplayParts() {
    return {{DisplayPanel},
            {DisplayPopup},
            {DisplayFullscreenText, Need::Label},
            {DisplayVsyncText, Need::Label},
            {DisplaySmoothingText, Need::Label},
            {DisplayShadowsText, Need::Label},
            {DisplayScaleText, Need::Label},
            {DisplayColoursText, Need::Label},
            {ControlsPopup},
            {ControlsUpText, Need::Label},
            {ControlsLeftText, Need::Label},
            {ControlsDownText, Need::Label},
            {ControlsRightText, Need::Label}};
}

// Paths from the root of a layout that also brings its own scaler, which the settings and display
// panels do not.
std::vector<Wired> PauseParts() {
    return {{PausePanel},
            {PausePopup},
            {PauseResume},
            {PauseConfirm},
            {PauseQuestion, Need::Label},
            {PauseYesText, Need::Label},
            {PauseNoText, Need::Label}};
}

// Paths from the panel object. The "normal" and the "getReward" set are both checked against this
// one list, so a part added here has to go into both sets. Table is only listed as an object;
// RequireRows looks at what it holds.
std::vector<Wired> GameOverPanel() {
    return {{Dead},
            {DeathPopUp},
            {KillerText, Need::Label},
            {KilledByText, Need::Label},
            {RankText, Need::Label},
            {DeathPositionText, Need::Label},
            {Timer},
            {TimerPopUp},
            {Table},
            {Transition},
            {TransitionRect},
            {TransitionText, Need::Label},
            {RewardSlot},
            {RVButton},
            {TouchToContinue, Need::Label},
            {RewardBox},
            {Reward, Need::Label},
            {KeepMatch},
            {KeptMatch, Need::Label}};
}

// Every part of a row has a stated kind, four images and seven labels, and is looked for in each
// numbered row of Table.
std::vector<Wired> GameOverRowParts() {
    return {{GoShadow, Need::Image}, {GoBackground, Need::Image}, {GoIcon, Need::Image},
            {GoCount, Need::Label},  {GoName, Need::Label},       {GoFirst, Need::Label},
            {GoSecond, Need::Label}, {GoThird, Need::Label},      {GoPlace, Need::Label},
            {GoDeath, Need::Image},  {GoXp, Need::Label}};
}

// Paths from the single home object, pop-ups included: these must be in the layout from the start,
// even where the file marks them inactive, because Require does not look at `active`.
std::vector<Wired> Home() {
    return {{HomeContainer},
            {PlayButton, Need::Button},
            {PlayButtonText, Need::Label},
            {PlayButtonTextShadow, Need::Label},
            {NameField, Need::Image},
            {NameFieldText, Need::Label},
            {NameFieldPlaceholder, Need::Label},
            {NameFieldFocus, Need::Image},
            {SkinButtonText, Need::Label},
            {SkinButtonImage, Need::Image},
            {MapButtonText, Need::Label},
            {MapButtonImage, Need::Image},
            {NextSkinButton, Need::Button},
            {PreviousSkinButton, Need::Button},
            {LogoText, Need::Label},
            {LogoShadow, Need::Label},
            {BestScore, Need::Label},
            {PrivacyButton, Need::Button},
            {Medal, Need::Image},
            {MedalShadow, Need::Image},
            {XpBar, Need::Image},
            {XpBarShadow, Need::Image},
            {XpText, Need::Label},
            {RVPanel, Need::Button},
            {RVReward, Need::Label},
            {RankUp},
            {RankUpFade, Need::Image},
            {RankUpPopup},
            {RankUpMedal, Need::Image},
            {RankUpNextMedal, Need::Image},
            {RankUpButton, Need::Button},
            {RankUpReward, Need::Label},
            {SkinUnlock},
            {SkinUnlockFade, Need::Image},
            {SkinUnlockPopup},
            {SkinUnlockImage, Need::Image},
            {SkinUnlockButton, Need::Button},
            {SkinUnlockName, Need::Label},
            {MapUnlock},
            {MapUnlockFade, Need::Image},
            {MapUnlockPopup},
            {MapUnlockImage, Need::Image},
            {MapUnlockButton, Need::Button},
            {MapUnlockName, Need::Label}};
}

// Paths from the single skin screen object. The columns are wired one by one, so a layout with
// fewer than these three is refused, while a further one would go unnoticed.
std::vector<Wired> Skins() {
    return {{SkinsContainer, Need::Image},
            {SkinsProgressText, Need::Label},
            {SkinsProgressBar, Need::Image},
            {SkinsViewport},
            {SkinsContent},
            {SkinsColumn0},
            {SkinsColumn1},
            {SkinsColumn2},
            {SkinsSelectButton, Need::Button},
            {SkinsSelectedDisplay},
            {SkinsMission},
            {SkinsMissionText, Need::Label},
            {SkinsMissionDescription, Need::Label},
            {SkinsMissionBar, Need::Image},
            {SkinsMissionBarShadow, Need::Image},
            {SkinsMissionProgress, Need::Label},
            {SkinsBackButton, Need::Button}};
}

// Paths from the cell prefab. The press is wanted on SlotBackground, so the button belongs on that
// object and not on the cell's root.
std::vector<Wired> SkinSlotParts() {
    return {{SlotSelectionPanel, Need::Image},
            {SlotBackground, Need::Button},
            {SlotIcon, Need::Image},
            {SlotSelectedImage, Need::Image},
            {SlotLock, Need::Image}};
}

// Moves a list of parts below another object: parent "Table/Row0" and part "Name" give
// "Table/Row0/Name", with the need unchanged. An empty parent would leave a leading '/'.
std::vector<Wired> Under(const std::string& parent, const std::vector<Wired>& parts) {
    std::vector<Wired> paths;
    for (const Wired& part : parts)
        paths.push_back({parent + "/" + part.path, part.need});
    return paths;
}

// Counts up from Row0 and stops at the first number that is absent: with Row0, Row1 and Row3 it
// returns two paths, and Row3 is left out. The order is that of the numbers, whatever the order of
// the children.
std::vector<std::string> Rows(const UiLayout::Node& root, const std::string& table) {
    std::vector<std::string> rows;
    const UiLayout::Node* node = root.Find(table);
    // A table that cannot be found leaves `node` null, so the loop does not start and the result
    // is empty; RequireRows reports that the same way as a table without rows.
    for (int i = 0; node; ++i) {
        const std::string name = "Row" + std::to_string(i);
        if (!node->Find(name))
            break;
        // The table's path is kept in front, so the result can go straight to Under and be looked
        // up from the same root.
        rows.push_back(table + "/" + name);
    }
    return rows;
}

// Compares the text, not the pointers, since `name` is a std::string. Upper and lower case differ,
// so "play" is not accepted for "PLAY".
bool IsCallback(const std::string& name) {
    return std::find(Callbacks.begin(), Callbacks.end(), name) != Callbacks.end();
}
} // namespace UiLayoutPaths
