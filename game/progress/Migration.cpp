/*
 * Replaces a stored first-launch key with a launch count of 2, once: deleting the key makes later
 * wakes return early.
 */
#include "game/progress/Migration.h"

#include "game/content/PrefsKeys.h"
#include "platform/prefs/Prefs.h"

void Migration::Awake() {
    if (!Prefs::HasKey(PrefsKeys::FIRST_LAUNCH))
        return;
    Prefs::SetInt(PrefsKeys::QUILLBOX_APP_LAUNCH_COUNT, 2);
    Prefs::DeleteKey(PrefsKeys::FIRST_LAUNCH);
}
