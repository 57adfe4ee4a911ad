// Built-in shapes and mesh assets: sizes, bounds, sound geometry, shapes named by an asset, and copies.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/rendering/mesh.h"
#include "platform/engine/rendering/primitive_mesh.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// Built-in shapes are checked against one table of expected counts and sizes, both as finished
// meshes and as raw geometry. The geometry tests walk the normals, texture coordinates and
// triangles to prove that indices stay in range and surfaces face outward. The remaining tests
// follow a mesh's shape name, which decides its geometry until other geometry is set. They also
// check that bounds follow the vertices and that copies own their data.
struct ShapeCase {
    PrimitiveType type;
    int vertices;
    int triangles;
    Vector3 size;
};

// A cube has 24 vertices and not 8, because three faces with different normals meet at each
// corner: 8 × 3 = 24. The plane's 121 vertices and 200 triangles match a grid of 10 by 10 squares:
// 11 × 11 points and 10 × 10 × 2 triangles.
const ShapeCase Shapes[] = {
    {PrimitiveType::Cube, 24, 12, {1, 1, 1}},      {PrimitiveType::Sphere, 425, 720, {1, 1, 1}},
    {PrimitiveType::Capsule, 450, 768, {1, 2, 1}}, {PrimitiveType::Cylinder, 102, 96, {1, 2, 1}},
    {PrimitiveType::Plane, 121, 200, {10, 0, 10}}, {PrimitiveType::Quad, 4, 2, {1, 1, 0}},
};

class MeshTest : public TestSupport::EngineTest {};

TEST_F(MeshTest, PrimitivesHaveTheirVertexCountsAndBoundsForTable) {
    for (const ShapeCase& c : Shapes) {
        SCOPED_TRACE(PrimitiveMesh::Name(c.type));
        Mesh* mesh = Mesh::CreatePrimitive(c.type);
        EXPECT_EQ(mesh->GetName(), PrimitiveMesh::Name(c.type));
        EXPECT_EQ(mesh->VertexCount(), c.vertices);
        EXPECT_EQ(mesh->TriangleCount(), c.triangles);
        EXPECT_EQ(mesh->GetBounds().Size(), c.size);
        EXPECT_EQ(mesh->GetBounds().center, Vector3::Zero());
    }
}

TEST_F(MeshTest, PrimitiveGeometryIsSoundAndFacesOutwardForTable) {
    for (const ShapeCase& c : Shapes) {
        SCOPED_TRACE(PrimitiveMesh::Name(c.type));
        MeshGeometry g = PrimitiveMesh::Build(c.type);
        // The loops below use one index for vertices and normals, so a size mismatch has to end
        // the test here and not read past an array.
        ASSERT_EQ(g.normals.size(), g.vertices.size());
        ASSERT_EQ(g.uv.size(), g.vertices.size());
        ASSERT_EQ(g.triangles.size() % 3, 0u);
        for (const Vector3& n : g.normals)
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
        for (const Vector2& uv : g.uv) {
            EXPECT_GE(uv.x, 0.0f);
            EXPECT_LE(uv.x, 1.0f);
            EXPECT_GE(uv.y, 0.0f);
            EXPECT_LE(uv.y, 1.0f);
        }
        for (std::size_t i = 0; i < g.triangles.size(); i += 3) {
            const int ia = g.triangles[i], ib = g.triangles[i + 1], ic = g.triangles[i + 2];
            const int n = static_cast<int>(g.vertices.size());
            // The range check must be fatal and come first, since the next lines index the vertex
            // and normal arrays with these values.
            ASSERT_TRUE(ia >= 0 && ia < n && ib >= 0 && ib < n && ic >= 0 && ic < n);
            const Vector3 a = g.vertices[ia], b = g.vertices[ib], c3 = g.vertices[ic];
            // The cross product's length is twice the triangle's area, so a value near zero means
            // corners that coincide or lie on one line. Its direction depends on corner order:
            // (0,0,0), (0,1,0), (1,0,0) gives (0,0,-1), and swapping the last two gives (0,0,1).
            const Vector3 face = Vector3::Cross(b - a, c3 - a);
            ASSERT_GT(face.Magnitude(), 1e-7f) << "degenerate triangle " << i / 3;
            // Clockwise from the front: the face normal agrees with the vertex normals.
            const Vector3 normal = g.normals[ia] + g.normals[ib] + g.normals[ic];
            EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST_F(MeshTest, ClosedShapesPointTheirNormalsAwayFromTheCentre) {
    // These shapes are centred on the origin, so a vertex's position is also its direction from
    // the centre. A flat shape through the origin would give a dot product of 0 and fail the
    // strict comparison.
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule}) {
        SCOPED_TRACE(PrimitiveMesh::Name(type));
        MeshGeometry g = PrimitiveMesh::Build(type);
        for (std::size_t i = 0; i < g.vertices.size(); ++i)
            EXPECT_GT(Vector3::Dot(g.normals[i], g.vertices[i]), 0.0f);
    }
}

TEST_F(MeshTest, ShapeNamesRoundTripAndUnknownNamesGiveNothing) {
    for (const ShapeCase& c : Shapes)
        EXPECT_EQ(PrimitiveMesh::FromName(PrimitiveMesh::Name(c.type)), c.type);
    // Names are matched with their case, and a name that fits no shape gives an empty optional,
    // not a default shape.
    EXPECT_FALSE(PrimitiveMesh::FromName("cube").has_value());
    EXPECT_FALSE(PrimitiveMesh::FromName("").has_value());
}

TEST_F(MeshTest, AnAssetNamingAShapeBuildsItWhenTheFieldIsSetDirectly) {
    Mesh* mesh = Object::New<Mesh>();
    // Writing through the field's address goes past SetPrimitive, so the mesh gets no call to tell
    // it that the name changed. It has to find that out when its geometry is next asked for.
    const Reflect::Field* field = Reflect::TypeOf<Mesh>().FindField("_primitive");
    ASSERT_NE(field, nullptr);
    *static_cast<std::string*>(field->address(mesh)) = "Cylinder";
    EXPECT_EQ(mesh->VertexCount(), 102);
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(1, 2, 1));

    *static_cast<std::string*>(field->address(mesh)) = "Quad";
    // The cylinder was already built by the reads above, so this fails if the mesh builds its
    // shape once and then ignores the name.
    EXPECT_EQ(mesh->VertexCount(), 4);
    static_cast<std::string*>(field->address(mesh))->clear();
    EXPECT_EQ(mesh->VertexCount(), 0);

    // An unknown name leaves an empty mesh with zero-sized bounds and does not throw.
    mesh->SetPrimitive("Teapot");
    EXPECT_EQ(mesh->VertexCount(), 0);
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3::Zero());
}

TEST_F(MeshTest, SetGeometryRecalculatesBoundsAndDropsTheShapeName) {
    Mesh* mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    MeshGeometry g;
    g.vertices = {{1, 2, 3}, {3, 2, 1}, {2, 4, 2}};
    g.triangles = {0, 1, 2};
    mesh->SetGeometry(g);
    // The name has to go, or the mesh would still claim to be a cube while holding one triangle.
    EXPECT_TRUE(mesh->GetPrimitive().empty());
    EXPECT_EQ(mesh->VertexCount(), 3);
    // The box takes the smallest and largest value on each axis: x runs 1 to 3, y 2 to 4 and z 1
    // to 3.
    EXPECT_EQ(mesh->GetBounds().Min(), Vector3(1, 2, 1));
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(3, 4, 3));
}

TEST_F(MeshTest, InstantiateCopiesGeometryThatThenChangesAlone) {
    Mesh* source = Object::New<Mesh>();
    source->SetName("Ramp");
    MeshGeometry g;
    g.vertices = {{0, 0, 0}, {0, 1, 1}, {1, 0, 0}};
    g.triangles = {0, 1, 2};
    source->SetGeometry(g);

    Mesh* copy = Mesh::Instantiate(*source);
    EXPECT_EQ(copy->GetName(), "Ramp (Instance)");
    EXPECT_EQ(copy->Vertices(), source->Vertices());
    // Clearing the copy shows that the two meshes do not share vertex storage.
    copy->Clear();
    EXPECT_EQ(copy->VertexCount(), 0);
    EXPECT_EQ(source->VertexCount(), 3);

    // A copy of a built-in shape carries the shape name along with the geometry.
    Mesh* sphere = Mesh::Instantiate(*Mesh::CreatePrimitive(PrimitiveType::Sphere));
    EXPECT_EQ(sphere->GetPrimitive(), "Sphere");
    EXPECT_EQ(sphere->VertexCount(), 425);
}

} // namespace
