#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"

namespace ts {

// The 32 object layers and their names. Layer 0 is "Default" and 5 is "UI" until a
// table replaces them; unnamed layers read as "".
class Layers {
  public:
    static constexpr int kCount = 32;

    static int NameToLayer(std::string_view name);  // -1 if no layer has that name
    static std::string LayerToName(int layer);      // "" when out of range or unnamed
    // Index = layer; layers past the end of the list are left unnamed. More than kCount
    // names is a LoadError.
    static void SetNames(std::vector<std::string> names);
    static std::vector<std::string> Names();
};

// A set of layers, one bit per layer; everything by default.
struct LayerMask {
    int value = ~0;

    bool Contains(int layer) const;
    // Level code passes masks to queries that take plain ints.
    constexpr operator int() const { return value; }  // NOLINT: implicit on purpose
};

// Scene data writes a mask as the raw int, one layer name, or a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static std::string Name() { return "layer mask (int, layer name or list of layer names)"; }
    static void Read(const Json& v, LayerMask& out, LoadContext&);
};

}  // namespace ts
