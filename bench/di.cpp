// The container's and the signal bus's hot operations.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace {

using Platform::DI::Container;
using Platform::DI::SignalBus;
using Platform::DI::Types;

struct Signals {};
struct Loop {};
struct Model {
    int value = 0;
};
struct View {};

class Service {
public:
    using Dependencies = Types<Signals&, Loop&>;
    // The parameters follow the order of the Dependencies list. Only addresses are kept, so both
    // objects must outlive the service.
    Service(Signals& bus, Loop& frameLoop) : signals(&bus), loop(&frameLoop) {}
    Signals* signals;
    Loop* loop;
};

// A per-entry controller: two extra arguments (its model and view), two resolved services.
class RowController {
public:
    using Dependencies = Types<Model, View&, Signals&, Service&>;
    // The model is copied into the row, while the view, bus and service are kept by address and
    // must outlive it.
    RowController(Model rowModel, View& rowView, Signals& bus, Service& rowService)
        : model(rowModel), view(&rowView), signals(&bus), service(&rowService) {}
    Model model;
    View* view;
    Signals* signals;
    Service* service;
};

struct CurrencySignal {
    int amount = 0;
    bool success = false;
};

class Listener {
public:
    void Callback(const CurrencySignal& signal) { total += signal.amount; }
    long total = 0;
};

// Service depends on the other two, so all three are bound together, and each container benchmark
// calls this before Start.
void BindServices(Container& container) {
    container.Bind<Signals>().AsSingle();
    container.Bind<Loop>().AsSingle();
    container.Bind<Service>().AsSingle();
}

void ResolveBoundSingleInstance(benchmark::State& state) {
    Container root;
    BindServices(root);
    root.Start();
    // Resolved once before timing, so that any first-use work stays out of the loop.
    root.Resolve<Service>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&root.Resolve<Service>());
    }
}
BENCHMARK(ResolveBoundSingleInstance);

// The same, from a feature's child container (one level of ancestry walked).
void ResolveSingleInstanceFromAChild(benchmark::State& state) {
    Container root;
    BindServices(root);
    // Nothing is bound in the child itself, so the lookup has to reach the root's bindings.
    Container& child = root.CreateChild("feature");
    root.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&child.Resolve<Service>());
    }
}
BENCHMARK(ResolveSingleInstanceFromAChild);

void InstantiateWithTwoExtraArguments(benchmark::State& state) {
    Container root;
    BindServices(root);
    root.Start();
    View view;
    int index = 0;
    for (auto _ : state) {
        // Each pass gets a different model (0, 1, 2 and so on) but the same view. The row is
        // destroyed at the end of the pass, so the time covers construction and destruction.
        std::unique_ptr<RowController> row = root.Instantiate<RowController>(Model{index++}, view);
        benchmark::DoNotOptimize(row.get());
    }
}
BENCHMARK(InstantiateWithTwoExtraArguments);

void Fire(benchmark::State& state) {
    SignalBus bus;
    bus.Declare<CurrencySignal>();
    // Sized in full before subscribing and never grown: the bus is given the elements themselves,
    // and a reallocation would move them.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& listener : listeners) {
        bus.Subscribe(listener, &Listener::Callback);
    }
    const CurrencySignal signal{1, true};
    for (auto _ : state) {
        bus.Fire(signal);
    }
    // Makes the sum observable, so the handlers' additions cannot be optimised away. front() needs
    // at least one listener, which the arguments 1 and 10 provide.
    benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(Fire)->Arg(1)->Arg(10);

}  // namespace
