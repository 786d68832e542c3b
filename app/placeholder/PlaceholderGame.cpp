/*
 * Builds a small scene in the engine and reacts to two inputs: a tap on the character and a press
 * of the button. The constructor creates the objects, and their callbacks lead to Tap and Press on
 * a State that the game owns and the callbacks only watch. Tap raises a count kept in memory and
 * throws a burst where it landed; Press raises a count that is loaded at construction and written
 * to the preferences each time. Both then rewrite their label through a handle kept in State.
 */
#include "app/placeholder/PlaceholderGame.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/input/Collider.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace App {
namespace {

using Platform::Color;
using Platform::Vec2;
namespace UI = Platform::UI;

constexpr Color kSky{0.16f, 0.22f, 0.35f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kButtonTint{0.55f, 0.85f, 0.45f, 1.0f};
constexpr Color kDarkText{0.1f, 0.15f, 0.1f, 1.0f};

// Takes presses on the character's collider.
class TapTarget : public Platform::Component, public UI::IPointerDownHandler {
public:
    // The callback must hold something callable: an empty std::function would throw
    // bad_function_call at the first press.
    explicit TapTarget(std::function<void(Vec2)> onTap) : onTap_(std::move(onTap)) {}
    void OnPointerDown(const UI::PointerEvent& event) override { onTap_(event.worldPosition); }

private:
    std::function<void(Vec2)> onTap_;
};

// Both anchors get the same point, so the object is placed relative to one spot of its parent
// instead of being stretched between two. The counter, for example, uses {0.5, 1.0} with an offset
// of -80 in y, and the button {0.5, 0.0} with an offset of 180.
UI::RectTransform& Place(Platform::GameObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
    auto& rect = UI::RectTransform::Ensure(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The new object becomes a child of `parent`; the caller sets wording, font and colour on the
// returned component.
UI::Text& MakeText(Platform::Scene& scene, Platform::GameObject& parent, const char* name, Vec2 anchor,
                   Vec2 size, Vec2 position) {
    auto& object = scene.CreateObject(name, &parent.transform());
    Place(object, anchor, size, position);
    return object.AddComponent<UI::Text>();
}

}  // namespace

// Held by a shared_ptr so that the scene's callbacks can keep weak references to it. The engine
// and preferences are references and must outlive it.
struct PlaceholderGame::State {
    State(Platform::Engine& engine, Platform::Preferences& preferences)
        : engine(engine), preferences(preferences) {}

    Platform::Engine& engine;
    Platform::Preferences& preferences;
    int taps = 0;
    int presses = 0;
    // Both handles are empty until the constructor fills them, and Tap and Press test them before
    // use, so counting works without a label to show it.
    Platform::Handle<UI::RichText> counter;
    Platform::Handle<UI::Text> label;

    // The count rises before the text is made, so the first tap shows 1. Taps are not stored: each
    // new State starts again from 0.
    void Tap(Vec2 worldPoint) {
        ++taps;
        if (counter) {
            counter->SetText("<sprite name=coin> " + std::to_string(taps));
        }
        auto& burst = engine.scene().CreateObject("Burst");
        burst.transform().SetPosition({worldPoint.x, worldPoint.y, -1.0f});
        auto& effect = burst.AddComponent<Platform::ParticleEffect>();
        Platform::ParticleBurst look;
        look.count = 14;
        look.sprite = "particle";
        look.color = kGold;
        look.size = 0.45f;
        effect.SetBurst(look);
        effect.SetSortingOrder(1);
        // Every tap creates a new object, so without this, finished bursts would pile up in the
        // scene.
        effect.SetDestroyWhenDone(true);
        effect.Play();
    }

    // Continues from the count the constructor loaded: with 7 saved, the next press stores 8 and
    // the label reads "Pressed 8". The new total is stored on every press, not at teardown.
    void Press() {
        ++presses;
        preferences.SetInt(kPressesKey, presses);
        if (label) {
            label->SetText("Pressed " + std::to_string(presses));
        }
    }
};

PlaceholderGame::PlaceholderGame(const GameServices& services)
    : state_(std::make_shared<State>(services.engine, services.preferences)) {
    Platform::Engine& engine = services.engine;
    Platform::Scene& scene = engine.scene();
    // What the game asks of the engine when it starts.
    Platform::Application::SetTargetFrameRate(60);
    Platform::Application::SetVSyncCount(0);
    // Must come before the label's text is chosen below and before any press: starting from 0,
    // Press would overwrite the saved count with 1.
    state_->presses = services.preferences.GetInt(kPressesKey);

    auto& camera = scene.CreateObject("Main Camera").AddComponent<Platform::Camera>();
    camera.SetBackgroundColor(kSky);

    auto& character = scene.CreateObject("pobbel");
    auto& sprite = character.AddComponent<Platform::SpriteRenderer>();
    sprite.SetSprite("pobbel");
    sprite.SetSize({3.2f, 3.2f});
    character.AddComponent<Platform::Collider>().SetCircle(1.5f);
    // The callbacks live in scene objects that may outlast the game. A weak pointer neither keeps
    // State alive nor dangles: once the game is gone, lock() gives null and the tap or press does
    // nothing.
    std::weak_ptr<State> weak = state_;
    character.AddComponent<TapTarget>([weak](Vec2 point) {
        if (auto state = weak.lock()) {
            state->Tap(point);
        }
    });

    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<UI::Canvas>().SetScaleWithScreenSize({540.0f, 960.0f}, 0.0f);

    auto& counterObject = scene.CreateObject("Counter", &canvasObject.transform());
    Place(counterObject, {0.5f, 1.0f}, {400.0f, 60.0f}, {0.0f, -80.0f});
    auto& counterText = counterObject.AddComponent<UI::RichText>();
    counterText.SetFontSize(40.0f);
    counterText.SetAlignment(UI::TextAlignment::Center);
    // The same markup that Tap writes, with the count State starts from; keep the two strings
    // alike.
    counterText.SetText("<sprite name=coin> 0");
    state_->counter = counterText.GetHandle<UI::RichText>();

    auto& hint = MakeText(scene, canvasObject, "Hint", {0.5f, 1.0f}, {480.0f, 40.0f}, {0.0f, -140.0f});
    hint.SetText("Tap the pobbel");
    hint.SetFontSize(24.0f);
    hint.SetColor(kWhite);
    hint.SetAlignment(UI::TextAlignment::Center);
    hint.SetRaycastTarget(false);

    auto& buttonObject = scene.CreateObject("Button", &canvasObject.transform());
    Place(buttonObject, {0.5f, 0.0f}, {260.0f, 96.0f}, {0.0f, 180.0f});
    auto& face = buttonObject.AddComponent<UI::Image>();
    face.SetSprite("button");
    face.SetColor(kButtonTint);
    buttonObject.AddComponent<UI::Button>().onClick.AddListener([weak] {
        if (auto state = weak.lock()) {
            state->Press();
        }
    });
    auto& label = MakeText(scene, buttonObject, "Label", {0.5f, 0.5f}, {240.0f, 80.0f}, {0.0f, 4.0f});
    // A saved count of 3 gives "Pressed 3" at once, in the wording Press uses; 0 gives the
    // invitation instead.
    label.SetText(state_->presses > 0 ? "Pressed " + std::to_string(state_->presses) : "Press me");
    label.SetFontSize(30.0f);
    label.SetColor(kDarkText);
    label.SetAlignment(UI::TextAlignment::Center);
    // The label covers 240 by 80 of the button's 260 by 96, so it is kept out of raycasts to leave
    // presses there to the button.
    label.SetRaycastTarget(false);
    state_->label = label.GetHandle<UI::Text>();
}

// Releases the game's hold on State, which turns the callbacks into no-ops; the scene objects are
// not removed here.
PlaceholderGame::~PlaceholderGame() = default;

int PlaceholderGame::taps() const {
    return state_->taps;
}

int PlaceholderGame::presses() const {
    return state_->presses;
}

std::unique_ptr<HostedGame> MakePlaceholderGame(const GameServices& services) {
    return std::make_unique<PlaceholderGame>(services);
}

}  // namespace App
