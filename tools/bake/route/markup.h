#pragma once

#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "bake/route/sphere.h"

// Reading the route's data files, and writing scene files.
namespace bake {

using Element = pugi::xml_node;

// These throw std::runtime_error for a file or an attribute that is missing or cannot be read.
pugi::xml_document readXml(const Path& file);
std::string textOf(Element element, const char* attribute);
std::vector<double> numbersOf(Element element, const char* attribute);
double numberOf(Element element, const char* attribute);
// Written as latitude and longitude.
Vector placeOf(Element element, const char* attribute);

Element add(Element parent, const char* tag,
            std::initializer_list<std::pair<const char*, std::string>> attributes = {});
std::string spelled(std::initializer_list<double> numbers);
std::string spelled(Vector point);
std::string spelled(const pugi::xml_document& document);

// The Euler angles that stand a thing upright on a place, with its z to the north.
std::string uprightAt(LonLat place);

}  // namespace bake
