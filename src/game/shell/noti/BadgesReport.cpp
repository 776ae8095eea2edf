/*
 * Builds a JSON snapshot of the badges in two passes: a depth-first walk from each root records
 * what the active badges show, then ButtonNoti::Holds is asked about each type.
 */
#include "game/shell/noti/BadgesReport.h"

#include "game/shell/noti/ButtonNoti.h"

namespace brimvale::game {

namespace {

void Collect(const engine::Object& object, const std::string& path, nlohmann::json& lit)
{
    // An inactive object ends the whole branch, because nothing below it can be active in the
    // hierarchy.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (engine::Handle<ButtonNoti> badge = object.GetComponent<ButtonNoti>()) {
        // Paths are the keys, so of two badges with the same path the later one visited wins.
        lit[path] = badge->IsLit();
    }
    for (std::size_t k = 0; k < object.ChildCount(); ++k) {
        const engine::Object& child = object.Child(k);
        Collect(child, path + "/" + child.Name(), lit);
    }
}

} // namespace

nlohmann::json BadgesReport(const engine::Engine& engine)
{
    // Made an object explicitly, so that with no badges it is written as {} and not null.
    nlohmann::json buttons = nlohmann::json::object();
    for (std::size_t k = 0; k < engine.RootCount(); ++k) {
        const engine::Object& root = engine.RootAt(k);
        Collect(root, root.Name(), buttons);
    }
    nlohmann::json conditions = nlohmann::json::object();
    for (std::size_t type = 0; type < NotiTypeCount; ++type) {
        const auto noti = static_cast<NotiType>(type);
        conditions[std::string(NotiTypeName(noti))] = ButtonNoti::Holds(noti);
    }
    return {{"buttons", buttons}, {"conditions", conditions}};
}

} // namespace brimvale::game
