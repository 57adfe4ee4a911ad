// Meshes on the GPU.
#include "desktop/gpu_mesh_cache.h"

namespace Desktop {

// Keeps a vertex array with its vertex and index buffers on the GPU for each mesh, found by
// instance id. Get uploads a mesh when it is new or its revision has changed and stamps the entry
// with the frame; DropUnusedSince frees entries with an older stamp. Uploading and freeing make GL
// calls, so the context must still be current when the cache is destroyed.
GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, gpu] : _meshes)
        Free(gpu);
}

const GpuMesh* GpuMeshCache::Get(const Engine::Mesh& mesh, int frame) {
    const std::uint32_t revision = mesh.Revision();
    // Checked before the map is touched, so an empty mesh adds no entry, and one that has become
    // empty is no longer stamped and can be dropped.
    if (mesh.Triangles().empty() || mesh.Vertices().empty())
        return nullptr;
    auto [it, added] = _meshes.try_emplace(mesh.GetInstanceID());
    GpuMesh& gpu = it->second;
    // A new entry is uploaded whatever its revision, as its default could match the mesh's.
    if (added || gpu.revision != revision) {
        Upload(mesh, gpu);
        gpu.revision = revision;
    }
    gpu.lastUsedFrame = frame;
    return &gpu;
}

void GpuMeshCache::DropUnusedSince(int frame) {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.lastUsedFrame < frame) {
            Free(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Upload(const Engine::Mesh& mesh, GpuMesh& gpu) {
    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.UV();
    const auto& triangles = mesh.Triangles();
    _staging.clear();
    _staging.reserve(vertices.size() * 8);
    // Each vertex takes 8 floats: position, normal, texture coordinate. Lists shorter than the
    // vertices are filled up with an upward normal and a default coordinate, so the stride stays
    // constant.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Engine::Vector3 n = i < normals.size() ? normals[i] : Engine::Vector3::Up();
        const Engine::Vector2 t = i < uv.size() ? uv[i] : Engine::Vector2();
        _staging.insert(_staging.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, t.x, t.y});
    }
    // GL names are created on the first upload only; later ones refill the same buffers.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(float)), _staging.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::int32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    // Indices past the vertex list would read outside the buffer; such a mesh is drawn without its triangles.
    bool valid = true;
    for (std::int32_t index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            valid = false;
    // Rounded down to whole triangles: 10 indices give 9.
    gpu.indexCount = valid ? static_cast<GLsizei>(triangles.size() / 3 * 3) : 0;
    ++_uploads;
}

void GpuMeshCache::Free(GpuMesh& gpu) {
    if (gpu.vao) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    // Clearing the names makes a second Free do nothing and a later Upload create new ones.
    gpu = GpuMesh{};
}

} // namespace Desktop
