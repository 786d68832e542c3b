/*
 * Reads a diagram's XML text and lists its connections as "from -> to" lines. Expat calls
 * OnStartElement for each opening tag, which collects the mxCell elements into a Reading; Parse
 * then names the cells and writes a line for each one that has both ends. Failures are logged and
 * give an empty list.
 */
#include "framework/ui/flow/XmlParser.h"

#include <expat.h>

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Log.h"

namespace Modules::States {

namespace {

struct Cell {
    std::string id;
    std::string value;
    // Optional, so that an absent attribute differs from an empty one; only a cell with both ends
    // set counts as a connection.
    std::optional<std::string> source;
    std::optional<std::string> target;
};

struct Reading {
    std::vector<Cell> cells;
};

void OnStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
    if (std::strcmp(name, "mxCell") != 0) {
        return;
    }
    Cell cell;
    // Expat passes names and values in turn, ended by a null name, hence the step of two.
    for (const XML_Char** attribute = attributes; attribute[0] != nullptr; attribute += 2) {
        const std::string key = attribute[0];
        if (key == "id") {
            cell.id = attribute[1];
        } else if (key == "value") {
            cell.value = attribute[1];
        } else if (key == "source") {
            cell.source = attribute[1];
        } else if (key == "target") {
            cell.target = attribute[1];
        }
    }
    static_cast<Reading*>(userData)->cells.push_back(std::move(cell));
}

// Refuses every external entity: the document is read from its own text only.
int RefuseExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    return XML_STATUS_ERROR;
}

// Lets unique_ptr free the parser on every way out of Parse.
struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::vector<std::string> XmlParser::Parse() const {
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (parser == nullptr) {
        Platform::Log::Error("XmlParser: the XML parser could not be made");
        return {};
    }
    // XML_Parse takes its length as an int, so a larger size would not survive the cast below.
    if (asset.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Platform::Log::Error("XmlParser: the diagram is too large to read");
        return {};
    }
    Reading reading;
    XML_SetUserData(parser.get(), &reading);
    XML_SetStartElementHandler(parser.get(), OnStartElement);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    // The handler's error result makes expat stop, so a reference to an external entity fails the
    // whole parse instead of being skipped.
    XML_SetExternalEntityRefHandler(parser.get(), RefuseExternalEntity);

    // The text goes in as one final piece, so a document that breaks off early is an error too.
    if (XML_Parse(parser.get(), asset.data(), static_cast<int>(asset.size()), XML_TRUE) != XML_STATUS_OK) {
        Platform::Log::Error("XmlParser: the diagram is not readable at line " +
                             std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                             XML_ErrorString(XML_GetErrorCode(parser.get())));
        return {};
    }

    // Filled before any connection is written, because a cell may refer to one that comes later.
    // The first cell with a given id wins, and a cell without a value goes by its id.
    std::map<std::string, std::string> names;
    for (const Cell& cell : reading.cells) {
        names.try_emplace(cell.id, cell.value.empty() ? cell.id : cell.value);
    }
    const auto nameOf = [&names](const std::string& id) {
        const auto found = names.find(id);
        return found != names.end() ? found->second : id;
    };
    std::vector<std::string> connections;
    for (const Cell& cell : reading.cells) {
        if (cell.source && cell.target) {
            // Example: with cell "2" valued "Menu" and cell "3" without a value, a cell from "2"
            // to "3" gives "Menu -> 3". An end that matches no cell is written as its raw id.
            connections.push_back(nameOf(*cell.source) + " -> " + nameOf(*cell.target));
            Platform::Log::Info(connections.back());
        }
    }
    return connections;
}

}  // namespace Modules::States
