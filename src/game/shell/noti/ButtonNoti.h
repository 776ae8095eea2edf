#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/shell/noti/NotiType.h"

namespace brimvale::game {

// The red dot on a menu button, lit while its feature has something to collect or buy. It asks
// again when coins, skins, quests, the login, the social group or the spins change, and each
// time the screen is built; between those moments it keeps what it last showed.
class ButtonNoti final : public engine::Component {
public:
    ButtonNoti(NotiType type, engine::Handle<engine::Object> noti) : Type(type), Noti(std::move(noti)) {}

    NotiType Type;
    engine::Handle<engine::Object> Noti;

    void CheckNoti();
    bool IsLit() const;

    // The condition of one badge type, as its feature answers it now. A type outside the
    // table is never lit.
    static bool Holds(NotiType type);

protected:
    void Start() override;
};

} // namespace brimvale::game
