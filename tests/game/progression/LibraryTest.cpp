/*
 * Checks the library of enemies: the order and unlocking of its entries, the list and info popups
 * that show them, and the shipped entries with their files. The book sorts the configured entries
 * by level, the list popup makes a cell for each, and a click on a locked cell passes its entry to
 * the info popup through Data. The fixture replaces the configured entries with four of its own
 * before the controllers are created, while figures are read from the real assets folder.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiRect.h"
#include "game/progression/library/LibraryBook.h"
#include "game/progression/library/LibraryItemInfoPopup.h"
#include "game/progression/library/LibraryPopup.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/data/Data.h"
#include "game/ShellFixture.h"

namespace brimvale::game {
namespace {

// All entries share the Wolf figure and icon, which exist among the assets, so that a preview can
// load them. Tests tell entries apart by name, level and still picture.
LibraryData Entry(const std::string& name, std::int32_t levelUnlock, const std::string& image = "")
{
    LibraryData data;
    data.Name = name;
    data.LevelUnlock = levelUnlock;
    data.Image = image;
    data.SkeDataAsset = "skeletons/enemies/Wolf.json";
    data.Sprite = "icons/enemies/Wolf.svg";
    data.LibraryAnimation = {"Idle", "default"};
    return data;
}

// The library on a configuration of its own: entries out of order, two of one level, one with
// a still picture. The popups are built by hand with the parts their code holds.
class LibraryTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        // The entries must be in place before the configuration controller is given the assets.
        // Yeti comes first although it unlocks last, and Ghost stands before Bear at the same
        // level, so both the sorting and the handling of ties show.
        assets.library.LibraryDatas = {Entry("Yeti", 12), Entry("Wolf", 0), Entry("Ghost", 5, "icons/enemies/Ghost.svg"),
                                       Entry("Bear", 5)};
        engine.Wall().Set(engine::MakeLocalTime(2026, 3, 14, 9, 30, 0));
        // This set-up makes its own managers object instead of calling the base one, so that the
        // controller holds the changed entries. The controller is added before the book, which
        // takes its entries from it.
        managers = engine.CreateObject("Managers");
        managers->AddComponent<ConfigController>(assets);
        managers->AddComponent<LibraryBook>();
        // Looks the book up when the hook is called and holds no handle of its own.
        services.Hooks.ResetLibrary = [] { LibraryBook::Instance()->Reset(); };
        engine.Advance(0.02);
    }

    // Both ways of showing an entry are always present, each on its own object, so a popup can
    // switch between figure and still picture by activating one and hiding the other.
    LibraryPreview Preview(engine::Object& parent)
    {
        auto figure = parent.CreateChild("SkeletonGraphic");
        auto still = parent.CreateChild("Image");
        still->AddComponent<engine::UiRect>();
        return {figure->AddComponent<engine::SkeletonGraphic>(100.0f), still->AddComponent<engine::Image>()};
    }

    engine::Handle<LibraryPopup> MakeLibrary()
    {
        auto root = engine.CreateObject("LibraryPopup");
        auto content = root->CreateChild("Content");
        auto name = root->CreateChild("Name")->AddComponent<engine::Text>("");
        auto description = root->CreateChild("Description")->AddComponent<engine::Text>("");
        // Builds one cell for an entry; the popup calls it while filling its list. The cell's
        // object takes the name it is handed.
        auto item = [](engine::Object& parent, const std::string& entry) {
            auto cell = parent.CreateChild(entry);
            return cell->AddComponent<LibraryItem>(cell->AddComponent<engine::Image>(), cell->CreateChild("Active"),
                                                   cell->CreateChild("Locked"),
                                                   cell->CreateChild("Text")->AddComponent<engine::Text>(""));
        };
        auto popup = root->AddComponent<LibraryPopup>(
            content, item, [](engine::Object& parent) { parent.CreateChild("LibraryItemComingSoon"); }, Preview(*root),
            name, description, skeletons);
        // There is no popup controller in this fixture, so the popup has to be initialised by hand
        // before it is first shown.
        popup->Init();
        return popup;
    }

    static bool Shows(const engine::Handle<engine::Object>& part) { return part->ActiveSelf(); }

    // Loaded anew for each test, since every test gets its own fixture. Entries changed in one
    // test cannot reach another.
    ConfigAssets assets = LoadConfigAssets(BRIMVALE_SOURCE_DIR "/assets/config");
    std::shared_ptr<engine::SkeletonDataCache> skeletons = std::make_shared<engine::SkeletonDataCache>(
        BRIMVALE_SOURCE_DIR "/assets", BRIMVALE_SOURCE_DIR "/assets/art");
};

TEST_F(LibraryTest, EntriesGoByTheirLevelAndUnlockAtIt)
{
    std::vector<std::string> names;
    for (const LibraryData& data : LibraryBook::Instance()->LibraryDatas()) {
        names.push_back(data.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Wolf", "Ghost", "Bear", "Yeti"})); // one level keeps its order
    // The book sorts a list of its own; the configuration keeps the order in which it was written.
    EXPECT_EQ(ConfigController::Library().LibraryDatas[0].Name, "Yeti");          // as authored

    const LibraryData yeti = Entry("Yeti", 12);
    // The level is inclusive: an entry for level index 12 is locked at 11 and open at 12.
    Data::SetIndexLevelCurrent(11);
    EXPECT_FALSE(LibraryBook::IsUnlocked(yeti));
    Data::SetIndexLevelCurrent(12);
    EXPECT_TRUE(LibraryBook::IsUnlocked(yeti));
}

TEST_F(LibraryTest, TheListEndsWithTheClosingEntryAndOpensAtTheFirst)
{
    // At index 5 Wolf, Ghost and Bear are open and Yeti is locked. In sorted order they are items
    // 0 to 3, which the indexes below rely on.
    Data::SetIndexLevelCurrent(5);
    auto popup = MakeLibrary();
    popup->Show();
    engine::Object& content = *popup->Content;
    // Four entries and the closing one make five children. The closing one is not an entry and has
    // no place among the library items.
    ASSERT_EQ(content.ChildCount(), 5u);
    EXPECT_EQ(content.Child(4).Name(), "LibraryItemComingSoon");
    const auto& items = popup->LibraryItems();
    EXPECT_EQ(items[3]->Text->Content, "Lv:12");
    EXPECT_TRUE(Shows(items[0]->Active));
    EXPECT_FALSE(Shows(items[2]->Locked));
    EXPECT_TRUE(Shows(items[3]->Locked));
    EXPECT_EQ(popup->Name->Content, "Wolf");
    auto* figure = popup->Preview.SkeletonGraphic->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->State().CurrentName(), "Idle");

    // Selecting Bear has to switch off Wolf's mark as well, so that one cell at a time is marked.
    items[2]->OnClickUnlock();
    EXPECT_EQ(popup->Name->Content, "Bear");
    EXPECT_TRUE(Shows(items[2]->Active));
    EXPECT_FALSE(Shows(items[0]->Active));

    // A locked entry hands its data to the info popup and leaves the selection alone.
    items[3]->OnClickLocked();
    ASSERT_TRUE(Data::LibraryItemInfo());
    EXPECT_EQ(Data::LibraryItemInfo()->Name, "Yeti");
    EXPECT_EQ(popup->LibraryDataCurrent()->Name, "Bear");

    // Opening the popup again starts from the first entry; the earlier choice of Bear is not kept.
    popup->Hide();
    popup->Show();
    EXPECT_EQ(popup->Name->Content, "Wolf");
}

TEST_F(LibraryTest, AStillPictureShowsInBothPreviewsAndNeverTheFigure)
{
    Data::SetIndexLevelCurrent(5);
    auto library = MakeLibrary();
    library->Show();
    // Item 1 is Ghost, the only entry with a still picture. Opening the list has already shown
    // Wolf's figure, so the figure must now be hidden, not merely left unloaded.
    library->LibraryItems()[1]->OnClickUnlock();
    EXPECT_FALSE(library->Preview.SkeletonGraphic->GetObject().ActiveSelf());
    EXPECT_TRUE(library->Preview.Image->GetObject().ActiveSelf());
    EXPECT_EQ(library->Preview.Image->Sprite, "icons/enemies/Ghost.svg");

    auto root = engine.CreateObject("LibraryItemInfoPopup");
    auto name = root->CreateChild("Name")->AddComponent<engine::Text>("");
    auto level = root->CreateChild("LevelUnlock")->AddComponent<engine::Text>("");
    auto info = root->AddComponent<LibraryItemInfoPopup>(Preview(*root), name, level, skeletons);
    info->Init();
    // The info popup takes its entry from here when it is shown, so this has to be set first. In
    // play a click on a locked cell does it.
    Data::LibraryItemInfo() = Entry("Ghost", 5, "icons/enemies/Ghost.svg");
    info->Show();
    EXPECT_FALSE(info->Preview.SkeletonGraphic->GetObject().ActiveSelf());
    // Nothing was shown in this preview before, so for an entry with a still picture no figure may
    // have been created at all.
    EXPECT_EQ(info->Preview.SkeletonGraphic->Figure(), nullptr);
    EXPECT_EQ(info->Preview.Image->Sprite, "icons/enemies/Ghost.svg");
    EXPECT_EQ(level->Content, "Unlock Lv 5");
    EXPECT_EQ(name->Content, "Ghost");
}

} // namespace
} // namespace brimvale::game

namespace brimvale::game {
namespace {

// Every shipped entry can be shown: its figure reads, has the animation and skin the previews
// ask for, and its avatar exists; one entry per enemy kind.
TEST(ShippedLibrary, EveryEnemyKindHasAnEntryThatCanBeShown)
{
    const ConfigAssets assets = LoadConfigAssets(BRIMVALE_SOURCE_DIR "/assets/config");
    engine::SkeletonDataCache skeletons(BRIMVALE_SOURCE_DIR "/assets", BRIMVALE_SOURCE_DIR "/assets/art");
    std::set<std::string> figures;
    for (const LibraryData& data : assets.library.LibraryDatas) {
        SCOPED_TRACE(data.Name);
        EXPECT_FALSE(data.Description.empty());
        EXPECT_TRUE(std::filesystem::exists(BRIMVALE_SOURCE_DIR "/assets/art/" + data.Sprite));
        EXPECT_TRUE(data.Image.empty() || std::filesystem::exists(BRIMVALE_SOURCE_DIR "/assets/art/" + data.Image));
        std::shared_ptr<const engine::SkeletonData> figure;
        // Stops at an entry whose figure cannot be read, since the next checks use the pointer.
        // The animation and skin are then looked up by the names the entry gives.
        ASSERT_NO_THROW(figure = skeletons.Get(data.SkeDataAsset));
        EXPECT_NE(figure->FindAnimation(data.LibraryAnimation.Idle), nullptr);
        EXPECT_NE(figure->FindSkin(data.LibraryAnimation.SkinName), nullptr);
        figures.insert(data.SkeDataAsset);
    }
    // A set counts a figure once however many entries use it. Its size and the search for each
    // kind's file together show that the figures match the enemy kinds, with none missing and none
    // left over.
    EXPECT_EQ(figures.size(), EnumCount<EnemyType>);
    for (const std::string_view kind : EnumNames<EnemyType>::Names) {
        EXPECT_TRUE(figures.contains("skeletons/enemies/" + std::string(kind) + ".json")) << kind;
    }
}

} // namespace
} // namespace brimvale::game
