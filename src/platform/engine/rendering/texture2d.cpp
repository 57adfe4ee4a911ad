// Texture assets.
#include "platform/engine/rendering/texture2d.h"

namespace Engine {
namespace {

// Registers the two texture enums and the texture asset class with reflection. The work happens
// while these constants are initialised, and no other code here runs. Each string is the
// registered name and is independent of the C++ identifier, so renaming an enumerator leaves its
// registered name unchanged until the string is edited too.
const Reflect::Registrar wrap = Reflect::Class<TextureWrapMode>("Engine::TextureWrapMode")
                                    .Value("Repeat", TextureWrapMode::Repeat)
                                    .Value("Clamp", TextureWrapMode::Clamp)
                                    .Value("Mirror", TextureWrapMode::Mirror);
const Reflect::Registrar filter = Reflect::Class<FilterMode>("Engine::FilterMode")
                                      .Value("Point", FilterMode::Point)
                                      .Value("Bilinear", FilterMode::Bilinear)
                                      .Value("Trilinear", FilterMode::Trilinear);

} // namespace

// Width and height are registered as plain fields beside the file path, so they are data of the
// asset and are not measured from the image here.
const Reflect::Registrar Texture2D::_registration = Reflect::Class<Texture2D>("Engine::Texture2D")
                                                        .Base<DataAsset>()
                                                        .Field("file", &Texture2D::file)
                                                        .Field("width", &Texture2D::width)
                                                        .Field("height", &Texture2D::height)
                                                        .Field("wrapMode", &Texture2D::wrapMode)
                                                        .Field("filterMode", &Texture2D::filterMode);

} // namespace Engine
