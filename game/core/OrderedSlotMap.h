#pragma once
// OrderedSlotMap<K, V>: a small map that keeps its entries in a table of places, and walks them in place
// order (not key order, not insertion order):
//   - adding a key takes the most recently freed place if there is one (last freed, first reused),
//     otherwise a new place after all existing ones;
//   - removing a key frees its place;
//   - clearing empties the table and forgets all freed places.
// Setting a key that is already present replaces its value in its place. Lookups are linear: the doll's
// maps hold at most one entry per slot.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Vestiary {

template <class K, class V> class OrderedSlotMap {
public:
    bool ContainsKey(const K& key) const { return FindPlace(key).has_value(); }
    std::size_t Count() const { return _places.size() - _freed.size(); }

    // Null when the key is absent. The pointer is valid until the map changes.
    const V* Find(const K& key) const {
        auto place = FindPlace(key);
        return place ? &_places[*place]->second : nullptr;
    }
    V* Find(const K& key) {
        auto place = FindPlace(key);
        return place ? &_places[*place]->second : nullptr;
    }

    void Set(const K& key, V value) {
        if (auto place = FindPlace(key)) {
            _places[*place]->second = std::move(value);
            return;
        }
        if (!_freed.empty()) {
            std::size_t place = _freed.back();
            _freed.pop_back();
            _places[place].emplace(key, std::move(value));
        } else {
            _places.emplace_back(std::in_place, key, std::move(value));
        }
    }

    // False when the key was absent.
    bool Remove(const K& key) {
        auto place = FindPlace(key);
        if (!place) return false;
        _places[*place].reset();
        _freed.push_back(*place);
        return true;
    }

    void Clear() {
        _places.clear();
        _freed.clear();
    }

    // Snapshots in place order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& place : _places)
            if (place) keys.push_back(place->first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& place : _places)
            if (place) values.push_back(place->second);
        return values;
    }

private:
    std::optional<std::size_t> FindPlace(const K& key) const {
        for (std::size_t i = 0; i < _places.size(); ++i)
            if (_places[i] && _places[i]->first == key) return i;
        return std::nullopt;
    }

    std::vector<std::optional<std::pair<K, V>>> _places;
    std::vector<std::size_t> _freed; // a stack: the last freed place is reused first
};

} // namespace Vestiary
