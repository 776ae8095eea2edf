#include "game/level/format/MapReader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/level/format/LevelGeometry.h"
#include "game/level/format/LevelSchema.h"
#include "game/level/format/ObjectDefinitions.h"
#include "game/level/format/PropertyReader.h"

namespace brimvale::game {

namespace {

using engine::json::Quoted;

// The separator goes in front of each name but the first, so nothing trails: {"Floors", "Items"}
// gives "Floors, Items".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// Taken from the schema's table, so the list shown to a designer follows the types that
// FindObjectType accepts.
std::vector<std::string> TypeNames() {
    std::vector<std::string> names;
    for (const auto& type : ObjectTypeDeclarations()) {
        names.push_back(type.Name);
    }
    return names;
}

// Null means absent. Looking first matters because indexing a const Json by a missing key is
// undefined behaviour. The pointer leads into `object` and is good only as long as that value
// lives.
const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// The text of a member that must be a string when present, "" when absent or of another kind.
std::string TextMember(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// The largest number of a map's header: a map is a screen or two wide and a few dozen storeys
// high, so anything near this is a typo, and the world's measures stay well inside a float.
constexpr std::int64_t MaxHeaderNumber = 10000;

// A positive whole number of the map's header, such as its height in tiles.
double PositiveInteger(const Json& map, const char* name, LevelProblems& problems) {
    const Json* value = Member(map, name);
    // The kind is tested before get<>, which throws on a value that is not a number.
    if (value == nullptr || !value->is_number_integer() || !engine::json::FitsInt32(*value) ||
        value->get<std::int64_t>() <= 0 || value->get<std::int64_t>() > MaxHeaderNumber) {
        problems.Add("map", Quoted(name) + ": expected a positive integer up to " + std::to_string(MaxHeaderNumber));
        // With 1 in place of the bad number the frame keeps a positive size, and the rest of the
        // map can still be checked.
        return 1;
    }
    return static_cast<double>(value->get<std::int64_t>());
}

// A box side of a text object in map pixels: Tiled writes non-negative numbers.
double BoxSide(const Json& object, const char* name, const std::string& where, LevelProblems& problems) {
    const Json* value = Member(object, name);
    // A missing side counts as 0 and is no problem; only a side that is present but wrong is
    // reported.
    if (value == nullptr) {
        return 0;
    }
    if (!value->is_number() || !(value->get<double>() >= 0 && value->get<double>() <= level_geometry::MaxMapPixels)) {
        problems.Add(where, Quoted(name) + ": expected a number from 0 to " +
                                engine::json::ShownNumber(level_geometry::MaxMapPixels));
        return 0;
    }
    return value->get<double>();
}

// The whole map's extent in map pixels, tiles times tile size: 12 tiles of 100 pixels make 1200.
struct MapFrame {
    double PixelWidth = 0;
    double PixelHeight = 0;
};

// The map's header: only finite orthogonal maps have the fixed frame the world is measured in.
MapFrame ReadHeader(const Json& map, LevelProblems& problems) {
    // A Json of another kind compares unequal to the text, so these comparisons need no kind test
    // of their own.
    if (const Json* type = Member(map, "type"); type == nullptr || *type != "map") {
        problems.Add("map", "\"type\": expected \"map\", this is not a Tiled map");
    }
    if (const Json* orientation = Member(map, "orientation"); orientation == nullptr || *orientation != "orthogonal") {
        problems.Add("map", "\"orientation\": expected \"orthogonal\"");
    }
    // A missing "infinite" counts as finite, but a value that is present must be the boolean
    // false.
    if (const Json* infinite = Member(map, "infinite"); infinite != nullptr && *infinite != false) {
        problems.Add("map", "\"infinite\": an infinite map has no bottom edge to measure heights from");
    }
    return {PositiveInteger(map, "width", problems) * PositiveInteger(map, "tilewidth", problems),
            PositiveInteger(map, "height", problems) * PositiveInteger(map, "tileheight", problems)};
}

// An absent offset is zero, while one that is not a number counts as non-zero, so it gets reported
// instead of ignored.
bool IsNonZero(const Json* value) { return value != nullptr && (!value->is_number() || value->get<double>() != 0.0); }

// Tiled writes a point object as {"point": true} with no size, a text object with its
// words under "text" and a box.
bool ReadShape(const Json& object, const ObjectTypeDeclaration& type, const MapObjectRef& ref, const MapFrame& frame,
               engine::Vec2& position, engine::Vec2& size, std::string& text, LevelProblems& problems) {
    // Relies on ReadObjectIn having checked that "x" and "y" are present and are numbers.
    const double x = object["x"].get<double>();
    const double y = object["y"].get<double>();
    // Stated as "not within the bound" so that a NaN, which fails every comparison, is refused
    // too. It runs before the position is narrowed to floats.
    if (!(std::abs(x) <= level_geometry::MaxMapPixels && std::abs(y) <= level_geometry::MaxMapPixels)) {
        problems.Add(Describe(ref), "\"x\", \"y\": expected a position within " +
                                        engine::json::ShownNumber(level_geometry::MaxMapPixels) + " pixels of the map");
        return false;
    }
    if (type.Shape == ObjectShape::Point) {
        if (const Json* point = Member(object, "point"); point == nullptr || *point != true) {
            problems.Add(Describe(ref), "must be a point object (Tiled: Insert Point), placed where it stands");
            return false;
        }
        // On a map 1000 pixels high, the point (250, 700) becomes (2.5, 3) in the world. `size`
        // and `text` stay as the caller made them.
        position = level_geometry::MapToWorld(x, y, frame.PixelHeight);
        return true;
    }
    // Tiled nests the words: the object's "text" member is itself an object, whose own "text"
    // holds the string.
    const Json* words = Member(object, "text");
    if (words == nullptr || !words->is_object() || !words->contains("text") || !(*words)["text"].is_string()) {
        problems.Add(Describe(ref), "must be a text object (Tiled: Insert Text) holding the hint");
        return false;
    }
    // A bad side is reported by BoxSide and read as 0; the object is kept, so both sides get
    // checked.
    const double width = BoxSide(object, "width", Describe(ref), problems);
    const double height = BoxSide(object, "height", Describe(ref), problems);
    // Tiled places a box by its top left corner, but the level keeps its centre. On a map 1000
    // pixels high, a box of 200 by 100 at (100, 200) has its centre at (200, 250), which is (2,
    // 7.5) in the world, with size (2, 1).
    position = level_geometry::MapToWorld(x + width / 2, y + height / 2, frame.PixelHeight);
    size = {static_cast<float>(width / level_geometry::PixelsPerUnit),
            static_cast<float>(height / level_geometry::PixelsPerUnit)};
    text = (*words)["text"].get<std::string>();
    return true;
}

// A fault that leaves nothing sensible to build drops the object by returning; a repeated id or a
// wrong layer is reported and reading goes on, so that faults in the object's properties show in
// the same pass.
void ReadObjectIn(const Json& object, const std::string& layerName, const std::string& at, const MapFrame& frame,
                  std::vector<std::int32_t>& ids, MapContents& contents, LevelProblems& problems) {
    const auto has = [&](const char* name, bool (Json::*is)() const noexcept) {
        const Json* value = Member(object, name);
        return value != nullptr && (value->*is)();
    };
    // The order matters: object["id"] may be indexed only once has() has found it.
    if (!object.is_object() || !has("id", &Json::is_number_integer) || !engine::json::FitsInt32(object["id"]) ||
        !has("name", &Json::is_string) || !has("x", &Json::is_number) || !has("y", &Json::is_number)) {
        problems.Add(at, "expected a Tiled object with an id, a name and a position");
        return;
    }
    // A missing type is let through as an empty text, so that the message below can name the
    // object and list the types.
    const MapObjectRef ref{object["id"].get<std::int32_t>(), object["name"].get<std::string>(),
                           has("type", &Json::is_string) ? object["type"].get<std::string>() : std::string()};
    const std::string where = Describe(ref);
    if (std::find(ids.begin(), ids.end(), ref.Id) != ids.end()) {
        problems.Add(where, "the id is used by another object too");
    }
    // Recorded before the type is checked, so an object that is dropped further down still claims
    // its id.
    ids.push_back(ref.Id);
    const ObjectTypeDeclaration* type = FindObjectType(ref.Type);
    if (type == nullptr) {
        problems.Add(where, (ref.Type.empty() ? "has no type" : "unknown object type") +
                                std::string("; the types are ") + Listed(TypeNames()));
        return;
    }
    if (type->Layer != layerName) {
        problems.Add(where, "belongs in the " + type->Layer + " layer, not in " + layerName);
    }
    // A template instance leaves what it inherits in the template's file, so reading on would take
    // defaults for the inherited properties.
    if (Member(object, "template") != nullptr) {
        problems.Add(where, "is a template instance; detach it so that the map holds its properties");
        return;
    }
    engine::Vec2 position;
    engine::Vec2 size;
    std::string text;
    if (!ReadShape(object, *type, ref, frame, position, size, text, problems)) {
        return;
    }
    const PropertyValues values =
        ReadProperties(Member(object, "properties"), type->Properties, type->Name, where, problems);
    AddObject({*type, ref, position, size, text, values}, contents, problems);
}

void ReadLayer(const Json& layer, std::size_t index, const MapFrame& frame, std::vector<std::int32_t>& ids,
               MapContents& contents, LevelProblems& problems) {
    const std::string name = layer.is_object() ? TextMember(layer, "name") : std::string();
    // A layer without a usable name is shown by its position, counted from 0: "layer [2]" is the
    // third.
    const std::string where = name.empty() ? "layer [" + std::to_string(index) + "]" : "layer " + Quoted(name);
    if (!layer.is_object() || TextMember(layer, "type") != "objectgroup") {
        problems.Add(where, "only object layers are read; move art to the builder or remove the layer");
        return;
    }
    if (std::find(LayerNames().begin(), LayerNames().end(), name) == LayerNames().end()) {
        problems.Add(where, "unknown layer; the layers are " + Listed(LayerNames()));
        return;
    }
    // Object positions are read without the layer's offset, so an offset layer would place things
    // elsewhere than Tiled shows them.
    if (IsNonZero(Member(layer, "offsetx")) || IsNonZero(Member(layer, "offsety"))) {
        problems.Add(where,
                     "the layer is offset; things must sit where the map shows them, so reset its offset to 0, 0");
    }
    if (const Json* properties = Member(layer, "properties"); properties != nullptr && !properties->empty()) {
        problems.Add(where, "layers carry no properties; set them on the map or on an object");
    }
    const Json* objects = Member(layer, "objects");
    if (objects == nullptr || !objects->is_array()) {
        problems.Add(where, "\"objects\": expected an array");
        return;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // The place by index serves objects too malformed for Describe, which needs an id and a
        // name.
        ReadObjectIn((*objects)[i], name, where + " object [" + std::to_string(i) + "]", frame, ids, contents,
                     problems);
    }
}

} // namespace

MapContents ReadMap(const Json& map, LevelProblems& problems) {
    MapContents contents;
    contents.Level.File = problems.File();
    if (!map.is_object()) {
        problems.Add("map", "expected a Tiled map object, got " + DescribeKind(map));
        return contents;
    }
    const MapFrame frame = ReadHeader(map, problems);
    contents.Level.Size = {static_cast<float>(frame.PixelWidth / level_geometry::PixelsPerUnit),
                           static_cast<float>(frame.PixelHeight / level_geometry::PixelsPerUnit)};

    const PropertyValues values =
        ReadProperties(Member(map, "properties"), MapPropertyDeclarations(), "the map", "map", problems);
    contents.Level.LevelTarget = values.Enum<LevelTarget>("LevelTarget");
    contents.Level.IndexHandTutorial = values.Int("IndexHandTutorial");

    const Json* layers = Member(map, "layers");
    if (layers == nullptr || !layers->is_array()) {
        problems.Add("map", "\"layers\": expected an array");
        return contents;
    }
    // One list for the whole map, since an id must be unique across layers and not just within
    // one.
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < layers->size(); ++i) {
        ReadLayer((*layers)[i], i, frame, ids, contents, problems);
    }
    return contents;
}

} // namespace brimvale::game
