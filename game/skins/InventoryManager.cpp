/*
 * Keeps track of which skin each team wears and of the model pools those skins need. Awake copies
 * the activated catalogue entries into skinList; the player's list, the available list and the
 * attribution map all point into that copy. The player is dressed first, in Awake, and Start then
 * draws the bots' skins from what is left. A skin leaves availableSkins when a team puts it on,
 * and the player's old one returns on a change. An attribution has to be written before
 * AllocPoolForTeam runs, since that reads the team's skin from the map.
 */
#include "game/skins/InventoryManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/content/PrefsKeys.h"
#include "game/crowd/MinionManager.h"
#include "game/progress/PlayerData.h"
#include "game/skins/InventoryUnlock.h"
#include "game/skins/SkinObjectPool.h"
#include "game/skins/SkinUnlocker.h"
#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

namespace {
// Every team a match may have, the neutral one first; then the bots' alone.
std::vector<TeamId> AllTeams() {
    std::vector<TeamId> teams{TeamId::Neutral};
    for (int slot = 0; slot < TeamId::MaxTeams; ++slot)
        teams.push_back(TeamId::FromSlot(slot));
    return teams;
}

std::vector<TeamId> BotTeams() {
    std::vector<TeamId> teams;
    for (int slot = TeamId::Player.slot() + 1; slot < TeamId::MaxTeams; ++slot)
        teams.push_back(TeamId::FromSlot(slot));
    return teams;
}

std::string HolderName(TeamId team) {
    return "Pool team " + std::to_string(team.id());
}
// Bots wearing a model of their own, beyond which further bots redraw.
constexpr int kOwnModelBots = 2;
// Redraws toward a built-in-body skin: shared by all bots at attribution, per bot when
// the player's choice takes a bot's skin.
constexpr int kRedrawBudget = 100;
// Catalogue entries the maintenance shuffle leaves in place.
constexpr size_t kFixedEntries = 14;

// The catalogue is empty only in a broken set-up; teams then wear this.
const Skin kNoSkin{};

bool Contains(const std::vector<Skin*>& list, const Skin* skin) {
    return std::find(list.begin(), list.end(), skin) != list.end();
}
} // namespace

// ---- creation ----

void InventoryManager::Awake() {
    _colourSafe = Prefs::GetInt(PrefsKeys::PLAYER_PREFS_COLOUR_SAFE_TEAMS, 0) == 1;
    for (const TeamId team : AllTeams())
        _poolSupports[team] = GameObject::Create(HolderName(team), &transform());
    InitPlayerData();
}

void InventoryManager::InitPlayerData() {
    // Both lists are emptied together because playerSkinList points into skinList. Only activated
    // entries are copied, so an index into skinList is not an index into the catalogue.
    skinList.clear();
    playerSkinList.clear();
    for (const Skin& entry : SkinParameter.Skins)
        if (entry.Activated)
            skinList.push_back(entry);
    // Everything below points into skinList, which keeps its size from here on.
    for (Skin& skin : skinList) {
        // Any of three things unlocks a skin: the catalogue's own flag, being a default skin, or a
        // stored key. The key's presence counts, not its value.
        skin.Unlocked = skin.Unlocked || skin.DefaultSkin || Prefs::HasKey(PrefsKeys::UnlockedSkin(skin.Id));
        if (!skin.Unlocked)
            continue;
        playerSkinList.push_back(&skin);
        // Also stores skins unlocked by the catalogue alone, so they stay unlocked if the
        // catalogue later drops the flag.
        Prefs::SetInt(PrefsKeys::UnlockedSkin(skin.Id), 1);
        if (skin.DefaultSkin)
            defaultSkin = skin.Id;
    }
    // Used when no entry is marked as default: the first activated skin takes the role, even if it
    // is locked.
    if (defaultSkin.empty() && !skinList.empty())
        defaultSkin = skinList.front().Id;
    _maxIndex = static_cast<int>(playerSkinList.size()) - 1;
    // Locked skins go in as well: bots may wear what the player has yet to earn.
    availableSkins.clear();
    for (Skin& skin : skinList)
        availableSkins.push_back(&skin);
    // On the first run no team has a skin yet, so this call only dresses the player and builds
    // that pool; the bots' part of SetPlayerSkin is skipped.
    const PlayerData* profile = PlayerData::Find();
    SetPlayerSkin(profile ? profile->PlayerColorId() : defaultSkin);
}

void InventoryManager::Start() {
    if (Find() != this)
        return; // a second inventory, on its way out
    // Corrects the id stored in the profile before the bots are dressed.
    CheckIfSkinIsUnlocked();
    AttributeSkins();
    if (SkinUnlocker* listener = SkinUnlocker::Find())
        Unlocker = listener;
}

// ---- catalogue ----

size_t InventoryManager::FindIndex(const std::string& id) const {
    // An unknown id yields skinList.size(), which callers must compare against before indexing.
    const auto found =
        std::find_if(skinList.begin(), skinList.end(), [&id](const Skin& s) { return s.Id == id; });
    return static_cast<size_t>(found - skinList.begin());
}

const Skin* InventoryManager::GetSkin(const std::string& id) const {
    const size_t index = FindIndex(id);
    return index < skinList.size() ? &skinList[index] : nullptr;
}

// Never fails: an index outside the list gives the first skin, and an empty list the blank one.
const Skin& InventoryManager::GetSkin(int index) const {
    if (skinList.empty())
        return kNoSkin;
    if (index < 0 || index >= static_cast<int>(skinList.size()))
        return skinList.front();
    return skinList[static_cast<size_t>(index)];
}

// An unknown id gives 0, the same answer as for the first skin; use GetSkin to tell the two apart.
int InventoryManager::GetSkinIndex(const std::string& id) const {
    const size_t index = FindIndex(id);
    return index < skinList.size() ? static_cast<int>(index) : 0;
}

const Skin& InventoryManager::DefaultSkin() const {
    const Skin* skin = GetSkin(defaultSkin);
    return skin ? *skin : kNoSkin;
}

Skin* InventoryManager::FindSkin(const std::string& id) {
    const size_t index = FindIndex(id);
    return index < skinList.size() ? &skinList[index] : nullptr;
}

const Skin& InventoryManager::GetSkinForTeam(TeamId teamId) const {
    const auto found = _skinAttribution.find(teamId);
    // A team without an attribution, such as a bot left over when the skins ran out, wears the
    // default skin.
    return found != _skinAttribution.end() ? *found->second : DefaultSkin();
}

TeamLook InventoryManager::GetLook(TeamId teamId, const Skin& worn) const {
    const std::vector<TeamLook>& palette = ColourSafePalette.Teams;
    // The palette is indexed by slot. With six looks, slot 5 takes the last one, while slot 6 and
    // teams without a slot keep the colours of the skin they wear.
    if (_colourSafe && teamId.HasSlot() && teamId.slot() < static_cast<int>(palette.size()))
        return palette[static_cast<size_t>(teamId.slot())];
    return {worn.MeshColor, worn.UITextColor, worn.UIShadowColor, {}};
}

void InventoryManager::SetColourSafe(bool colourSafe) {
    _colourSafe = colourSafe;
    Prefs::SetInt(PrefsKeys::PLAYER_PREFS_COLOUR_SAFE_TEAMS, colourSafe ? 1 : 0);
    if (MinionManager* crowds = MinionManager::Find())
        crowds->RefreshTeamLooks();
}

// ---- the player's skin ----

void InventoryManager::SetPlayerSkin(const std::string& id) {
    // Only a change from an earlier skin hands one back and can disturb the bots. Say the player
    // wears A, a bot wears B, and the player picks B: A goes back on the list, the player gets B,
    // and the bot draws a replacement that may well be A. Picking the skin already worn returns
    // it, rebuilds nothing and takes it off the list again.
    const auto worn = _skinAttribution.find(TeamId::Player);
    const bool change = worn != _skinAttribution.end();
    Skin* previous = change ? worn->second : nullptr;
    if (change)
        GiveBack(previous);
    Skin* chosen = FindSkin(id);
    // An unknown id falls back to the default skin.
    if (!chosen)
        chosen = FindSkin(defaultSkin);
    if (!chosen)
        return; // an empty catalogue: nothing to wear
    _skinAttribution[TeamId::Player] = chosen;
    // A team's pool is rebuilt only when its skin changes.
    if (chosen != previous)
        AllocPoolForTeam(TeamId::Player);
    if (change)
        for (const TeamId team : BotTeams()) {
            const auto bot = _skinAttribution.find(team);
            if (bot == _skinAttribution.end() || bot->second != chosen)
                continue;
            // Starting at 1 leaves 99 redraws within the budget of 100, and the count starts
            // afresh for each bot.
            int draws = 1; // this bot's first draw counts
            Skin* replacement = DrawBotSkin(draws, kRedrawBudget);
            // Nothing left to draw: the bot keeps the skin it has.
            if (!replacement)
                continue;
            if (!replacement->IsBaseMesh)
                ++_currentSkin;
            bot->second = replacement;
            TakeFromAvailable(replacement);
            // The pool is rebuilt before the crowd is told, so that the new models are there when
            // the leader changes its look.
            AllocPoolForTeam(team);
            if (MinionManager* crowds = MinionManager::Find())
                crowds->ChangeLeaderSkin(team, *replacement);
        }
    TakeFromAvailable(chosen);
}

// Counts through the unlocked skins in playerSkinList, unlike GetSkin(int), which counts through
// skinList. An index out of range changes nothing.
void InventoryManager::SetPlayerSkin(int index) {
    if (index >= 0 && index < static_cast<int>(playerSkinList.size()))
        SetPlayerSkin(playerSkinList[static_cast<size_t>(index)]->Id);
}

void InventoryManager::CheckIfSkinIsUnlocked() {
    PlayerData* profile = PlayerData::Find();
    if (!profile)
        return;
    // An id missing from the activated skins is treated like a locked one: the profile goes back
    // to the default.
    const Skin* skin = GetSkin(profile->PlayerColorId());
    if (!skin || !skin->Unlocked)
        profile->SetPlayerSkinId(defaultSkin);
}

void InventoryManager::UseSkin(const std::string& id) {
    const auto found = std::find_if(playerSkinList.begin(), playerSkinList.end(),
                                    [&id](const Skin* skin) { return skin->Id == id; });
    // Only stores the choice, and only for an unlocked skin; the attribution and the pools stay as
    // they are.
    if (found != playerSkinList.end())
        Prefs::SetString(PrefsKeys::CURRENT_SKIN, id);
}

void InventoryManager::UnlockSkin(const std::string& id) {
    const auto found =
        std::find_if(skinList.rbegin(), skinList.rend(), [&id](const Skin& skin) { return skin.Id == id; });
    // A skin already unlocked stops here, so the listener hears of it only on the call that
    // unlocks it.
    if (found == skinList.rend() || found->Unlocked)
        return;
    Skin& skin = *found;
    skin.Unlocked = true;
    if (!Contains(playerSkinList, &skin))
        playerSkinList.push_back(&skin);
    Prefs::SetInt(PrefsKeys::UnlockedSkin(skin.Id), 1);
    if (InventoryUnlock* listener = Unlocker.get())
        listener->SkinUnlocked(skin);
}

// ---- bots ----

void InventoryManager::AttributeSkins() {
    // Counts the bots given a model of their own. DrawBotSkin compares it with kOwnModelBots, so
    // it has to be raised after each draw and before the next.
    _currentSkin = 0;
    const auto player = _skinAttribution.find(TeamId::Player);
    if (player != _skinAttribution.end())
        TakeFromAvailable(player->second);
    int redraws = 0; // shared by every bot: once spent, later bots keep their first draw
    for (const TeamId team : BotTeams()) {
        Skin* skin = DrawBotSkin(redraws, kRedrawBudget);
        // A catalogue short of ten skins (the content check refuses one): the rest wear the
        // default skin.
        if (!skin)
            break;
        if (!skin->IsBaseMesh)
            ++_currentSkin;
        _skinAttribution[team] = skin;
        TakeFromAvailable(skin);
    }
    // The player's pool was already built by SetPlayerSkin. AllocPoolForTeam only reads the
    // attribution map, so looping over it here stays valid.
    for (const auto& [team, skin] : _skinAttribution)
        if (team != TeamId::Player)
            AllocPoolForTeam(team);
}

// Picks a random available skin but leaves it on the list; the caller has to take it off. The
// draws count belongs to the caller, which decides whether bots share a budget. An empty list
// gives null.
Skin* InventoryManager::DrawBotSkin(int& draws, int budget) {
    if (availableSkins.empty())
        return nullptr;
    const auto draw = [this] {
        return availableSkins[static_cast<size_t>(Random::Range(0, static_cast<int>(availableSkins.size())))];
    };
    Skin* skin = draw();
    // Once two bots have their own models, a third that draws another model draws again until it
    // hits a built-in-body skin or the budget is spent. If only models remain, the loop ends with
    // the budget and the last one drawn is kept.
    while (_currentSkin >= kOwnModelBots && !skin->IsBaseMesh && draws < budget) {
        skin = draw();
        ++draws;
    }
    return skin;
}

void InventoryManager::TakeFromAvailable(const Skin* skin) {
    // Taking a skin that is not on the list does nothing, so repeated calls do no harm.
    std::erase(availableSkins, skin);
}

void InventoryManager::GiveBack(Skin* skin) {
    // The check keeps a skin from being listed twice, which would double its chance of being
    // drawn.
    if (skin && !Contains(availableSkins, skin))
        availableSkins.push_back(skin);
}

// ---- model pools ----

GameObject* InventoryManager::Holder(TeamId teamId) {
    // The lookup adds an empty entry for a team it does not know, and the holder is then created
    // on the spot.
    Ref<GameObject>& holder = _poolSupports[teamId];
    if (!holder)
        holder = GameObject::Create(HolderName(teamId), &transform());
    return holder.get();
}

void InventoryManager::AllocPoolForTeam(TeamId teamId) {
    const auto old = _poolAlloc.find(teamId);
    // The old entry goes before the built-in-body check below. Otherwise a team changing from a
    // model to the built-in body would still find its former pool.
    if (old != _poolAlloc.end()) {
        Destroy(old->second.get());
        _poolAlloc.erase(old);
    }
    if (const Ref<GameObject>& holder = _poolSupports[teamId])
        Destroy(holder->GetComponent<SkinObjectPool>());
    const Skin& skin = GetSkinForTeam(teamId);
    // A skin on the built-in body needs no models, so the team gets no entry and PoolForTeam
    // answers null.
    if (skin.IsBaseMesh)
        return;
    _poolAlloc[teamId] = SkinObjectPool::AddNewPool(*Holder(teamId), skin.Model);
}

SkinObjectPool* InventoryManager::PoolForTeam(TeamId teamId) const {
    const auto found = _poolAlloc.find(teamId);
    return found == _poolAlloc.end() ? nullptr : found->second.get();
}

GameObject* InventoryManager::LoadSkinModel(TeamId teamId) {
    SkinObjectPool* pool = PoolForTeam(teamId);
    // Null tells the caller that the team has no pool, as with a built-in-body skin.
    return pool ? pool->GetNext() : nullptr;
}

void InventoryManager::UnloadSkinModel(TeamId teamId, GameObject& obj) {
    SkinObjectPool* pool = PoolForTeam(teamId);
    // Without a pool there is nowhere to put the model back, so it is destroyed instead of being
    // kept for reuse.
    if (!pool) {
        Destroy(&obj);
        return;
    }
    obj.transform().SetParent(&pool->transform(), false);
    obj.SetActive(false);
}

// ---- maintenance ----

void InventoryManager::RandomizeList() {
    // Works on the catalogue's own entries, not on the copies in skinList, so the pointers held by
    // the other lists are unaffected.
    std::vector<Skin>& entries = SkinParameter.Skins;
    if (entries.empty())
        return;
    Console::Log(entries.back().Id);
    if (entries.size() <= kFixedEntries)
        return;
    // With 20 entries, positions 0 to 13 stay and 14 to 19 are copied out, shuffled and moved back
    // into the same places.
    std::vector<Skin> tail(entries.begin() + kFixedEntries, entries.end());
    Random::Shuffle(tail);
    std::move(tail.begin(), tail.end(), entries.begin() + kFixedEntries);
}
