/*
 * Keeps one process-wide table of layer names and turns names into mask bits. Reading a LayerMask
 * looks names up in the table as it stands at that moment, so SetNames has to run before masks
 * using its names are read; masks read earlier keep their bits.
 */
#include "engine/physics2d/layers.h"

#include <array>

namespace ts {

namespace {

std::array<std::string, Layers::kCount> DefaultNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[5] = "UI";
    return names;
}

// Built on first use, so the default names are there whoever asks first.
std::array<std::string, Layers::kCount>& Table() {
    static std::array<std::string, Layers::kCount> names = DefaultNames();
    return names;
}

int LayerBit(const Json& name) {
    if (!name.is_string()) detail::WrongType("layer name", name);
    int layer = Layers::NameToLayer(name.get<std::string>());
    if (layer < 0) throw LoadError("unknown layer \"" + name.get<std::string>() + "\"");
    // Shifted as unsigned because layer 31 lands on the sign bit; layer 5 gives 32.
    return static_cast<int>(1u << layer);
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Table()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return Table()[static_cast<size_t>(layer)];
}

void Layers::SetNames(std::vector<std::string> names) {
    // Checked before the table is touched, so a list that is too long leaves the old names in
    // place.
    if (names.size() > static_cast<size_t>(kCount))
        throw LoadError("a layer table has at most " + std::to_string(kCount) + " names, got " +
                        std::to_string(names.size()));
    auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = i < names.size() ? std::move(names[i]) : "";
}

std::vector<std::string> Layers::Names() {
    return {Table().begin(), Table().end()};
}

bool LayerMask::Contains(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) return false;
    return (static_cast<unsigned>(value) >> layer) & 1u;
}

void FieldCodec<LayerMask>::Read(const Json& v, LayerMask& out, LoadContext&) {
    if (v.is_number_integer()) {
        out.value = v.get<int>();
    } else if (v.is_string()) {
        out.value = LayerBit(v);
    } else if (v.is_array()) {
        // Bits are gathered aside and stored only once every name is known, so a bad entry leaves
        // the mask as it was. An empty list gives 0, which contains no layer.
        int bits = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                bits |= LayerBit(v[i]);
            } catch (const LoadError& e) {
                throw LoadError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        out.value = bits;
    } else {
        detail::WrongType(Name(), v);
    }
}

}  // namespace ts
