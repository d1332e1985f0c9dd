#pragma once
#include "game/crowd/TeamId.h"
#include "game/crowd/TeamLook.h"

class GameObject;
struct Skin;

// Where the crowd finds each team's look: the skin a team wears, the colours it is shown
// in, and model instances of that skin from the team's own pool. The scene assembly gives
// the registry the skin inventory's; the crowd needs nothing else of it.
class TeamSkins {
public:
    virtual ~TeamSkins() = default;

    virtual const Skin& GetSkinForTeam(TeamId teamId) const = 0;
    // How the team shows while wearing `worn`: the player's colour-vision choice decides
    // between the skin's colours and the team's palette entry.
    virtual TeamLook LookOf(TeamId teamId, const Skin& worn) const = 0;
    TeamLook LookForTeam(TeamId teamId) const { return LookOf(teamId, GetSkinForTeam(teamId)); }
    // A model instance of the team's skin in its template's pose, or none when its pool has
    // none.
    virtual GameObject* LoadSkinModel(TeamId teamId) = 0;
    // Hands a worn model instance back to the pool of the team it was taken for.
    virtual void UnloadSkinModel(TeamId teamId, GameObject& model) = 0;
    // How many bot names are drawn: the skins the player owns, less one.
    virtual int MaxIndex() const = 0;
};
