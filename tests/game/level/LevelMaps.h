#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace brimvale::game::level_testing {

using Json = nlohmann::ordered_json;

inline std::filesystem::path ShippedLevelDir() { return std::filesystem::path(BRIMVALE_SOURCE_DIR "/assets/levels"); }

// A private folder in the temp directory for maps written by a test.
class ScratchLevelFolder {
public:
    ScratchLevelFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("brimvale_levels_" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchLevelFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchLevelFolder(const ScratchLevelFolder&) = delete;
    ScratchLevelFolder& operator=(const ScratchLevelFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path WriteText(std::string_view name, std::string_view text) const {
        const auto file = path_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        return file;
    }
    std::filesystem::path Write(std::string_view name, const Json& map) const { return WriteText(name, map.dump(1)); }

private:
    std::filesystem::path path_;
};

// Map pieces as Tiled 1.8 writes them. Positions are map pixels (100 to a world unit, y down).
inline Json Property(std::string name, std::string type, Json value) {
    return {{"name", std::move(name)}, {"type", std::move(type)}, {"value", std::move(value)}};
}

inline Json EnumProperty(std::string name, std::string enumName, std::string value) {
    return {{"name", std::move(name)},
            {"propertytype", std::move(enumName)},
            {"type", "string"},
            {"value", std::move(value)}};
}

inline Json Point(int id, std::string name, std::string type, double x, double y, Json properties = Json::array()) {
    Json object{{"height", 0}, {"id", id}, {"name", std::move(name)}, {"point", true}};
    if (!properties.empty()) {
        object["properties"] = std::move(properties);
    }
    object.update(
        Json{{"rotation", 0}, {"type", std::move(type)}, {"visible", true}, {"width", 0}, {"x", x}, {"y", y}});
    return object;
}

inline Json ObjectLayer(int id, std::string name) {
    return {{"draworder", "topdown"},   {"id", id},     {"name", std::move(name)},
            {"objects", Json::array()}, {"opacity", 1}, {"type", "objectgroup"},
            {"visible", true},          {"x", 0},       {"y", 0}};
}

// The smallest good level: a map 10 x 4 units (400 pixels high), a road of 6 tiles from
// (1, 1) to (7, 1) that is solid at the start, the hero at (2, 1) and the tower he must
// reach at (6, 1). Object ids: road 1, hero 2, tower 3.
inline Json SmallLevel() {
    Json floors = ObjectLayer(1, "Floors");
    floors["objects"].push_back(
        Point(1, "road", "Road", 100, 300, {Property("IsElementsStart", "bool", true), Property("Tiles", "int", 6)}));
    Json characters = ObjectLayer(2, "Characters");
    characters["objects"].push_back(Point(2, "hero", "Hero", 200, 300, {Property("Damage", "int", 3)}));
    Json items = ObjectLayer(3, "Items");
    items["objects"].push_back(Point(3, "tower", "Tower", 600, 300));
    return {{"compressionlevel", -1},
            {"height", 8},
            {"infinite", false},
            {"layers", {floors, characters, items}},
            {"nextlayerid", 6},
            {"nextobjectid", 10},
            {"orientation", "orthogonal"},
            {"properties", {EnumProperty("LevelTarget", "LevelTarget", "Tower")}},
            {"renderorder", "right-down"},
            {"tiledversion", "1.8.2"},
            {"tileheight", 50},
            {"tilesets", Json::array()},
            {"tilewidth", 50},
            {"type", "map"},
            {"version", "1.8"},
            {"width", 20}};
}

// The objects array of the named layer, which is added (empty) if the map lacks it.
inline Json& Objects(Json& map, std::string_view layerName) {
    for (auto& layer : map["layers"]) {
        if (layer["name"] == layerName) {
            return layer["objects"];
        }
    }
    map["layers"].push_back(ObjectLayer(static_cast<int>(map["layers"].size()) + 1, std::string(layerName)));
    return map["layers"].back()["objects"];
}

// The object with this id, wherever it sits.
inline Json& ObjectById(Json& map, int id) {
    for (auto& layer : map["layers"]) {
        for (auto& object : layer["objects"]) {
            if (object["id"] == id) {
                return object;
            }
        }
    }
    throw std::out_of_range("no object " + std::to_string(id));
}

} // namespace brimvale::game::level_testing
