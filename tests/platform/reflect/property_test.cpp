// Attributes on fields and properties, object-valued properties and plain-pointer fields.
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/registration.h"

namespace ReflectPropertyTest {

// Small classes are registered with attributes, fields and properties, and the tests then read
// those descriptions back through TypeOf. The registrars are static members, so registration is
// done before a test runs. Properties and pointer fields are both written through untyped
// addresses, with the object's type checked at the time of the write.
class Label final : public Reflect::Attribute {
public:
    explicit Label(int value) : value(value) {}
    int value;
};

class Other final : public Reflect::Attribute {};

// Not a Reflect::Object itself, so an object can be stored through this pointer type only after a
// cast across to it.
class IPart {
public:
    virtual ~IPart() = default;
};

class Part final : public Reflect::Object, public IPart {};
// A reflected object that is no IPart, for the writes that must be refused.
class Stranger final : public Reflect::Object {};

class Holder : public Reflect::Object {
public:
    IPart* GetPart() const { return _part; }
    void SetPart(IPart* part) { _part = part; }
    Part* GetFixed() const { return _fixed; }

    // Both pointers only refer to objects; the Holder never deletes them.
    IPart* _part = nullptr;
    Part* _fixed = nullptr;
    int _plain = 0;
    static const Reflect::Registrar _registration;
};

class Extended final : public Holder {
public:
    Part* GetOwn() const { return nullptr; }
    static const Reflect::Registrar _registration;
};

// The field and the property reach the same member but carry different labels, 1 and 2, so a
// mix-up would show. A null setter makes a property read-only.
const Reflect::Registrar Holder::_registration = Reflect::Class<Holder>()
                                                     .Field("_part", &Holder::_part, Label(1), Other())
                                                     .Field("_plain", &Holder::_plain)
                                                     .Property("Part", &Holder::GetPart, &Holder::SetPart, Label(2))
                                                     .Property("Fixed", &Holder::GetFixed, nullptr);
const Reflect::Registrar Extended::_registration =
    Reflect::Class<Extended>().Base<Holder>().Property("Own", &Extended::GetOwn, nullptr);

using Reflect::TypeOf;

TEST(ReflectProperty, FieldsAndPropertiesCarryTheirAttributes) {
    const Reflect::Field* part = TypeOf<Holder>().FindField("_part");
    // Asserted because the next line dereferences the result; an attribute that is not there comes
    // back as null.
    ASSERT_NE(part->GetAttribute<Label>(), nullptr);
    EXPECT_EQ(part->GetAttribute<Label>()->value, 1);
    EXPECT_NE(part->GetAttribute<Other>(), nullptr);
    EXPECT_EQ(TypeOf<Holder>().FindField("_plain")->GetAttribute<Label>(), nullptr);
    EXPECT_EQ(TypeOf<Holder>().FindProperty("Part")->GetAttribute<Label>()->value, 2);
    EXPECT_EQ(TypeOf<Holder>().FindProperty("Fixed")->GetAttribute<Label>(), nullptr);
}

TEST(ReflectProperty, PropertiesGetAndSetObjectsOfTheirType) {
    Holder h;
    Part part;
    Stranger stranger;
    const Reflect::Property* p = TypeOf<Holder>().FindProperty("Part");
    ASSERT_TRUE(p->CanWrite());
    EXPECT_EQ(p->type, &TypeOf<IPart>());
    // The accessors take an untyped pointer, which must point at the Holder part of the object.
    // CastRaw yields that address.
    void* owner = TypeOf<Holder>().CastRaw(&h);
    EXPECT_EQ(p->get(owner), nullptr);
    EXPECT_TRUE(p->set(owner, &part));
    EXPECT_EQ(h.GetPart(), &part);
    EXPECT_EQ(p->get(owner), &part);
    // A refused write returns false and leaves the old pointer in place, unlike null, which is a
    // valid value and clears it.
    EXPECT_FALSE(p->set(owner, &stranger));
    EXPECT_EQ(h.GetPart(), &part);
    EXPECT_TRUE(p->set(owner, nullptr));
    EXPECT_EQ(h.GetPart(), nullptr);

    EXPECT_FALSE(TypeOf<Holder>().FindProperty("Fixed")->CanWrite());
}

TEST(ReflectProperty, PropertiesOfBasesComeFirstAndAreFoundFromSubclasses) {
    std::vector<const Reflect::Property*> all;
    TypeOf<Extended>().AllProperties(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name, "Part");
    EXPECT_EQ(all[1]->name, "Fixed");
    EXPECT_EQ(all[2]->name, "Own");
    // The subclass hands out the very description its base registered, not a copy, so descriptions
    // can be compared by address.
    EXPECT_EQ(TypeOf<Extended>().FindProperty("Part"), all[0]);
    EXPECT_EQ(TypeOf<Extended>().FindProperty("Missing"), nullptr);
}

TEST(ReflectProperty, PlainPointerFieldsAreReferencesThatCheckTheirType) {
    Holder h;
    Part part;
    Stranger stranger;
    const Reflect::Field* f = TypeOf<Holder>().FindField("_part");
    ASSERT_EQ(f->shape->kind, Reflect::ValueKind::Reference);
    EXPECT_EQ(f->shape->type, &TypeOf<IPart>());
    void* address = f->address(TypeOf<Holder>().CastRaw(&h));
    // IPart is the second base of Part, so its address differs from that of the Object. The write
    // has to store the adjusted pointer, and the read below has to convert it back for the
    // comparison with &part to hold.
    EXPECT_TRUE(f->shape->setReference(address, &part));
    EXPECT_EQ(h._part, &part);
    EXPECT_EQ(f->shape->getReference(address), &part);
    EXPECT_FALSE(f->shape->setReference(address, &stranger));
    EXPECT_EQ(h._part, &part);
}

} // namespace ReflectPropertyTest
