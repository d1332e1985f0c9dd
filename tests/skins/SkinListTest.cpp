/*
 * Checks that the skin list builds one cell per catalogue skin, tints locked icons and passes a
 * cell's use on to the inventory. SetUp stores an unlock, loads a scene holding an inventory and a
 * list, and runs two frames, after which the tests look at the finished cells. Lock state reaches
 * a cell from the inventory, and using a cell ends in the current skin pref.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/PrefsKeys.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/SkinList.h"
#include "game/skins/SkinSlot.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "tests/skins/TestCatalogue.h"

namespace {
constexpr float kFrame = 1.0f / 30;

// Stands in for the authored cell: the icon is a child object and must be assigned to the slot by
// hand, as the tint is read from it.
GameObject* BuildCell() {
    GameObject* root = GameObject::Create("SkinSlot");
    auto* slot = root->AddComponent<SkinSlot>();
    slot->icon = GameObject::Create("Icon", &root->transform())->AddComponent<Image>();
    return root;
}

// The plain list over a catalogue of five skins, the first two unlocked, under an object
// placed away from the origin and scaled.
class SkinListTest : public ::testing::Test {
protected:
    Engine engine;
    SkinList* list = nullptr;

    void SetUp() override {
        Prefs::DeleteAll();
        // Stored before the scene loads, so the inventory finds BASE_2 unlocked; DEFAULT_1 needs
        // no pref.
        Prefs::SetInt(PrefsKeys::UnlockedSkin("BASE_2"), 1);
        engine.RegisterScene(0, [this] {
            GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->SkinParameter =
                Catalogue(5, 0);
            GameObject* holder = GameObject::Create("List");
            holder->transform().SetPosition({5, 6, 7});
            holder->transform().SetLocalScale({2, 2, 2});
            list = holder->AddComponent<SkinList>();
            list->skinSlotTemplate = Prefab{"SkinSlot", BuildCell};
        });
        engine.LoadSceneNow(0);
        engine.Frame(kFrame); // the list starts and makes its cells
        engine.Frame(kFrame); // the cells start
    }

    // at() throws for a cell that was not made, where plain indexing would be undefined.
    SkinSlot& Cell(size_t i) const { return *list->slotList.at(i); }
    static Color Tint(const SkinSlot& cell) { return cell.icon->color(); }
};

TEST_F(SkinListTest, EveryCatalogueSkinGetsACellUnderTheList) {
    ASSERT_EQ(list->slotList.size(), 5u);
    const char* ids[] = {"DEFAULT_1", "BASE_2", "BASE_3", "BASE_4", "BASE_5"};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const SkinSlot& cell = Cell(i);
        EXPECT_EQ(cell.skin.Id, ids[i]);
        EXPECT_EQ(cell.transform().parent(), &list->transform());
        // The holder stands at (5, 6, 7) with scale 2, yet the cells report position zero and a
        // local scale of one.
        EXPECT_EQ(cell.transform().position(), Vector3::zero());
        EXPECT_EQ(cell.transform().localScale(), Vector3::one());
        EXPECT_EQ(Tint(cell), i < 2 ? Color::white() : cell.LockedIconColor);
    }
}

TEST_F(SkinListTest, ShowingTheListAgainTintsASkinUnlockedMeanwhile) {
    list->gameObject().SetActive(false);
    InventoryManager::Get().UnlockSkin("BASE_4");
    // A hidden cell keeps its old tint even after the unlock; showing the list again is what
    // refreshes it.
    EXPECT_EQ(Tint(Cell(3)), Cell(3).LockedIconColor);
    list->gameObject().SetActive(true);
    EXPECT_EQ(Tint(Cell(3)), Color::white());
}

TEST_F(SkinListTest, UsingACellMakesAnUnlockedSkinCurrent) {
    Cell(2).UseSkin();
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::CURRENT_SKIN)) << "a locked skin is not used";
    Cell(1).UseSkin();
    EXPECT_EQ(Prefs::GetString(PrefsKeys::CURRENT_SKIN, ""), "BASE_2");
}
} // namespace
