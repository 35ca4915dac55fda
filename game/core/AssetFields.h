#pragma once
// AssetFields: typed reads of the fields of one authored JSON asset. A field that is absent gives the
// fallback silently; a field of the wrong shape gives the fallback and records a problem naming the asset
// and the field. Used by the loaders of the doll core so every asset reports its faults the same way.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/AssetProblem.h"

namespace Vestiary {

class AssetFields {
public:
    // Reads and parses an asset file that must hold a JSON object; nullopt (and a problem) otherwise.
    // The problems list must outlive the reader.
    static std::optional<AssetFields> Load(std::string_view assetPath, AssetProblems& problems);
    ~AssetFields();
    AssetFields(AssetFields&&) noexcept;
    AssetFields& operator=(AssetFields&&) noexcept;

    const std::string& Asset() const { return _asset; }
    bool Has(std::string_view key) const;

    std::string String(std::string_view key, std::string fallback = {}) const;
    std::int32_t Int(std::string_view key, std::int32_t fallback) const;
    engine::Vector3 Vector(std::string_view key, engine::Vector3 fallback) const; // [x, y, z]
    engine::Color Color(std::string_view key, engine::Color fallback) const;      // [r, g, b] or [r, g, b, a]
    std::vector<std::string> Strings(std::string_view key) const;                 // [..] of texts
    // An enumeration by its authored name; parse maps a name to the value or nullopt. An unknown name gives
    // the fallback and a problem naming the kind of value ("unknown slot \"HATS\"").
    template <class E, class Parse>
    E Enum(std::string_view key, E fallback, Parse parse, std::string_view kind) const {
        if (!Has(key)) return fallback;
        std::string name = String(key);
        if (std::optional<E> value = parse(name)) return *value;
        Report(key, "unknown " + std::string(kind) + " \"" + name + "\"");
        return fallback;
    }
    // The objects of an array field, each a reader whose field names are "key[i].<name>".
    std::vector<AssetFields> Objects(std::string_view key) const;

    // Records a problem on a field of this asset (the field is prefixed as the reader's own fields are).
    void Report(std::string_view key, std::string message) const;
    // Records a problem for every field that is not one of known (a misspelt field would be ignored).
    void ReportUnknown(std::initializer_list<std::string_view> known) const;

private:
    struct Data;
    AssetFields(std::string asset, std::string prefix, std::shared_ptr<const Data> data,
                AssetProblems* problems);

    std::string _asset;
    std::string _prefix;
    std::shared_ptr<const Data> _data;
    AssetProblems* _problems;
};

} // namespace Vestiary
