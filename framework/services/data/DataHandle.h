#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/di/Object.h"

namespace Modules::Data {

// A record object of any class, passed where the record's class is known only
// at run time (an IDatable's default, loaded and saved records). Copies refer
// to the same object.
class DataHandle final {
public:
    // Holds `data` and keeps it alive as long as any copy of the handle. Throws
    // std::invalid_argument for null.
    template <class T>
    explicit DataHandle(std::unique_ptr<T> data) : data_(Own(std::move(data))) {}

    // Refers to `data`, which its owner keeps alive as long as the handle is used.
    template <class T>
    static DataHandle Borrowing(T& data) {
        return DataHandle(Platform::DI::Object::Borrowed(data));
    }

    // The object as a T when it is of class T or of a subclass; null otherwise.
    template <class T>
    T* GetData() const {
        return data_.As<T>();
    }

private:
    explicit DataHandle(Platform::DI::Object data) : data_(std::move(data)) {}

    template <class T>
    static Platform::DI::Object Own(std::unique_ptr<T> data) {
        if (data == nullptr) {
            throw std::invalid_argument("DataHandle: a handle needs an object");
        }
        return Platform::DI::Object::Owning(std::move(data));
    }

    Platform::DI::Object data_;
};

}  // namespace Modules::Data
