/*
 * Builds node trees from JSON files: whole layouts, which throw on a bad file, and skeletons,
 * which report it and carry on. Both read the description, let the node reader create the children
 * and pass the clips to `loadClips`.
 */
#include "engine/layout/Layout.h"

#include "engine/core/Json.h"
#include "engine/core/Missing.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/layout/NodeReader.h"
#include "engine/scene/Director.h"

namespace zq {
namespace {

Json readDescription(std::string_view file) {
    // An unreadable file is parsed as empty text, so it fails in the same way as a damaged one.
    auto description = parseJson(files().read(file).value_or(""));
    if (!description || !description->is_object())
        throw std::runtime_error("cannot read \"" + std::string(file) + '"');
    return std::move(*description);
}

/// Every picture that a description names, wherever it stands, starts decoding; the build then takes them as
/// they come. Large pictures decode side by side instead of one after another.
void prefetchPictures(const Json& value) {
    if (value.is_structured()) {
        for (const Json& item : value)
            prefetchPictures(item);
    } else if (const auto* name = value.get_ptr<const std::string*>();
               name && (name->ends_with(".png") || name->ends_with(".jpg"))) {
        textures().prefetch(*name);
    }
}

} // namespace

void Layout::prefetch(std::string_view file) {
    // Skips a bad file silently; the constructor throws for it later.
    if (const auto description = parseJson(files().read(file).value_or("")))
        prefetchPictures(*description);
}

Layout::Layout(std::string_view file) {
    const Json description = readDescription(file);
    prefetchPictures(description);
    fillsScreen_ = !description.contains("size");
    setAnchor({});
    // The size has to be known before `readRoot` adds children that are measured against it. An
    // anchor or size in the description still replaces what is set here.
    Layout::onScreenResized();
    readRoot(*this, description);
    loadClips(jsonMember(description, "timelines"));
}

void Layout::onScreenResized() {
    if (fillsScreen_)
        setSize(director().visibleSize());
}

Skeleton::Skeleton(std::string_view file, std::string_view atlas, float scale) {
    setScale(scale);
    // Comes first, so that the sheet is known when the bones name their pictures.
    if (!atlas.empty())
        textures().addSheet(atlas);
    // Bones added before an error stay.
    try {
        const Json description = readDescription(file);
        readChildren(*this, jsonMember(description, "bones"));
        loadClips(jsonMember(description, "clips"));
    } catch (const std::exception&) {
        reportMissing("animation", file);
    }
}

} // namespace zq
