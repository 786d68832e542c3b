#pragma once

namespace Platform::DI {

class Container;

// A set of bindings installed together (the framework's ModulesInstaller, the game's
// GameInstaller). Container::Install runs InstallBindings at once, so the order of Install calls
// is the order of the bindings.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Platform::DI
