// Meshes on the GPU: uploaded the first time they are drawn and again only when their geometry changes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/engine/rendering/mesh.h"

namespace Desktop {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint32_t revision = 0;
    int lastUsedFrame = 0;
};

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    /// The mesh's buffers, uploaded now if they are missing or out of date; null for an empty mesh.
    const GpuMesh* Get(const Engine::Mesh& mesh, int frame);
    /// Frees the buffers of meshes not drawn since `frame` (destroyed or unused ones).
    void DropUnusedSince(int frame);
    int Count() const { return static_cast<int>(_meshes.size()); }
    /// Uploads so far, for tests of the "only when it changes" rule.
    int Uploads() const { return _uploads; }

private:
    void Upload(const Engine::Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<int, GpuMesh> _meshes;
    /// Interleaved position, normal and uv; kept to reuse its memory between uploads.
    std::vector<float> _staging;
    int _uploads = 0;
};

} // namespace Desktop
