/*
 * Checks how skeleton JSON becomes skeleton data, and that malformed input is refused with a
 * SkeletonError whose text names the file and the field. Most tests take one small valid document,
 * edit it in memory, dump it to text and parse it under a fixed file name, so the expected
 * messages can be written out in full. Input that a Json value cannot represent, such as a
 * repeated key, is given as raw text instead. Only the last check goes through LoadSkeletonData
 * and the file system.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonError.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "SkeletonTestSupport.h"

namespace brimvale::engine::tests {
namespace {

using Json = nlohmann::ordered_json;

// The smallest file that uses every part of the format once.
Json Base()
{
    // Parsed afresh on each call, so a test may edit its copy freely. The edits reach in by key
    // and position (bone 1 is the arm, Rotate key 1 is the last one), so reordering or renaming
    // anything here changes which fields the expected messages must name.
    return Json::parse(R"({
        "Bones": [{"Name": "root"}, {"Name": "arm", "Parent": "root", "X": 1}],
        "Slots": [{"Name": "arm", "Bone": "arm", "Attachment": "arm", "Color": "ff8000"}],
        "Skins": {"default": {"arm": {"arm": {"Art": "art/body.svg", "Width": 1, "Height": 0.5}}}},
        "Animations": {"Wave": {
            "Duration": 1,
            "Bones": {"arm": {"Rotate": [{"Time": 0, "Angle": 0, "Curve": "OutQuad"}, {"Time": 1, "Angle": 30}]}},
            "Slots": {"arm": {"Attachment": [{"Time": 0.5, "Name": null}]}},
            "Events": [{"Time": 0.5, "Name": "OnBullet", "Int": 3}]
        }}
    })");
}

std::shared_ptr<const SkeletonData> Parse(const std::string& text)
{
    // The path is only a label here: it starts every error message, and its stem becomes the name
    // of the data. The asset root has to be the real one, because art paths are checked against
    // the files below it.
    return ParseSkeletonData(text, "skeletons/test.json", kSkeletonAssets);
}

TEST(SkeletonLoader, ReadsTheFormat)
{
    const auto data = Parse(Base().dump());
    EXPECT_EQ(data->Name(), "test");
    ASSERT_EQ(data->Bones().size(), 2u);
    // Parents are held as indices into the bone list, so 0 is the root.
    EXPECT_EQ(data->Bones()[1].Parent, 0);
    EXPECT_FLOAT_EQ(data->Bones()[1].X, 1);
    // The green byte of ff8000 is 0x80, which is 128 of 255. The Base colour has no alpha digits,
    // so this also covers the six-digit form.
    EXPECT_FLOAT_EQ(data->Slots()[0].Tint.G, 128.0f / 255.0f);
    // Attachments are looked up by slot index and then by name; 0 is the slot "arm".
    const Attachment* arm = data->DefaultSkin()->GetAttachment(0, "arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->Art, "art/body.svg");
    const Animation& wave = *data->FindAnimation("Wave");
    EXPECT_FLOAT_EQ(wave.Duration(), 1);
    EXPECT_EQ(wave.Events()[0].Int(), 3);
    // A null name in the file is a key that clears the slot, which is different from a key without
    // a valid attachment.
    EXPECT_FALSE(wave.SlotTimelines()[0].Attachment[0].Name.has_value());
}

// 0.44 is not exact in binary: a key at the very end must still count as inside the animation.
TEST(SkeletonLoader, KeysAtTheEndOfAnInexactDurationAreInside)
{
    Json file = Base();
    Json& wave = file["Animations"]["Wave"];
    // The keys have to move along with the duration: Base puts them at 0.5 and 1, which would lie
    // past an end of 0.44 and be refused.
    wave["Duration"] = 0.44;
    wave["Bones"]["arm"]["Rotate"][1]["Time"] = 0.44;
    wave["Events"][0]["Time"] = 0.44;
    wave["Slots"]["arm"]["Attachment"][0]["Time"] = 0.44;
    // As a float, 0.44 is about 0.4399999976, a little below the double 0.44. Comparing a double
    // key time with a float duration would therefore put these keys past the end.
    const auto data = Parse(file.dump());
    EXPECT_FLOAT_EQ(data->FindAnimation("Wave")->Duration(), 0.44f);
}

// Each case makes one edit, and the whole message is compared, so rewording an error in the loader
// means changing it here too.
TEST(SkeletonLoader, RefusesMalformedFilesNamingFileAndField)
{
    struct Case {
        const char* What;
        std::function<void(Json&)> Break;
        // A std::string, because some messages are joined at run time from the wave prefix or the
        // asset root.
        std::string Message;
    };
    // Leaves the quoted field path open; each case adds the rest of the path and the closing
    // quote.
    const std::string wave = "skeletons/test.json: field \"Animations.Wave.";
    // Some edits break more than one thing, and the expected text then also fixes which check
    // comes first. Emptying Bones, for example, leaves the slot "arm" without its bone, yet the
    // complaint must be about Bones. The time order case sets the second key to 0, equal to the
    // first, so equal times are refused as well as falling ones.
    const std::vector<Case> cases = {
        {"unknown top-level field", [](Json& j) { j["Bonez"] = Json::array(); },
         "skeletons/test.json: field \"Bonez\": unknown field"},
        {"unknown bone field", [](Json& j) { j["Bones"][1]["Angle"] = 3; },
         "skeletons/test.json: field \"Bones[1].Angle\": unknown field"},
        {"wrong type", [](Json& j) { j["Bones"][1]["X"] = "1"; },
         "skeletons/test.json: field \"Bones[1].X\": expected a number, got a string"},
        {"no bones", [](Json& j) { j["Bones"] = Json::array(); },
         "skeletons/test.json: field \"Bones\": a skeleton needs at least one bone"},
        {"unknown parent", [](Json& j) { j["Bones"][1]["Parent"] = "spine"; },
         "skeletons/test.json: field \"Bones[1].Parent\": no bone named \"spine\" comes before this one"},
        {"parent listed after its child", [](Json& j) { j["Bones"][0]["Parent"] = "arm"; },
         "skeletons/test.json: field \"Bones[0].Parent\": no bone named \"arm\" comes before this one"},
        {"bone name taken twice", [](Json& j) { j["Bones"][1]["Name"] = "root"; },
         "skeletons/test.json: field \"Bones[1].Name\": \"root\" is already taken"},
        {"slot on an unknown bone", [](Json& j) { j["Slots"][0]["Bone"] = "leg"; },
         "skeletons/test.json: field \"Slots[0].Bone\": no bone named \"leg\""},
        {"set-up attachment no skin has", [](Json& j) { j["Slots"][0]["Attachment"] = "hand"; },
         "skeletons/test.json: field \"Slots[0].Attachment\": no skin has an attachment \"hand\" for slot \"arm\""},
        {"colour not in hexadecimal", [](Json& j) { j["Slots"][0]["Color"] = "orange"; },
         "skeletons/test.json: field \"Slots[0].Color\": expected a colour as \"RRGGBB\" or \"RRGGBBAA\" in "
         "hexadecimal, got \"orange\""},
        {"skin for an unknown slot", [](Json& j) { j["Skins"]["default"]["leg"] = Json::object(); },
         "skeletons/test.json: field \"Skins.default.leg\": no slot named \"leg\""},
        {"attachment naming no art", [](Json& j) { j["Skins"]["default"]["arm"]["arm"].erase("Art"); },
         "skeletons/test.json: field \"Skins.default.arm.arm.Art\": missing"},
        {"art that is not SVG", [](Json& j) { j["Skins"]["default"]["arm"]["arm"]["Art"] = "art/body.png"; },
         "skeletons/test.json: field \"Skins.default.arm.arm.Art\": \"art/body.png\" is not an SVG file under the "
         "asset root"},
        {"art outside the asset root", [](Json& j) { j["Skins"]["default"]["arm"]["arm"]["Art"] = "../body.svg"; },
         "skeletons/test.json: field \"Skins.default.arm.arm.Art\": \"../body.svg\" leaves the asset root"},
        {"art file that does not exist", [](Json& j) { j["Skins"]["default"]["arm"]["arm"]["Art"] = "art/arm.svg"; },
         "skeletons/test.json: field \"Skins.default.arm.arm.Art\": no art file \"art/arm.svg\" under " +
             kSkeletonAssets.string()},
        {"attachment without a size", [](Json& j) { j["Skins"]["default"]["arm"]["arm"]["Width"] = 0; },
         "skeletons/test.json: field \"Skins.default.arm.arm.Width\": must be from 0.000001 to 10000, got 0"},
        {"animation without a duration", [](Json& j) { j["Animations"]["Wave"].erase("Duration"); },
         wave + "Duration\": missing"},
        {"timeline of an unknown bone", [](Json& j) { j["Animations"]["Wave"]["Bones"]["leg"] = Json::object(); },
         wave + "Bones.leg\": no bone named \"leg\""},
        {"keys out of time order", [](Json& j) { j["Animations"]["Wave"]["Bones"]["arm"]["Rotate"][1]["Time"] = 0; },
         wave + "Bones.arm.Rotate[1].Time\": keys must be in time order, and this one is not after the one before it"},
        {"key after the end", [](Json& j) { j["Animations"]["Wave"]["Bones"]["arm"]["Rotate"][1]["Time"] = 2; },
         wave + "Bones.arm.Rotate[1].Time\": must be from 0 to 1, got 2"},
        {"unknown curve", [](Json& j) { j["Animations"]["Wave"]["Bones"]["arm"]["Rotate"][0]["Curve"] = "Bouncy"; },
         wave + "Bones.arm.Rotate[0].Curve\": unknown curve \"Bouncy\" (expected \"Stepped\", an ease name like "
                "\"OutQuad\", or [x1, y1, x2, y2])"},
        {"Bezier handle going back in time",
         [](Json& j) { j["Animations"]["Wave"]["Bones"]["arm"]["Rotate"][0]["Curve"] = {0.2, 0, 1.5, 1}; },
         wave + "Bones.arm.Rotate[0].Curve[2]\": must be from 0 to 1, got 1.5"},
        {"attachment key naming no attachment",
         [](Json& j) { j["Animations"]["Wave"]["Slots"]["arm"]["Attachment"][0]["Name"] = "claw"; },
         wave + "Slots.arm.Attachment[0].Name\": no skin has an attachment \"claw\" for slot \"arm\""},
        {"event with two payloads", [](Json& j) { j["Animations"]["Wave"]["Events"][0]["String"] = "x"; },
         wave + "Events[0]\": an event carries at most one of \"Int\", \"Float\" and \"String\""},
        {"event with a fractional int", [](Json& j) { j["Animations"]["Wave"]["Events"][0]["Int"] = 1.5; },
         wave + "Events[0].Int\": expected a whole number, got a fraction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh document for each case keeps one case's damage out of the next.
        Json broken = Base();
        c.Break(broken);
        try {
            Parse(broken.dump());
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const SkeletonError& error) {
            EXPECT_EQ(error.what(), c.Message);
        }
    }
}

TEST(SkeletonLoader, RefusesTextThatIsNotOneCleanJsonObject)
{
    struct Case {
        const char* Text;
        // Only the start of the message: after "not valid JSON: " comes detail that is not pinned
        // down here.
        std::string Message;
    };
    for (const Case& c : {
             Case{R"({"Bones": [], "Bones": []})", "skeletons/test.json: field \"Bones\": appears twice in one object"},
             Case{R"({"Bones": [)", "skeletons/test.json: not valid JSON: "},
             Case{"[]", "skeletons/test.json: expected an object, got an array"},
         }) {
        SCOPED_TRACE(c.Text);
        try {
            Parse(c.Text);
            ADD_FAILURE() << "read without complaint";
        } catch (const SkeletonError& error) {
            // Cuts the message to the expected length before comparing. A message shorter than
            // that is compared whole and fails as a mismatch.
            EXPECT_EQ(std::string(error.what()).substr(0, c.Message.size()), c.Message);
        }
    }
    try {
        LoadSkeletonData(kSkeletonAssets, "skeletons/ghost.json");
        ADD_FAILURE() << "read a file that is not there";
    } catch (const SkeletonError& error) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix and leaves the rest of the message open.
        EXPECT_EQ(std::string(error.what()).rfind("skeletons/ghost.json: cannot open ", 0), 0u) << error.what();
    }
}

} // namespace
} // namespace brimvale::engine::tests
