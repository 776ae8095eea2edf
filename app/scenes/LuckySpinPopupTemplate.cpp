#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonError.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/ads/ButtonAd.h"
#include "game/daily/luckyspin/LuckySpinItem.h"
#include "game/daily/luckyspin/LuckySpinPopup.h"
#include "game/daily/luckyspin/LuckySpinPumpkinTotal.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/coins/CoinTotal.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;
using game::LuckySpinType;

namespace {

// The wheel's slots in wheel order, clockwise from the pointer: what each pays and the draws
// (0 to 99) it wins on. The ranges cover every draw; the big prizes are the rare ones.
struct Slot {
    LuckySpinType type;
    std::int32_t value;
    float low, high;
};
constexpr Slot Slots[] = {
    {LuckySpinType::Coin, 100, 0, 21},   {LuckySpinType::Candy, 5, 22, 39},  {LuckySpinType::Coin, 250, 40, 53},
    {LuckySpinType::Candy, 10, 54, 65},  {LuckySpinType::Coin, 500, 66, 73}, {LuckySpinType::Skin, 30, 74, 76},
    {LuckySpinType::Coin, 50, 77, 91},   {LuckySpinType::Candy, 20, 92, 99},
};

constexpr float WheelSide = 660;
constexpr float SlotRadius = 178; // where the slots sit, between the hub and the rim
constexpr const char* MascotSkeleton = "skeletons/luckyspin_pumpkin.json";
constexpr float MascotPixelsPerUnit = 150;

Handle<game::LuckySpinItem> BuildSlot(Object& wheel, int index, const Slot& slot)
{
    Handle<Object> item = ui::Element(wheel, "LuckySpinItem" + std::to_string(index), Place::Centre({0, 0}, {150, 200}));
    Handle<Text> text = ui::Label(*item, "Text", "", ui::OnButton(40), Place::TopCentre(0, {170, 60}));
    // A long prize ("+1 skin") shrinks rather than wrapping down over its picture.
    text->MinSize = 26;
    text->Style.Fill = slot.type == LuckySpinType::Coin ? ui::palette::TextGold : Color::Hex(0xFFFFFF);
    Handle<Image> image = ui::Picture(*item, "Image", "", Place::TopCentre(62, {100, 100}));
    image->RaycastTarget = false;
    return item->AddComponent<game::LuckySpinItem>(slot.type, slot.value,
                                                    game::LuckySpinItem::Range{slot.low, slot.high}, image, text);
}

// A button with an icon on its left and a caption beside it.
Handle<game::ButtonCustom> IconButton(Object& panel, const std::string& name, const std::string& sprite,
                                      const std::string& icon, const std::string& caption, const Place& place,
                                      std::function<void()> onClick)
{
    Handle<game::ButtonCustom> button = ui::Button(panel, name, sprite, "", place, std::move(onClick));
    Object& face = button->GetObject();
    if (!icon.empty()) {
        ui::Picture(face, "Icon", icon, Place::TopLeft({28, 18}, {90, 90}))->RaycastTarget = false;
    }
    ui::Label(face, "Label", caption, ui::OnButton(46),
              Place::TopLeft({icon.empty() ? 20.0f : 120.0f, 20}, {place.size.x - (icon.empty() ? 40 : 140), 90}));
    return button;
}

// The pumpkin beside the wheel, its feet at the panel's `feet`. A skeleton that cannot be read
// leaves the place empty (and says so in the log): the wheel still turns.
Handle<SkeletonGraphic> BuildMascot(Object& panel, Vec2 feet, SkeletonDataCache& skeletons)
{
    Handle<Object> place = ui::Element(panel, "SpinSkeleton", Place{{0, 0}, {0.5f, 1}, feet, {170, 170}});
    Handle<Object> figure = place->CreateChild("SkeletonGraphic");
    Handle<SkeletonGraphic> graphic = figure->AddComponent<SkeletonGraphic>(MascotPixelsPerUnit);
    try {
        graphic->Show(skeletons.Get(MascotSkeleton), SkeletonStart({}, "idle", true));
    } catch (const SkeletonError& e) {
        spdlog::error("the lucky spin's figure stays empty: {}", e.what());
    }
    return graphic;
}

Handle<game::Popup> BuildLuckySpinPopup(Object& parent, SkeletonDataCache& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "LuckySpinPopup", "Lucky Spin", false);
    Object& root = *frame.root;
    Object& panel = *frame.panel;
    auto later = std::make_shared<Handle<game::LuckySpinPopup>>();
    auto on = [later](void (game::LuckySpinPopup::*click)()) {
        return [later, click] {
            if (game::LuckySpinPopup* popup = later->Get()) {
                (popup->*click)();
            }
        };
    };
    game::LuckySpinPopup::References refs;

    // The spins held, under the title.
    Handle<Object> held = ui::Element(panel, "Held", Place::TopCentre(110, {420, 80}));
    held->AddComponent<Image>(Color::Hex(0x34406A), 40);
    ui::Label(*held, "Caption", "Spins", ui::OnButton(40), Place::TopLeft({20, 8}, {200, 64}));
    refs.CountText = ui::Label(*held, "CountText", "0/2", ui::OnButton(46), Place::TopLeft({220, 8}, {180, 64}));
    refs.CountText->Style.Fill = ui::palette::TextGold;

    // The wheel turns under a fixed pointer at the top.
    Handle<Object> wheelBase = ui::Element(panel, "WheelBase", Place::TopCentre(215, {WheelSide, WheelSide}));
    // The shadow stays put under the turning wheel.
    ui::Element(*wheelBase, "Shadow", Place::Centre({0, 10}, {WheelSide - 40, WheelSide - 40}))
        ->AddComponent<Image>(Color::Hex(0x10182F, 0.25f), (WheelSide - 40) / 2);
    Handle<Object> wheel = ui::Element(*wheelBase, "Spin", Place::Centre({0, 0}, {WheelSide, WheelSide}));
    wheel->AddComponent<Image>("luckyspin/wheel.svg")->RaycastTarget = false;
    refs.Spin = wheel;
    refs.radian = SlotRadius;
    for (int k = 0; k < static_cast<int>(std::size(Slots)); ++k) {
        refs.LuckySpinItems.push_back(BuildSlot(*wheel, k, Slots[k]));
    }
    ui::Picture(*wheelBase, "Pointer", "luckyspin/pointer.svg", Place::TopCentre(-40, {96, 120}))->RaycastTarget = false;
    // Sitting at the wheel's foot on the left, cheering it on.
    refs.SpinSkeleton = BuildMascot(panel, {150, 890}, skeletons);

    // One of the two: a held spin, or the time until the next.
    const Place mainPlace = Place::TopLeft({60, 915}, {420, 130});
    refs.SpinNowBtn = Handle<Object>(
        ui::Button(panel, "SpinNowBtn", "ui/button_green.svg", "SPIN", mainPlace, on(&game::LuckySpinPopup::OnClickSpinNow))
            ->GetObject()
            .Self());
    Handle<Object> countdown = ui::Element(panel, "CountdownBtn", mainPlace);
    countdown->AddComponent<Image>("ui/button_grey.svg");
    ui::Label(*countdown, "Caption", "Next", ui::OnButton(40), Place::TopLeft({20, 22}, {150, 80}));
    refs.CountdownText = ui::Label(*countdown, "CountdownText", "10:00", ui::OnButton(52), Place::TopLeft({160, 22}, {240, 80}));
    refs.CountdownBtn = countdown;

    // The free spin: a video for a spin that leaves the held ones as they are.
    Handle<game::ButtonCustom> free = IconButton(panel, "FreeBtn", "ui/button_yellow.svg", "icons/ads_video.svg", "Free",
                                                 Place::TopLeft({500, 917}, {340, 126}), on(&game::LuckySpinPopup::OnClickFree));
    Handle<Object> spinner = ui::Element(free->GetObject(), "Loading", Place::Centre({0, -8}, {90, 90}));
    spinner->AddComponent<Image>(Color::Hex(0x10182F, 0.45f), 45);
    free->GetObject().AddComponent<game::ButtonAd>(free, spinner);

    // The wallet the coins fly to, where the home screen has its counter.
    Handle<Object> counterIcon = ui::CoinCounter(root).icon;

    // The seasonal currency flies to the event's count at the top right; a tap on it opens the
    // event screen. It stands level with the wallet and left of the settings button, which would
    // otherwise peek out from under it.
    Handle<Object> candyBack = ui::Element(root, "LuckySpinPumpkinTotal", Place::TopRight({200, 80}, {300, 110}));
    candyBack->AddComponent<Image>(Color::Hex(0x34406A), 55);
    Handle<Object> candyMark = ui::Element(*candyBack, "Icon", Place::TopLeft({6, 4}, {102, 102}));
    candyMark->AddComponent<Image>("luckyspin/candy.svg")->RaycastTarget = false;
    Handle<Text> candyText = ui::Label(*candyBack, "Text", "0", ui::OnButton(50), Place::TopLeft({114, 3}, {170, 104}));
    candyText->Style.Fill = ui::palette::TextGold;
    candyText->MinSize = 22;
    Handle<game::LuckySpinPumpkinTotal> candyTotal = candyBack->AddComponent<game::LuckySpinPumpkinTotal>(candyText);
    candyBack->AddComponent<game::ButtonCustom>()->onClick = [candyTotal] {
        if (candyTotal) {
            candyTotal->OnClick();
        }
    };

    // While the wheel turns nothing on the popup takes a tap.
    Handle<Object> overlay = ui::Stretched(root, "Overlay");
    overlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
    overlay->SetActive(false);
    refs.Overlay = overlay;

    auto flight = [&](const std::string& name, const std::string& icon, const Handle<Object>& to) {
        Handle<Object> flightOverlay = ui::Stretched(root, name + "Overlay");
        flightOverlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
        Handle<Object> object = ui::Stretched(root, name);
        return object->AddComponent<game::CoinGeneration>(
            flightOverlay,
            [icon](Object& under) {
                Handle<Object> coin = ui::Element(under, "Coin", Place::Centre({0, 0}, {100, 100}));
                coin->AddComponent<Image>(icon)->RaycastTarget = false;
                return coin;
            },
            wheel, to);
    };
    refs.CoinGeneration = flight("CoinGeneration", "icons/coin.svg", counterIcon);
    refs.PumpkinGeneration = flight("PumpkinGeneration", "luckyspin/candy.svg", candyMark);

    Handle<game::LuckySpinPopup> popup = root.AddComponent<game::LuckySpinPopup>(std::move(refs));
    *later = popup;
    popup->Execute();
    popup->refs.CloseButton = ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

std::vector<game::PopupTemplate> LuckySpinPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    return {game::PopupTemplate::Of<game::LuckySpinPopup>(
        "LuckySpinPopup", [skeletons](Object& parent) { return BuildLuckySpinPopup(parent, *skeletons); })};
}

std::vector<game::PopupTemplate> DailyPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    std::vector<game::PopupTemplate> popups = DailyRewardPopupTemplates();
    for (game::PopupTemplate& popup : QuestPopupTemplates(skeletons)) {
        popups.push_back(std::move(popup));
    }
    for (game::PopupTemplate& popup : LuckySpinPopupTemplates(std::move(skeletons))) {
        popups.push_back(std::move(popup));
    }
    return popups;
}

} // namespace brimvale::app
