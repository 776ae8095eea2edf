#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/LevelMaps.h"
#include "game/level/format/LevelSchema.h"

namespace brimvale::game {
namespace {

using namespace level_testing;

// The designers' side of the level format: the Tiled project offers the game's enums as
// custom types and its object types file gives each object type its properties and
// defaults. A map saved by Tiled lists only the properties a designer changed, so the
// reader's defaults must be the project's, and every enum name the game knows must be one
// a designer can pick.
class TiledProjectTest : public ::testing::Test {
protected:
    static Json Read(const std::string& name) {
        std::ifstream in(ShippedLevelDir() / name);
        return Json::parse(in);
    }

    static const Json* PropertyType(const Json& project, std::string_view name) {
        for (const auto& type : project["propertyTypes"]) {
            if (type["name"] == name) {
                return &type;
            }
        }
        return nullptr;
    }

    // A Tiled property (an object type's property or a class member) against its declaration.
    static void ExpectDeclares(const Json& inProject, const PropertyDeclaration& declaration,
                               const std::string& owner) {
        const std::string at = owner + "." + declaration.Name;
        EXPECT_EQ(inProject["type"], std::string(TiledTypeName(declaration.Kind))) << at;
        if (declaration.Kind == PropertyKind::Enum) {
            EXPECT_EQ(inProject.value("propertytype", ""), declaration.TypeName) << at;
        } else {
            EXPECT_FALSE(inProject.contains("propertytype")) << at;
        }
        const Json& value = inProject["value"];
        std::visit(
            [&](const auto& expected) {
                using T = std::decay_t<decltype(expected)>;
                if constexpr (std::is_same_v<T, float>) {
                    ASSERT_TRUE(value.is_number()) << at;
                    EXPECT_FLOAT_EQ(value.get<float>(), expected) << at;
                } else {
                    const bool sameKind = std::is_same_v<T, bool>          ? value.is_boolean()
                                          : std::is_same_v<T, std::string> ? value.is_string()
                                                                           : value.is_number_integer();
                    ASSERT_TRUE(sameKind) << at << ": " << value.dump();
                    EXPECT_EQ(value.get<T>(), expected) << at;
                }
            },
            declaration.Default);
    }

    // The declarations that have a default: what a Tiled type must declare (a class property on an
    // object type stays off it, since it has no default).
    static void ExpectSameProperties(const Json& declared, const std::vector<PropertyDeclaration>& declarations,
                                     const std::string& owner) {
        std::set<std::string> names;
        for (const auto& property : declared) {
            names.insert(property["name"].get<std::string>());
        }
        std::set<std::string> expected;
        for (const auto& declaration : declarations) {
            if (declaration.Kind == PropertyKind::Class) {
                continue;
            }
            expected.insert(declaration.Name);
            const auto it = std::find_if(declared.begin(), declared.end(),
                                         [&](const Json& p) { return p["name"] == declaration.Name; });
            if (it != declared.end()) {
                ExpectDeclares(*it, declaration, owner);
            }
        }
        EXPECT_EQ(names, expected) << owner;
    }

    const Json project_ = Read("brimvale.tiled-project");
};

TEST_F(TiledProjectTest, EveryLevelEnumHasExactlyTheGamesNamesInOrder) {
    std::set<std::string> enumsInProject;
    for (const auto& type : project_["propertyTypes"]) {
        if (type["type"] == "enum") {
            enumsInProject.insert(type["name"].get<std::string>());
        }
    }
    std::set<std::string> enumsOfTheGame;
    for (const EnumDeclaration& e : LevelEnums()) {
        enumsOfTheGame.insert(std::string(e.Name));
        const Json* type = PropertyType(project_, e.Name);
        ASSERT_NE(type, nullptr) << e.Name;
        // Stored by name: a value's number would silently change meaning when a name is
        // inserted in the middle of an enum.
        EXPECT_EQ((*type)["storageType"], "string") << e.Name;
        EXPECT_EQ((*type)["valuesAsFlags"], false) << e.Name;
        EXPECT_EQ((*type)["values"].get<std::vector<std::string>>(),
                  std::vector<std::string>(e.Values.begin(), e.Values.end()))
            << e.Name;
    }
    EXPECT_EQ(enumsInProject, enumsOfTheGame);
}

TEST_F(TiledProjectTest, EveryEnumThatAPropertyUsesIsALevelEnum) {
    std::vector<const PropertyDeclaration*> declarations;
    for (const auto& declaration : MapPropertyDeclarations()) {
        declarations.push_back(&declaration);
    }
    for (const auto& type : ObjectTypeDeclarations()) {
        for (const auto& declaration : type.Properties) {
            declarations.push_back(&declaration);
            for (const auto& member : declaration.Members) {
                declarations.push_back(&member);
            }
        }
    }
    for (const PropertyDeclaration* declaration : declarations) {
        if (declaration->Kind == PropertyKind::Enum) {
            EXPECT_TRUE(std::any_of(LevelEnums().begin(), LevelEnums().end(),
                                    [&](const EnumDeclaration& e) { return e.Name == declaration->TypeName; }))
                << declaration->Name << " uses " << declaration->TypeName;
        }
    }
}

TEST_F(TiledProjectTest, ObjectTypesMatchTheReadersTypesAndDefaults) {
    ASSERT_TRUE(project_.contains("objectTypesFile"));
    const Json objectTypes = Read(project_["objectTypesFile"].get<std::string>());
    std::vector<std::string> names;
    for (const auto& type : objectTypes) {
        names.push_back(type["name"].get<std::string>());
    }
    std::vector<std::string> expected;
    for (const auto& declaration : ObjectTypeDeclarations()) {
        expected.push_back(declaration.Name);
        const auto it = std::find_if(objectTypes.begin(), objectTypes.end(),
                                     [&](const Json& t) { return t["name"] == declaration.Name; });
        if (it != objectTypes.end()) {
            ExpectSameProperties((*it)["properties"], declaration.Properties, declaration.Name);
        }
    }
    EXPECT_EQ(names, expected);
}

TEST_F(TiledProjectTest, TheCarriedItemClassMatchesTheEnemysItem) {
    const Json* carried = PropertyType(project_, CarriedItemClass);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ((*carried)["type"], "class");
    const auto& enemy = FindObjectType("Enemy")->Properties;
    const auto item =
        std::find_if(enemy.begin(), enemy.end(), [](const PropertyDeclaration& s) { return s.Name == "Item"; });
    ASSERT_NE(item, enemy.end());
    EXPECT_EQ(item->TypeName, CarriedItemClass);
    ExpectSameProperties((*carried)["members"], item->Members, std::string(CarriedItemClass));
}

} // namespace
} // namespace brimvale::game
