// An art style: the materials of roads, borders, bridges, sky and water, and the fog colour.
#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/resources/data_asset.h"

namespace Core::Data {

class LevelArtStyle final : public Engine::DataAsset {
public:
    Engine::Color FogColor() const { return _fogColor; }

private:
    static const Reflect::Registrar _registration;

    Engine::Color _fogColor;
};

} // namespace Core::Data
