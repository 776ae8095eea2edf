/*
 * Walks an operator's visit to the dashboard page in a driven browser and checks what the page
 * shows against the seeded events and the server's own answers. One long test covers entering the
 * token, the funnel table and chart, the remote-config editor, hiding a player and a reload at a
 * narrow width. The steps share one browser session and one server, so later ones depend on
 * earlier ones: the reload works without typing the token because the first visit stored it.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "server/DashboardSeed.h"
#include "server/LiveServer.h"
#include "server/WebDriver.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

using DashboardBrowserTest = LiveServer;

// Screenshots are kept beside the test program, for a person to look at.
std::filesystem::path ShotFolder() {
    return std::filesystem::path(BRIMVALE_SERVER_BINARY).parent_path() / "dashboard-screenshots";
}

TEST_P(DashboardBrowserTest, AnOperatorEntersTheTokenAndSeesTheSeededFunnel) {
    // Integer division drops the part of the day that has passed, which leaves whole UTC days
    // since the epoch.
    const std::int64_t today =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() /
        86'400'000;
    // Starting ten days back keeps the seed's last day, the seventh after the install, in the
    // past.
    SeedDashboardEvents(today - 10, [this](const json& batch) {
        // A failed ASSERT leaves only this lambda: the failure is recorded, but the seed goes on
        // posting its other batches.
        ASSERT_EQ(Post("/v1/analytics", batch).Status, 200);
    });
    // Ann's 9 against Bob's 5 puts her in the board's first row, which the name check and the
    // click on the first row's button rely on.
    const Session ann = Player("ann", "Ann|US", "WORLD", 9);
    const Session bob = Player("bob", "Bob|VN", "WORLD", 5);

    WebDriver browser(folder_ / "chromium-profile", 1280, 2400);
    ASSERT_EQ(browser.Problem(), "");
    browser.Open("http://127.0.0.1:" + std::to_string(port_) + "/admin");
    const std::string field = browser.Find("#token");
    ASSERT_NE(field, "") << "the page asks for the operator token";
    EXPECT_EQ(browser.Find("#funnel tbody tr", 0), "") << "no data is shown before the token";
    browser.Type(field, OperatorSecret);
    browser.Click(browser.Find("#enter"));
    // The page sets this attribute once its data is in, so the table is not read half filled.
    ASSERT_NE(browser.Find("body[data-loaded='yes']"), "")
        << "the dashboard did not load: " << browser.Run("return document.getElementById('dashboard-error').textContent").dump();

    // What the page shows, cell by cell, against what the seed made.
    const json shown = browser.Run(
        "return Array.from(document.querySelectorAll('#funnel tbody tr')).map("
        "r => Array.from(r.cells).map(c => Number(c.textContent)));");
    // The rows follow the table's column order, so level 1 is expected as 1, 4, 2, 1, 0, 3, 1.
    json wanted = json::array();
    for (const SeededLevel& level : SeededFunnel()) {
        wanted.push_back({level.Level, level.Started, level.Completed, level.Failed, level.Skipped, level.Players,
                          level.Stopped});
    }
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(browser.Run("return document.querySelectorAll('#funnel-chart rect.started').length;"), SeededFunnel().size())
        << "the chart draws a bar per level";
    EXPECT_EQ(browser.Run("return document.querySelector('#board tbody tr td.name').textContent;"), "Ann|US");
    // Session storage lasts through a reload of the same tab, which the last visit below needs.
    EXPECT_EQ(browser.Run("return sessionStorage.getItem('brimvaleOperatorToken');"), OperatorSecret)
        << "the token stays in the tab only";
    EXPECT_EQ(browser.Run("return document.cookie;"), "");
    browser.Screenshot(ShotFolder() / "dashboard-desktop.png");

    // The editor: a value of the wrong kind is refused with the server's message, a good one
    // becomes the served set.
    const std::string count = browser.Find("#config-COUNT_LEVEL_WIN_SHOW_ADS");
    // This one element serves both entries, so the page has to keep the input in place when a save
    // is refused.
    ASSERT_NE(count, "");
    browser.Type(count, "three");
    browser.Click(browser.Find("#config-save"));
    ASSERT_NE(browser.Find("#config-message.error"), "");
    EXPECT_NE(browser.Run("return document.getElementById('config-message').textContent;").get<std::string>().find(
                  "COUNT_LEVEL_WIN_SHOW_ADS"),
              std::string::npos);
    EXPECT_EQ(Get("/v1/remote-config").Body, json::object()) << "nothing was saved";
    // Typing adds to the text already in the field: without this it would read "three5".
    browser.Clear(count);
    browser.Type(count, "5");
    browser.Click(browser.Find("#config-save"));
    ASSERT_NE(browser.Find("#config-message.ok"), "");
    // The value must arrive as the number 5; the text "5" would not compare equal.
    EXPECT_EQ(Get("/v1/remote-config").Body, (json{{"COUNT_LEVEL_WIN_SHOW_ADS", 5}}));

    // Hiding the top player from the page takes it off the game's board.
    browser.Click(browser.Find("#board tbody tr:first-child button.quiet"));
    // Finding the marked row first makes sure the page has taken in the change before the game's
    // board is read.
    ASSERT_NE(browser.Find("#board tbody tr.hidden"), "");
    const json board = Page(bob, "WORLD", 0);
    ASSERT_EQ(board.size(), 1u) << board.dump();
    EXPECT_EQ(board[0]["playerId"], bob.PlayerId);
    EXPECT_NE(board[0]["playerId"], ann.PlayerId);

    browser.Resize(400, 3000);
    browser.Open("http://127.0.0.1:" + std::to_string(port_) + "/admin");
    ASSERT_NE(browser.Find("body[data-loaded='yes']"), "") << "a reload keeps the token for the tab";
    browser.Screenshot(ShotFolder() / "dashboard-narrow.png");
}

INSTANTIATE_TEST_SUITE_P(Storages, DashboardBrowserTest, ::testing::Values("sqlite"), StorageName);

} // namespace
} // namespace brimvale::server::tests
