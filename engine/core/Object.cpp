/*
 * Creates the life token and marks it when the object is freed.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->Destroyed = true; }

}  // namespace engine
