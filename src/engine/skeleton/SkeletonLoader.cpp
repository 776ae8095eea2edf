/*
 * Reads a skeleton file into a shared, immutable SkeletonData, refusing input that breaks its
 * rules instead of repairing it. LoadSkeletonData reads the bytes, ParseSkeletonData parses them,
 * and a Reader used once walks the JSON. The Reader gathers bones, slots and skins in its members,
 * and each stage resolves names against the earlier ones, so the order of the stages matters.
 * Names of bones and slots become list indices here, so the finished data refers to them by
 * number.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "engine/skeleton/SkeletonError.h"
#include "engine/skeleton/SkeletonJson.h"

namespace brimvale::engine {

namespace {

using namespace skeleton_json;

// Positions, lengths and sizes are world units; nothing on a phone screen is a kilometre long,
// so anything beyond this is a typo.
constexpr double kFar = 1e4;
// About 277 full turns either way, which leaves room for an angle that spins several times.
constexpr double kTurns = 1e5;     // degrees
// Upper limit for an animation's duration, and through it for the times of keys and events.
constexpr double kLongest = 3600;  // seconds

// Holds the lists while one file is read. Read moves them into the result, so a Reader serves for
// a single call.
class Reader {
public:
    Reader(const std::string& shownName, const std::filesystem::path& assetRoot)
        : file_(shownName), assetRoot_(assetRoot)
    {
    }

    std::shared_ptr<const SkeletonData> Read(const Json& root);

private:
    void ReadBones(const Json& list, const At& at);
    void ReadSlots(const Json& list, const At& at);
    void ReadSkins(const Json& skins, const At& at);
    Attachment ReadAttachment(const Json& value, const At& at, const std::string& name) const;
    Animation ReadAnimation(const std::string& name, const Json& value, const At& at) const;
    BoneTimeline ReadBoneTimeline(int bone, const Json& value, const At& at, double duration) const;
    SlotTimeline ReadSlotTimeline(int slot, const Json& value, const At& at, double duration) const;
    std::vector<AnimationEvent> ReadEvents(const Json& list, const At& at, double duration) const;

    // Shared by the timelines whose keys have a time, a value and a curve; `readValue` supplies
    // the part that differs, and `valueFields` names the members it looks at.
    template <class T, class ReadValue>
    std::vector<Key<T>> ReadKeys(const Json& list, const At& at, double duration,
                                 std::initializer_list<std::string_view> valueFields, ReadValue readValue) const;
    float ReadTime(const Fields& fields, double duration, float previous, bool first) const;
    Curve ReadCurve(const Fields& fields) const;
    Color ReadColor(const Json& value, const At& at) const;
    // Checks that some skin files an attachment under this name for the slot.
    void CheckAttachment(int slot, const std::string& name, const At& at) const;

    int BoneIndex(const std::string& name) const;
    int SlotIndex(const std::string& name) const;

    std::string file_;
    // The folder that art paths are checked against, which may be a separate art folder. Empty
    // turns off the check that the file exists.
    std::filesystem::path assetRoot_;
    // Declared after file_ because its initialiser uses file_, and members are initialised in the
    // order they are declared.
    At root_{&file_, ""};
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
};

std::string SkeletonName(const std::string& shownName) { return std::filesystem::path(shownName).stem().string(); }

// Bones come first because slots name them, slots next because skins are keyed by them, and
// animations last because they refer to all three.
std::shared_ptr<const SkeletonData> Reader::Read(const Json& root)
{
    const Fields fields(root, root_, {"Bones", "Slots", "Skins", "Animations"});
    ReadBones(fields.Need("Bones"), fields.Where("Bones"));
    ReadSlots(fields.Need("Slots"), fields.Where("Slots"));
    if (const Json* skins = fields.Find("Skins")) {
        ReadSkins(*skins, fields.Where("Skins"));
    }
    // The set-up attachments can only be checked now: slots are read before skins, so ReadSlots
    // had no attachments to compare with.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].Attachment) {
            CheckAttachment(static_cast<int>(i), *slots_[i].Attachment,
                            fields.Where("Slots").Element(i).Field("Attachment"));
        }
    }
    std::vector<Animation> animations;
    if (const Json* list = fields.Find("Animations")) {
        const At at = fields.Where("Animations");
        for (const auto& [name, value] : Object(*list, at).items()) {
            animations.push_back(ReadAnimation(name, value, at.Field(name)));
        }
    }
    // The lists are moved out only here, since the animation readers above still look names up in
    // them.
    return std::make_shared<const SkeletonData>(SkeletonName(file_), std::move(bones_), std::move(slots_),
                                                std::move(skins_), std::move(animations));
}

// Each bone is appended after its parent has been looked up, so a parent's index is always lower
// than its child's. With "root" at 0, an "arm" whose parent is "root" gets index 1 and Parent 0.
// Posing in one pass depends on this.
void Reader::ReadBones(const Json& list, const At& at)
{
    if (Array(list, at).empty()) {
        Fail(at, "a skeleton needs at least one bone");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const At here = at.Element(i);
        const Fields fields(list[i], here, {"Name", "Parent", "X", "Y", "Rotation", "ScaleX", "ScaleY", "Length"});
        BoneData bone;
        bone.Name = Name(fields.Need("Name"), fields.Where("Name"));
        if (BoneIndex(bone.Name) >= 0) {
            Fail(fields.Where("Name"), Quoted(bone.Name) + " is already taken");
        }
        if (const Json* parent = fields.Find("Parent")) {
            const std::string name = Name(*parent, fields.Where("Parent"));
            // The search sees only the bones already read, so a bone that names itself or a later
            // one is refused, which also rules out cycles. Leaving "Parent" out makes a root;
            // writing null is an error, because Name demands a string.
            bone.Parent = BoneIndex(name);
            if (bone.Parent < 0) {
                Fail(fields.Where("Parent"), "no bone named " + Quoted(name) + " comes before this one");
            }
        }
        bone.X = fields.Number("X", 0, -kFar, kFar);
        bone.Y = fields.Number("Y", 0, -kFar, kFar);
        bone.Rotation = fields.Number("Rotation", 0, -kTurns, kTurns);
        // Zero and negative scales are accepted; a negative one mirrors along that axis.
        bone.ScaleX = fields.Number("ScaleX", 1, -kFar, kFar);
        bone.ScaleY = fields.Number("ScaleY", 1, -kFar, kFar);
        bone.Length = fields.Number("Length", 0, 0, kFar);
        bones_.push_back(std::move(bone));
    }
}

// List order is kept, since it is the drawing order. An empty list is accepted, unlike for bones.
void Reader::ReadSlots(const Json& list, const At& at)
{
    Array(list, at);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const At here = at.Element(i);
        const Fields fields(list[i], here, {"Name", "Bone", "Attachment", "Color"});
        SlotData slot;
        slot.Name = Name(fields.Need("Name"), fields.Where("Name"));
        if (SlotIndex(slot.Name) >= 0) {
            Fail(fields.Where("Name"), Quoted(slot.Name) + " is already taken");
        }
        const std::string bone = Name(fields.Need("Bone"), fields.Where("Bone"));
        slot.Bone = BoneIndex(bone);
        if (slot.Bone < 0) {
            Fail(fields.Where("Bone"), "no bone named " + Quoted(bone));
        }
        // Null means the same as leaving the field out: the slot starts empty.
        if (const Json* attachment = fields.Find("Attachment"); attachment != nullptr && !attachment->is_null()) {
            slot.Attachment = Name(*attachment, fields.Where("Attachment"));
        }
        if (const Json* color = fields.Find("Color")) {
            slot.Tint = ReadColor(*color, fields.Where("Color"));
        }
        slots_.push_back(std::move(slot));
    }
}

// The JSON nests skin name, slot name, attachment name. Slot names turn into indices here, and an
// unknown one is an error, so a skin cannot hold art for a slot that does not exist.
void Reader::ReadSkins(const Json& skins, const At& at)
{
    for (const auto& [skinName, slots] : Object(skins, at).items()) {
        const At skinAt = at.Field(skinName);
        Skin skin(skinName);
        for (const auto& [slotName, attachments] : Object(slots, skinAt).items()) {
            const At slotAt = skinAt.Field(slotName);
            const int slot = SlotIndex(slotName);
            if (slot < 0) {
                Fail(slotAt, "no slot named " + Quoted(slotName));
            }
            for (const auto& [name, value] : Object(attachments, slotAt).items()) {
                skin.SetAttachment(slot, name,
                                   std::make_shared<const Attachment>(ReadAttachment(value, slotAt.Field(name), name)));
            }
        }
        skins_.push_back(std::move(skin));
    }
}

// The path is checked as text first and looked up on disk only after that. Placement fields have
// defaults, but the art and its size must be given.
Attachment Reader::ReadAttachment(const Json& value, const At& at, const std::string& name) const
{
    const Fields fields(value, at, {"Art", "X", "Y", "Rotation", "ScaleX", "ScaleY", "Width", "Height"});
    Attachment attachment;
    attachment.Name = name;
    const At artAt = fields.Where("Art");
    attachment.Art = Name(fields.Need("Art"), artAt);
    const std::filesystem::path art(attachment.Art);
    // The extension is compared exactly, so "arm.SVG" is refused.
    if (art.is_absolute() || art.extension() != ".svg") {
        Fail(artAt, Quoted(attachment.Art) + " is not an SVG file under the asset root");
    }
    for (const auto& part : art) {
        // Any ".." part is refused, even in a path like "art/../arm.svg" that would end up inside
        // the root again.
        if (part == "..") {
            Fail(artAt, Quoted(attachment.Art) + " leaves the asset root");
        }
    }
    // With an empty root the disk is not touched, so text can be parsed without its art files
    // being present.
    if (!assetRoot_.empty() && !std::filesystem::is_regular_file(assetRoot_ / art)) {
        Fail(artAt, "no art file " + Quoted(attachment.Art) + " under " + assetRoot_.string());
    }
    attachment.X = fields.Number("X", 0, -kFar, kFar);
    attachment.Y = fields.Number("Y", 0, -kFar, kFar);
    attachment.Rotation = fields.Number("Rotation", 0, -kTurns, kTurns);
    attachment.ScaleX = fields.Number("ScaleX", 1, -kFar, kFar);
    attachment.ScaleY = fields.Number("ScaleY", 1, -kFar, kFar);
    // The lower bound keeps sizes above zero; mirroring is done with the scale instead.
    attachment.Width = fields.NeedNumber("Width", 1e-6, kFar);
    attachment.Height = fields.NeedNumber("Height", 1e-6, kFar);
    return attachment;
}

// Only "Duration" is required. Timelines are keyed by bone or slot name and the parser refuses
// repeated keys, so an animation has at most one timeline for each bone and each slot.
Animation Reader::ReadAnimation(const std::string& name, const Json& value, const At& at) const
{
    const Fields fields(value, at, {"Duration", "Bones", "Slots", "Events"});
    // Kept as read: a key written at the very end ("Time": 0.44 of "Duration": 0.44) must compare
    // equal, which it would not against the duration rounded to a float.
    const double duration = Number(fields.Need("Duration"), fields.Where("Duration"), 1e-3, kLongest);
    std::vector<BoneTimeline> bones;
    if (const Json* list = fields.Find("Bones")) {
        const At listAt = fields.Where("Bones");
        for (const auto& [boneName, timeline] : Object(*list, listAt).items()) {
            const int bone = BoneIndex(boneName);
            if (bone < 0) {
                Fail(listAt.Field(boneName), "no bone named " + Quoted(boneName));
            }
            bones.push_back(ReadBoneTimeline(bone, timeline, listAt.Field(boneName), duration));
        }
    }
    std::vector<SlotTimeline> slots;
    if (const Json* list = fields.Find("Slots")) {
        const At listAt = fields.Where("Slots");
        for (const auto& [slotName, timeline] : Object(*list, listAt).items()) {
            const int slot = SlotIndex(slotName);
            if (slot < 0) {
                Fail(listAt.Field(slotName), "no slot named " + Quoted(slotName));
            }
            slots.push_back(ReadSlotTimeline(slot, timeline, listAt.Field(slotName), duration));
        }
    }
    std::vector<AnimationEvent> events;
    if (const Json* list = fields.Find("Events")) {
        events = ReadEvents(*list, fields.Where("Events"), duration);
    }
    // Rounded only now, in the same way as the key times, so a key written at exactly the duration
    // is stored with the same float as the duration.
    return Animation(name, static_cast<float>(duration), std::move(bones), std::move(slots), std::move(events));
}

// A channel left out stays without keys, while one that is written must have at least one, as
// ReadKeys insists.
BoneTimeline Reader::ReadBoneTimeline(int bone, const Json& value, const At& at, double duration) const
{
    const Fields fields(value, at, {"Rotate", "Translate", "Scale"});
    BoneTimeline timeline;
    timeline.Bone = bone;
    if (const Json* keys = fields.Find("Rotate")) {
        timeline.Rotate = ReadKeys<float>(*keys, fields.Where("Rotate"), duration, {"Angle"}, [](const Fields& key) {
            return key.NeedNumber("Angle", -kTurns, kTurns);
        });
    }
    // Makes a reader for X and Y keys in which an omitted axis takes the neutral value: {"X": 2}
    // gives (2, 0) for a translation and (2, 1) for a scale. The inner lambda copies `fallback`,
    // since it outlives the call that made it.
    const auto vector = [](float fallback) {
        return [fallback](const Fields& key) {
            return Vec2{key.Number("X", fallback, -kFar, kFar), key.Number("Y", fallback, -kFar, kFar)};
        };
    };
    if (const Json* keys = fields.Find("Translate")) {
        timeline.Translate = ReadKeys<Vec2>(*keys, fields.Where("Translate"), duration, {"X", "Y"}, vector(0));
    }
    if (const Json* keys = fields.Find("Scale")) {
        timeline.Scale = ReadKeys<Vec2>(*keys, fields.Where("Scale"), duration, {"X", "Y"}, vector(1));
    }
    return timeline;
}

// Attachment keys are read by hand because they take no "Curve": a name switches at its time and
// has nothing to blend. Colour and alpha go through ReadKeys.
SlotTimeline Reader::ReadSlotTimeline(int slot, const Json& value, const At& at, double duration) const
{
    const Fields fields(value, at, {"Attachment", "Color", "Alpha"});
    SlotTimeline timeline;
    timeline.Slot = slot;
    if (const Json* keys = fields.Find("Attachment")) {
        const At listAt = fields.Where("Attachment");
        Array(*keys, listAt);
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const Fields key((*keys)[i], listAt.Element(i), {"Time", "Name"});
            AttachmentKey parsed;
            parsed.Time = ReadTime(key, duration, timeline.Attachment.empty() ? 0 : timeline.Attachment.back().Time, i == 0);
            // The name must be written even when it is null, which empties the slot from that time
            // on, so a forgotten field is not mistaken for hiding.
            const Json& name = key.Need("Name");
            if (!name.is_null()) {
                parsed.Name = Name(name, key.Where("Name"));
                CheckAttachment(slot, *parsed.Name, key.Where("Name"));
            }
            timeline.Attachment.push_back(std::move(parsed));
        }
    }
    if (const Json* keys = fields.Find("Color")) {
        timeline.Tint = ReadKeys<Color>(*keys, fields.Where("Color"), duration, {"Color"}, [this](const Fields& key) {
            return ReadColor(key.Need("Color"), key.Where("Color"));
        });
    }
    if (const Json* keys = fields.Find("Alpha")) {
        timeline.Alpha = ReadKeys<float>(*keys, fields.Where("Alpha"), duration, {"Alpha"}, [](const Fields& key) {
            return key.NeedNumber("Alpha", 0, 1);
        });
    }
    return timeline;
}

std::vector<AnimationEvent> Reader::ReadEvents(const Json& list, const At& at, double duration) const
{
    std::vector<AnimationEvent> events;
    Array(list, at);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Fields fields(list[i], at.Element(i), {"Time", "Name", "Int", "Float", "String"});
        AnimationEvent event;
        // Events may share a time and need not be listed in order.
        event.Time = static_cast<float>(Number(fields.Need("Time"), fields.Where("Time"), 0, duration));
        event.Name = Name(fields.Need("Name"), fields.Where("Name"));
        int payloads = 0;
        if (const Json* value = fields.Find("Int")) {
            // This goes by how the number is written: 2 is an integer to the parser, while 2.0 is
            // not and is refused.
            if (!value->is_number_integer()) {
                Fail(fields.Where("Int"), "expected a whole number, got " + (value->is_number() ? std::string("a fraction") : Kind(*value)));
            }
            // Read into 64 bits so that a value such as 3000000000 can be compared with the limits
            // of int before it is narrowed.
            const auto number = value->get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                Fail(fields.Where("Int"), "does not fit in 32 bits");
            }
            event.Payload = static_cast<int>(number);
            ++payloads;
        }
        if (fields.Find("Float") != nullptr) {
            // The bounds lie just inside the range of a float, so the narrowing cannot give
            // infinity.
            event.Payload = fields.NeedNumber("Float", -3.4e38, 3.4e38);
            ++payloads;
        }
        if (const Json* value = fields.Find("String")) {
            event.Payload = String(*value, fields.Where("String"));
            ++payloads;
        }
        // The fields share one payload and a later one would overwrite an earlier one, so two
        // together are an error. None at all is fine.
        if (payloads > 1) {
            Fail(at.Element(i), "an event carries at most one of \"Int\", \"Float\" and \"String\"");
        }
        events.push_back(std::move(event));
    }
    return events;
}

// Returns at least one key, with strictly rising times. The first key may come later than 0, and
// the last may come before the end.
template <class T, class ReadValue>
std::vector<Key<T>> Reader::ReadKeys(const Json& list, const At& at, double duration,
                                     std::initializer_list<std::string_view> valueFields, ReadValue readValue) const
{
    // The names allowed in a key are the two common ones plus those of the value, so a misspelt
    // value field is reported as well.
    std::vector<std::string_view> known{"Time", "Curve"};
    known.insert(known.end(), valueFields.begin(), valueFields.end());
    std::vector<Key<T>> keys;
    if (Array(list, at).empty()) {
        Fail(at, "a timeline needs at least one key");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const At here = at.Element(i);
        const Fields fields(list[i], here, known);
        Key<T> key;
        // The previous time comes from the key stored last; the final argument says that there is
        // none yet.
        key.Time = ReadTime(fields, duration, keys.empty() ? 0 : keys.back().Time, keys.empty());
        key.Value = readValue(fields);
        key.Easing = ReadCurve(fields);
        keys.push_back(std::move(key));
    }
    return keys;
}

float Reader::ReadTime(const Fields& fields, double duration, float previous, bool first) const
{
    const float time = static_cast<float>(Number(fields.Need("Time"), fields.Where("Time"), 0, duration));
    if (!first && !(time > previous)) {
        Fail(fields.Where("Time"), "keys must be in time order, and this one is not after the one before it");
    }
    return time;
}

// Takes a name or four numbers; without the field the curve is linear. A null is refused, being
// neither a string nor an array.
Curve Reader::ReadCurve(const Fields& fields) const
{
    const Json* value = fields.Find("Curve");
    if (value == nullptr) {
        return Curve::Linear();
    }
    const At at = fields.Where("Curve");
    if (value->is_string()) {
        const std::string name = value->get<std::string>();
        if (name == "Stepped") {
            return Curve::Stepped();
        }
        if (const auto ease = EaseFromName(name)) {
            return Curve::Eased(*ease);
        }
        Fail(at, "unknown curve " + Quoted(name) + " (expected \"Stepped\", an ease name like \"OutQuad\", or [x1, y1, x2, y2])");
    }
    if (!value->is_array() || value->size() != 4) {
        Fail(at, "expected \"Stepped\", an ease name or a Bezier [x1, y1, x2, y2], got " + Kind(*value));
    }
    // The x values stay within 0 to 1 so that the curve never runs back in time and has one y for
    // each x. The y values may go outside, which lets a motion overshoot its target.
    const float x1 = static_cast<float>(Number((*value)[0], at.Element(0), 0, 1));
    const float y1 = static_cast<float>(Number((*value)[1], at.Element(1), -kFar, kFar));
    const float x2 = static_cast<float>(Number((*value)[2], at.Element(2), 0, 1));
    const float y2 = static_cast<float>(Number((*value)[3], at.Element(3), -kFar, kFar));
    return Curve::Bezier(x1, y1, x2, y2);
}

// "FF8000" becomes red 1, green 128/255 (about 0.5), blue 0 and alpha 1.
Color Reader::ReadColor(const Json& value, const At& at) const
{
    const std::string text = String(value, at);
    // The cast matters because isxdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes. An empty text passes this test and is caught by the length check.
    const bool hex = std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!hex || (text.size() != 6 && text.size() != 8)) {
        Fail(at, "expected a colour as \"RRGGBB\" or \"RRGGBBAA\" in hexadecimal, got " + Quoted(text));
    }
    const auto channel = [&](std::size_t i) {
        // std::stoi throws on text that is not a number, but only hexadecimal pairs get this far.
        return static_cast<float>(std::stoi(text.substr(i * 2, 2), nullptr, 16)) / 255.0f;
    };
    // The fourth channel is read only when its digits are there; with six, substr would give an
    // empty string and stoi would throw.
    return {channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f};
}

// One skin having the name is enough, even if it is not the default one, so a name can pass here
// and still be absent from the skin a figure wears. `slot` must be a valid index, as the message
// uses it.
void Reader::CheckAttachment(int slot, const std::string& name, const At& at) const
{
    for (const Skin& skin : skins_) {
        if (skin.Has(slot, name)) {
            return;
        }
    }
    Fail(at, "no skin has an attachment " + Quoted(name) + " for slot " +
                 Quoted(slots_[static_cast<std::size_t>(slot)].Name));
}

// Searches what has been read so far, and ReadBones relies on that for its parent and duplicate
// checks. Gives -1 when the name is absent.
int Reader::BoneIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Reader::SlotIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// `shownName` opens the error messages, and its stem becomes the skeleton's name, so it should
// look like a path even when the text did not come from a file.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view text, const std::string& shownName,
                                                      const std::filesystem::path& assetRoot)
{
    const Json root = Parse(text, shownName);
    return Reader(shownName, assetRoot).Read(root);
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::filesystem::path& assetRoot, const std::string& file,
                                                     const std::filesystem::path& artRoot)
{
    const std::filesystem::path path = assetRoot / file;
    // Binary mode hands the bytes to the parser without translating line ends.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw SkeletonError(file + ": cannot open " + path.string());
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // The path as the caller gave it is passed on for messages, not the joined one. Without an art
    // folder, art is looked for under the asset root.
    return ParseSkeletonData(text, file, artRoot.empty() ? assetRoot : artRoot);
}

} // namespace brimvale::engine
