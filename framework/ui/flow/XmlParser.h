#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Modules::States {

// Reads a diagram document (XML whose cells are "mxCell" elements) and writes
// the connections between its cells to the log. It feeds nothing into a state
// machine. External entities and parameter entities are never loaded: a
// document that refers to one is refused.
class XmlParser : public Platform::Component {
public:
    // The text of the diagram file.
    std::string asset;

    // One line "source -> target" per connecting cell (one with both a source
    // and a target), in document order, each end named by its cell's value, or
    // by its id when the value is empty. Each line is also logged. A document
    // that is not well-formed XML, or refers to an entity outside it, gives no
    // lines and logs an error naming the line.
    std::vector<std::string> Parse() const;
};

}  // namespace Modules::States
