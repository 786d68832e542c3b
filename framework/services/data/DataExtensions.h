#pragma once

namespace Modules::Data::Helpers {

// The data service's extension point for helpers over records; it holds none
// yet and cannot be instantiated.
class DataExtensions final {
public:
    DataExtensions() = delete;
};

}  // namespace Modules::Data::Helpers
