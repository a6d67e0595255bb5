/*
 * Registers ten skins with a WardrobeManager, three looks for each of three characters and one
 * extra, and finds them again by title. SetUp adds the skins, then loads, then enables the
 * manager; TearDown disables it ahead of the base fixture's own teardown. The manager is given
 * plain pointers, while the fixture owns the skins.
 */
#pragma once
// A wardrobe built in code on a save store of the test's own: per character a default skin and
// a Halloween and a Christmas skin (locked), and the necromancer's founder skin.
#include <memory>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "inventory/WardrobeManager.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {

using Ctx = WardrobeEventContext;
using Who = WardrobeCharacter;

class WardrobeTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        wardrobe = std::make_unique<WardrobeManager>();
        for (Who who : {Who::Necromancer, Who::Didozo, Who::Vlad}) {
            Add(who, "Default", false, true, Ctx::None);
            Add(who, "Halloween", true, false, Ctx::Halloween);
            Add(who, "Christmas", true, false, Ctx::Christmas);
        }
        Add(Who::Necromancer, "Founder", true, false, Ctx::None);
        wardrobe->InternalLoad();
        wardrobe->OnEnable();
    }
    void TearDown() override {
        wardrobe->OnDisable();
        SaveStoreTest::TearDown();
    }

    // A value other than the first two falls through to Vlad, so a new character needs a branch
    // here to keep its titles and UIDs distinct.
    static std::string Name(Who who) {
        return who == Who::Necromancer ? "Necromancer" : who == Who::Didozo ? "Didozo" : "Vlad";
    }
    WardrobeSkin* Skin(Who who, const std::string& look) {
        for (auto& s : owned)
            if (s->Title == Name(who) + " " + look) return s.get();
        // Fails the test without stopping it, so the caller still receives null.
        ADD_FAILURE() << "no skin " << look;
        return nullptr;
    }
    // The skin's title, or "none".
    static std::string Title(const WardrobeSkin* skin) { return skin ? skin->Title : "none"; }
    static bool Saved() { return DataManager::Queue().contains(WardrobeManager::StaticKey); }

    std::unique_ptr<WardrobeManager> wardrobe;
    std::vector<std::unique_ptr<WardrobeSkin>> owned;

  private:
    void Add(Who who, const std::string& look, bool unlockable, bool isDefault, Ctx context) {
        auto skin = std::make_unique<WardrobeSkin>();
        skin->Character = who;
        // Skin searches by this title: Vlad with Halloween gives "Vlad Halloween" and the UID
        // "uid-Vlad-Halloween".
        skin->Title = Name(who) + " " + look;
        skin->Sprite = skin->Title;
        skin->UID = "uid-" + Name(who) + "-" + look;
        skin->Unlockable = unlockable;
        skin->IsDefault = isDefault;
        skin->EventContext = context;
        wardrobe->AddSkin(skin.get());
        // Moving the owner does not move the skin, so the pointer given to the manager stays
        // valid.
        owned.push_back(std::move(skin));
    }
};

}  // namespace dusk::test
