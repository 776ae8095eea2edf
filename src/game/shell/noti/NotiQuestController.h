#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/shell/Singleton.h"
#include "game/shell/events/QuestToastItem.h"
#include "game/shell/noti/NotiQuest.h"

namespace brimvale::game {

// Announces a daily quest just done with a toast, on every screen (it survives them). The daily
// quests tell it which quest and, a moment later, ask it to show; during the very first level
// it keeps the quest for later instead. Each toast is a fresh copy made from the template, so
// several may be on screen at once.
class NotiQuestController final : public Singleton<NotiQuestController> {
public:
    // Makes one toast where toasts start, under `parent`.
    using ToastTemplate = std::function<engine::Handle<NotiQuest>(engine::Object& parent)>;

    explicit NotiQuestController(ToastTemplate toast) : Toast(std::move(toast)) {}

    ToastTemplate Toast;

    void Save(const QuestToastItem& item);
    void Show();

    const std::optional<QuestToastItem>& Waiting() const { return item_; }

protected:
    void OnSingletonAwake() override;

private:
    std::optional<QuestToastItem> item_;
};

} // namespace brimvale::game
