#include "engine/storage/SaveTypes.h"

#include <map>

namespace engine {

bool SaveTypes::ClaimName(const std::string& name, std::type_index type) {
    static std::map<std::string, std::type_index> owners;
    auto [it, added] = owners.emplace(name, type);
    return added || it->second == type;
}

}  // namespace engine
