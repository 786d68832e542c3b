#pragma once

#include <utility>

namespace Modules::Architecture::Controllers {

// A per-entry controller holding one model (which may be replaced) and, in the
// two-parameter form, one view that never changes.
template <class TModel, class TView = void>
class Controller;

template <class TModel>
class Controller<TModel, void> {
public:
    explicit Controller(TModel model) : Model(std::move(model)) {}
    virtual ~Controller() = default;

    TModel Model;
};

template <class TModel, class TView>
class Controller : public Controller<TModel, void> {
public:
    Controller(TModel model, TView presenter)
        : Controller<TModel, void>(std::move(model)), presenter_(presenter) {}

    const TView& Presenter() const { return presenter_; }

private:
    TView presenter_;
};

}  // namespace Modules::Architecture::Controllers
