#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/windows/DocumentWindow.h"
#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "support/TemplateBuilder.h"
#include "support/UIFixture.h"

namespace WindowsTesting {

using Modules::UI::Windows::DocumentWindow;
using Modules::UI::Windows::Window;

// Windows of a game: two screens, one of them specialised.
class HomeWindow : public Window {};
class SpecialHomeWindow : public HomeWindow {};
class StoreWindow : public Window {};

// A window whose own Close and creation hook leave a trace, as derived windows extend them.
class TracedWindow : public Window {
public:
    std::vector<std::string>* trace = nullptr;

    void Close() override {
        Record("close");
        Window::Close();
    }

protected:
    void OnCreated() override {
        Record("created");
        Window::OnCreated();
    }

private:
    void Record(const char* what) {
        if (trace != nullptr) {
            trace->push_back(what);
        }
    }
};

// A camera that sees the screen one pixel to one world unit.
class FakeCamera : public Platform::Component, public Platform::UI::ICanvasCamera {
public:
    Platform::Vec3 ScreenToWorldPoint(Platform::Vec2 pixel) const override {
        return {pixel.x, pixel.y, 0.0f};
    }
};

// A window template: a root object with a canvas and a window of type W on it.
// `setUp` runs on the new window when the object is built, before any hook.
template <class W>
Platform::ObjectTemplate WindowTemplate(std::string name, std::function<void(W&)> setUp = {}) {
    return Support::MakeTemplate(std::move(name), {[setUp = std::move(setUp)](Platform::GameObject& object) {
                                     auto& canvas = object.AddComponent<Platform::UI::Canvas>();
                                     auto& window = object.AddComponent<W>();
                                     window.SetCanvas(canvas);
                                     if (setUp) {
                                         setUp(window);
                                     }
                                 }});
}

// A document window template: the window on the root, its document a child canvas.
inline Platform::ObjectTemplate DocumentWindowTemplate(std::string name) {
    auto document = Support::MakeTemplate("Document", {[](Platform::GameObject& object) {
                                              Support::EnclosingComponent<DocumentWindow>(object).SetDocument(
                                                  object.AddComponent<Platform::UI::Canvas>());
                                          }});
    return Support::MakeTemplate(
        std::move(name), {[](Platform::GameObject& object) { object.AddComponent<DocumentWindow>(); }},
        {document});
}

// An engine with a windows container (and its UI camera) and a manager over
// templates that each test gives.
class WindowsTest : public Support::UITest {
protected:
    Modules::UI::Windows::WindowsManager& MakeManager(std::vector<Platform::ObjectTemplate> templates) {
        manager.reset();
        settings = std::make_unique<Modules::UI::Windows::WindowsSettings>(std::move(templates));
        manager = std::make_unique<Modules::UI::Windows::WindowsManager>(container, *settings);
        return *manager;
    }

    std::size_t MadeWindows() const { return container.transform().childCount(); }

    FakeCamera& camera = scene().CreateObject("UICamera").AddComponent<FakeCamera>();
    Modules::UI::Windows::WindowsContainer& container = [this]() -> auto& {
        auto& made = scene().CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>();
        made.SetUICamera(camera.GetHandle<Platform::UI::ICanvasCamera>());
        return made;
    }
    ();
    std::unique_ptr<Modules::UI::Windows::WindowsSettings> settings;
    std::unique_ptr<Modules::UI::Windows::WindowsManager> manager;
};

}  // namespace WindowsTesting
