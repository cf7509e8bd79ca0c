#pragma once
// The record serialisers the program registers. A record type gets a name (stored with
// every list or map of it, so a tag read as the wrong type is refused) and a pair of
// functions that write and read its fields in one fixed order:
//
//   void WritePoint(SaveWriter& w, const Point& p) { w.Int32(p.X); w.Int32(p.Y); }
//   void ReadPoint(SaveReader& r, Point& p) { p.X = r.Int32(); p.Y = r.Int32(); }
//   SaveTypes::Register<Point>("Point", WritePoint, ReadPoint);
//
// A read is handed a default-built record and fills it. Registration happens on the
// main thread before the type is saved or loaded; registering a type again replaces
// its functions.

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/storage/SaveStream.h"

namespace engine {

template <class T>
struct SaveRecordType {
    std::string Name;
    void (*Write)(SaveWriter&, const T&) = nullptr;
    void (*Read)(SaveReader&, T&) = nullptr;
};

class SaveTypes {
public:
    SaveTypes() = delete;

    // Registers the serialiser of T under a name no other type uses.
    template <class T>
    static void Register(std::string name, void (*write)(SaveWriter&, const T&), void (*read)(SaveReader&, T&)) {
        assert(!name.empty() && write && read);
        [[maybe_unused]] bool claimed = ClaimName(name, typeid(T));
        assert(claimed && "another record type is registered under this name");
        Slot<T>() = SaveRecordType<T>{std::move(name), write, read};
    }

    // The serialiser of T, or nullptr when none was registered.
    template <class T>
    static const SaveRecordType<T>* Find() {
        auto& slot = Slot<T>();
        return slot ? &*slot : nullptr;
    }

private:
    template <class T>
    static std::optional<SaveRecordType<T>>& Slot() {
        static std::optional<SaveRecordType<T>> slot;
        return slot;
    }
    // False when the name belongs to another type.
    static bool ClaimName(const std::string& name, std::type_index type);
};

}  // namespace engine
