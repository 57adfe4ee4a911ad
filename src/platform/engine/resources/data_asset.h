// The base of authored data assets: engine objects whose serialized fields come from a file in resources/.
#pragma once

#include <string>

#include "platform/engine/core/object.h"

namespace Engine {

class DataAsset : public Object {
public:
    /// The resource path it was loaded from; empty for assets made in code.
    const std::string& ResourcePath() const { return _resourcePath; }

protected:
    DataAsset() = default;

private:
    friend class Resources;
    static const Reflect::Registrar _registration;

    std::string _resourcePath;
};

} // namespace Engine
