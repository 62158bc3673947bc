/*
 * Gives each object, copies included, its own shared cell holding its address, which the
 * destructor sets to null.
 */
#include "engine/objects/Object.h"

namespace engine {

Object::Object() : life(std::make_shared<Object*>(this)) {}

Object::Object(std::string objectName) : name(std::move(objectName)), life(std::make_shared<Object*>(this)) {}

Object::Object(const Object& other) : name(other.name), life(std::make_shared<Object*>(this)) {}

Object::~Object() {
    *life = nullptr;
}

} // namespace engine
