#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brimvale::engine {

class Engine;

// Screens by name. A builder creates a screen's objects and components; loading a screen
// first destroys every object that does not survive screen changes.
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.contains(name); }
    const Builder* Find(const std::string& name) const
    {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& [name, builder] : builders_) {
            names.push_back(name);
        }
        return names;
    }

private:
    std::map<std::string, Builder> builders_;
};

} // namespace brimvale::engine
