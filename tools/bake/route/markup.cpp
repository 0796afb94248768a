/*
 * Wraps pugixml with strict readers and small writers for the route's XML. The readers build on
 * one another, from text to numbers to places, so a missing or malformed attribute ends in the
 * same kind of exception, which quotes the whole start tag to show where in the data it is.
 * Elements are handles into their document and must not be used after it is gone.
 */
#include "bake/route/markup.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void fail(Element element, const char* attribute, const std::string& need) {
    std::ostringstream message;
    message << '"' << attribute << "\" must be " << need << " in <" << element.name();
    for (const pugi::xml_attribute each : element.attributes()) {
        message << ' ' << each.name() << "=\"" << each.value() << '"';
    }
    throw std::runtime_error(message.str() + '>');
}

}  // namespace

pugi::xml_document readXml(const Path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(readFile(file).c_str());
    if (!result) throw std::runtime_error(file.string() + ": " + result.description());
    return document;
}

std::string textOf(Element element, const char* attribute) {
    if (element.attribute(attribute).empty()) fail(element, attribute, "given");
    return element.attribute(attribute).value();
}

std::vector<double> numbersOf(Element element, const char* attribute) {
    std::istringstream text(textOf(element, attribute));
    std::vector<double> numbers;
    for (double number = 0; text >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number. Without the eof test, "1 2 x" would
    // pass as 1 and 2.
    if (numbers.empty() || !text.eof()) fail(element, attribute, "numbers");
    return numbers;
}

double numberOf(Element element, const char* attribute) { return numbersOf(element, attribute).front(); }

Vector placeOf(Element element, const char* attribute) {
    const std::vector<double> numbers = numbersOf(element, attribute);
    if (numbers.size() != 2 || std::abs(numbers[0]) >= 90) fail(element, attribute, "latitude and longitude");
    // The file has latitude first, LonLat has longitude first.
    return upAt({numbers[1], numbers[0]});
}

Element add(Element parent, const char* tag,
            std::initializer_list<std::pair<const char*, std::string>> attributes) {
    Element element = parent.append_child(tag);
    for (const auto& [name, value] : attributes) element.append_attribute(name).set_value(value.c_str());
    return element;
}

std::string spelled(std::initializer_list<double> numbers) {
    std::ostringstream text;
    text.precision(8);
    // Four decimals are kept, so 51.50736 becomes 51.5074. Each number brings a leading space and
    // the first space is cut off, so the list must not be empty.
    for (const double number : numbers) text << ' ' << std::round(number * 1e4) / 1e4;
    return text.str().substr(1);
}

std::string spelled(Vector point) { return spelled({point.x, point.y, point.z}); }

std::string spelled(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, " ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

// At latitude 50 and longitude 14 this gives "-40 -14 0"; at the north pole there is no tilt.
std::string uprightAt(LonLat place) { return spelled({place.lat - 90, -place.lon, 0}); }

}  // namespace bake
