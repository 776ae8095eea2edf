/*
 * Builds the login and leaderboard popups from plain named objects and registers them as templates
 * with a popup controller, on top of the backend fixture. Each builder creates the parts a popup
 * needs, collects them in its Parts struct and hands that over when it adds the popup component.
 * Tests then drive the popups through the login and rank pointers and find the parts again by
 * path. The object names are therefore a contract between builders and tests: renaming one here
 * breaks the lookups.
 */
#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/UiRect.h"
#include "game/online/BackendFixture.h"
#include "game/online/login/LoginPopup.h"
#include "game/online/rank/RankPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::testing {

// The login and leaderboard screens with bare parts (the look is the app's), under a real
// popup controller, against the real backend.
class OnlineScreensTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A fixed device id, so a test can look up the account that a login makes in the storage.
        game::Data::SetCustomId("5f0c2a1e-device-one");
        managers->AddComponent<game::SoundController>();
        auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
        std::vector<game::PopupTemplate> templates{game::PopupTemplate::Of<game::LoginPopup>("LoginPopup", BuildLogin),
                                                   game::PopupTemplate::Of<game::RankPopup>("RankPopup", BuildRank)};
        // MorePopups is virtual and is called here rather than in a constructor, where an override
        // in a derived fixture would not be reached yet.
        for (game::PopupTemplate& more : MorePopups()) {
            templates.push_back(std::move(more));
        }
        popups = managers->AddComponent<game::PopupController>(std::move(templates), canvas, 540.0f / 960.0f);
        // Fetched once the controller has its templates. These are plain pointers that own nothing
        // and are good only while the popups exist.
        login = popups->Get<game::LoginPopup>();
        rank = popups->Get<game::RankPopup>();
        engine.Frame(0.01);
    }

    static engine::Handle<engine::Object> Part(engine::Object& parent, const std::string& name)
    {
        // Returns the object rather than the rect, so callers can chain the component they need
        // onto it.
        auto object = parent.CreateChild(name);
        object->AddComponent<engine::UiRect>();
        return object;
    }
    static engine::Handle<engine::Object> PopupRoot(engine::Object& parent, const std::string& name)
    {
        auto root = Part(parent, name);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasGroup>();
        return root;
    }
    static engine::Handle<game::CountryItem> CountryRow(engine::Object& parent, const std::string& name)
    {
        // Flag, Name and TickIcon are created as function arguments, whose order C++ leaves open.
        // Find them by name, not by child index.
        auto row = Part(parent, name);
        return row->AddComponent<game::CountryItem>(Part(*row, "Flag")->AddComponent<engine::Image>(),
                                                    Part(*row, "Name")->AddComponent<engine::Text>(), Part(*row, "TickIcon"));
    }

    static engine::Handle<game::Popup> BuildLogin(engine::Object& parent)
    {
        auto root = PopupRoot(parent, "LoginPopup");
        game::LoginPopup::Parts parts;
        parts.NameInput = Part(*root, "NameInput")->AddComponent<engine::InputField>();
        // Content and Modal are made side by side under the picker, so switching Modal off does
        // not switch off the rows. ItemCurrent is one more row outside Content, for the chosen
        // country.
        auto picker = Part(*root, "CountryInput");
        auto content = Part(*picker, "Content");
        // The picker gets a function that makes a row instead of finished rows, since their number
        // follows the country list. The rows share one name, so tests reach them through Items and
        // not by path.
        parts.CountryInput = picker->AddComponent<game::CountryInput>(
            content, [](engine::Object& rows) { return CountryRow(rows, "CountryItem"); }, Part(*picker, "Modal"),
            CountryRow(*picker, "ItemCurrent"));
        parts.DisableButton = Part(*root, "DisableButton");
        parts.ConnectingText = Part(*root, "ConnectingText");
        parts.WarningText = Part(*root, "WarningText")->AddComponent<engine::Text>();
        return root->AddComponent<game::LoginPopup>(parts);
    }

    // Popups a fixture built on this one adds after the login and the world board.
    virtual std::vector<game::PopupTemplate> MorePopups() { return {}; }

    // A board's shared parts under `root`: Content/RankItem0..9 with their parts, the paging
    // buttons, Loading, NameText and RankText.
    static void BuildBoard(engine::Object& root, game::LeaderboardPopup::BoardParts& parts)
    {
        parts.Content = Part(root, "Content");
        for (int i = 0; i < game::LeaderboardPopup::RowsPerPage; ++i) {
            auto row = Part(*parts.Content, "RankItem" + std::to_string(i));
            // Fresh for each row, so no part of the row before can carry over.
            game::RankItem::Parts r;
            r.IndexText = Part(*row, "IndexText")->AddComponent<engine::Text>();
            r.Flag = Part(*row, "Flag")->AddComponent<engine::Image>();
            r.NameText = Part(*row, "NameText")->AddComponent<engine::Text>();
            r.LevelText = Part(*row, "LevelText")->AddComponent<engine::Text>();
            r.Background1 = Part(*row, "Background1");
            r.Background2 = Part(*row, "Background2");
            r.Background3 = Part(*row, "Background3");
            r.BackgroundCurrent = Part(*row, "BackgroundCurrent");
            r.Medal1 = Part(*row, "Medal1");
            r.Medal2 = Part(*row, "Medal2");
            r.Medal3 = Part(*row, "Medal3");
            // The slot in RankItems matches the number in the object's name: slot 3 is RankItem3.
            parts.RankItems[static_cast<std::size_t>(i)] = row->AddComponent<game::RankItem>(r);
        }
        parts.PreviousButton = Part(root, "PreviousButton");
        parts.NextButton = Part(root, "NextButton");
        parts.Loading = Part(root, "Loading");
        parts.NameText = Part(root, "NameText")->AddComponent<engine::Text>();
        parts.RankText = Part(root, "RankText")->AddComponent<engine::Text>();
    }

    static engine::Handle<game::Popup> BuildRank(engine::Object& parent)
    {
        auto root = PopupRoot(parent, "RankPopup");
        game::RankPopup::Parts parts;
        // Fills the part of the struct that boards share; the two tab buttons are this popup's
        // own. The struct must be complete before the popup is added, as it is passed in there.
        BuildBoard(*root, parts);
        parts.WorldTabButton = Part(*root, "WorldTabButton");
        parts.CountryTabButton = Part(*root, "CountryTabButton");
        return root->AddComponent<game::RankPopup>(parts);
    }

    // The object at `path` under the popup's root.
    engine::Object& Under(game::Popup& popup, const std::string& path) { return *popup.GetObject().Find(path); }
    // Takes the parents into account, so a part of a hidden popup counts as inactive even if it is
    // itself switched on. The path must exist, because Under dereferences what it finds.
    bool Active(game::Popup& popup, const std::string& path) { return Under(popup, path).ActiveInHierarchy(); }
    std::string TextOf(game::Popup& popup, const std::string& path)
    {
        // The object must carry a Text itself; one on a child is not looked for here.
        return Under(popup, path).GetComponent<engine::Text>()->Content;
    }

    engine::Handle<game::PopupController> popups;
    game::LoginPopup* login = nullptr;
    game::RankPopup* rank = nullptr;
};

} // namespace brimvale::testing
