// Resolver reports and the scene check printed from them.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/di_test_types.h"
#include "di/injection_test_types.h"
#include "di/reporting/resolver_report.h"
#include "di/reporting/scene_check.h"
#include "di/root_dependency_container.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"

namespace {

using namespace Corvane::DIFramework;
using namespace DiTests;
using Engine::SceneObject;
using Reporting::ResolverReport;

using ResolverReportTest = InjectionTest;

// Builds scenes that never wake and compares a resolver report's counts and per-component data
// with the text of the scene check. The first test mixes needs that are met, a need that is not, a
// value-type parameter and a nested resolver, so the check must fail. The second supplies every
// need and must pass. A report covers one resolver, while the check adds up all resolvers of the
// scene.
TEST_F(ResolverReportTest, CountsNeedsBySourceBeforeAnythingIsBuiltAndLeavesNestedSubtreesOut) {
    Engine::WakeBatch batch; // nothing wakes: the scene is only inspected
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<RootDependencyContainer>();
    root->AddComponent<TestRoot>()->compose = [](ICanRegisterContainerBuilder& b) { b.Register<GlobalService>(); };
    SceneObject* world = SceneObject::Create("World");
    auto* resolver = world->AddComponent<Resolver>();
    world->AddComponent<ServiceComp>();
    SceneObject* child = SceneObject::Create("Child", world);
    auto* intConstruct = child->AddComponent<IntConstruct>();
    auto* globalUser = child->AddComponent<GlobalUser>();
    child->AddComponent<NoConstruct>();
    SceneObject* nested = SceneObject::Create("Nested", world);
    nested->AddComponent<Resolver>();
    nested->AddComponent<Consumer>();

    ResolverReport report(resolver);
    // Constructing the report gathers nothing. The data and the counts are read only after
    // Generate.
    EXPECT_TRUE(report.ComponentsData().empty());
    report.Generate();
    EXPECT_EQ(GlobalService::built, 0) << "the global check builds nothing";
    EXPECT_EQ(report.NotInjectable(), 1);
    // IntConstruct gets its IService and GlobalUser its IGlobal, which makes 2. GlobalUser's
    // FarComp is the one need left over.
    EXPECT_EQ(report.Resolved(), 2) << "the int's collaborator and the global service";
    EXPECT_EQ(report.NotResolved(), 1) << "FarComp, found nowhere; the int is never counted";
    // Only IntConstruct and GlobalUser are listed. NoConstruct and ServiceComp have no Construct
    // method, and Consumer belongs to the nested resolver.
    ASSERT_EQ(report.ComponentsData().size(), 2u);

    const auto& intData = report.ComponentsData()[0];
    EXPECT_EQ(intData.Component, intConstruct);
    EXPECT_EQ(intData.Depth, 1);
    EXPECT_FALSE(intData.Injectable);
    ASSERT_EQ(intData.Dependencies->size(), 2u);
    // ServiceComp sits on World, the resolver's own object, and is still reported as Children,
    // although World is the parent of the asking component.
    EXPECT_EQ((*intData.Dependencies)[0].second, DependencySource::Children);
    // An empty source stands both for the int here and for the missing FarComp below. The
    // Injectable flag tells the two cases apart.
    EXPECT_EQ((*intData.Dependencies)[1].second, std::nullopt);

    const auto& globalData = report.ComponentsData()[1];
    EXPECT_EQ(globalData.Component, globalUser);
    EXPECT_TRUE(globalData.Injectable);
    EXPECT_EQ((*globalData.Dependencies)[0].first, &Reflect::TypeOf<IGlobal>());
    EXPECT_EQ(static_cast<int>(*(*globalData.Dependencies)[0].second), 16);
    EXPECT_EQ((*globalData.Dependencies)[1].second, std::nullopt);

    // A real copy is needed, because globalData is a const reference into the report. Equal data
    // must also hash equally, and changing Depth alone must break equality.
    auto copy = globalData;
    EXPECT_EQ(copy, globalData);
    EXPECT_EQ(copy.Hash(), globalData.Hash());
    copy.Depth = 5;
    EXPECT_NE(copy, globalData);

    std::ostringstream out;
    EXPECT_FALSE(Reporting::CheckScene(Engine::SceneManager::GetActiveScene(), out));
    const std::string text = out.str();
    EXPECT_NE(text.find("Resolver on World (sources All)"), std::string::npos) << text;
    EXPECT_NE(text.find("DiTests::GlobalUser on World/Child (depth 1)\n    DiTests::IGlobal: found in Global\n"
                        "    DiTests::FarComp: NOT FOUND"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("DiTests::IntConstruct on World/Child (depth 1): NOT INJECTABLE"), std::string::npos) << text;
    EXPECT_NE(text.find("Resolver on World/Nested"), std::string::npos) << text;
    // World gives 2 resolved, 1 not resolved and 1 not injectable. The nested Consumer adds one of
    // each of the first two: its IService is found, but no IOther exists in the scene.
    EXPECT_NE(text.find("2 resolver(s): 3 resolved, 2 not resolved, 1 not injectable"), std::string::npos) << text;
}

TEST_F(ResolverReportTest, ASceneWhoseNeedsAllResolvePassesTheCheck) {
    Engine::WakeBatch batch;
    SceneObject* world = SceneObject::Create("World");
    world->AddComponent<Resolver>();
    world->AddComponent<ServiceComp>();
    world->AddComponent<OtherComp>();
    SceneObject::Create("Child", world)->AddComponent<Consumer>();
    std::ostringstream out;
    EXPECT_TRUE(Reporting::CheckScene(Engine::SceneManager::GetActiveScene(), out)) << out.str();
    // Consumer's two parameters, IService and IOther, are both met by components on World, hence 2
    // resolved.
    EXPECT_NE(out.str().find("1 resolver(s): 2 resolved, 0 not resolved, 0 not injectable"), std::string::npos);
}

} // namespace
