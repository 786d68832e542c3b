#pragma once

// Small classes for the container's tests: a journal that records what happened, in order, and
// numbered classes that write their construction, hooks and destruction into it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Container.h"

namespace DITest {

using Platform::DI::Container;
using Platform::DI::IDisposable;
using Platform::DI::IInitializable;
using Platform::DI::Types;

struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

// Writes "make <name>" and "free <name>".
class Traced {
public:
    Traced(Journal& trace, std::string label) : journal(trace), name(std::move(label)) {
        trace.Add("make " + this->name);
    }
    virtual ~Traced() { journal.Add("free " + name); }
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;

    Journal& journal;
    const std::string name;
};

// A class with both container hooks: "init <name>", "dispose <name>".
template <int N>
class Hooked : public Traced, public IInitializable, public IDisposable {
public:
    using Interfaces = Types<IInitializable, IDisposable>;
    using Dependencies = Types<Journal&>;
    explicit Hooked(Journal& trace) : Traced(trace, "H" + std::to_string(N)) {}
    void Initialize() override { journal.Add("init " + name); }
    void Dispose() override { journal.Add("dispose " + name); }
};

// A class without interfaces.
template <int N>
class Plain : public Traced {
public:
    using Dependencies = Types<Journal&>;
    explicit Plain(Journal& trace) : Traced(trace, "P" + std::to_string(N)) {}
};

// A root container with a Journal bound as an instance.
struct JournalContainer {
    Journal journal;
    Container container{"root"};
    JournalContainer() { container.Bind<Journal>().FromInstance(journal); }
};

}  // namespace DITest
