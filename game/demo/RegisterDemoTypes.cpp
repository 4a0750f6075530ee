/*
 * Enters each demo component in the type registry under a string name, with its base and the
 * fields or methods that can be reached by name. The strings are separate from the C++
 * identifiers, so renaming a member in code leaves its registered name unchanged, and data that
 * uses the name depends on the string.
 */
#include "game/demo/RegisterDemoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/demo/ExampleClass.h"
#include "game/demo/LookAtTest.h"
#include "game/demo/PatrolWaypoint.h"
#include "game/demo/PerehodTest.h"
#include "game/demo/SampleScript.h"
#include "game/demo/TestTransitionSimulation.h"

void RegisterDemoTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<TestTransitionSimulation>("TestTransitionSimulation")
        .Base<engine::Behaviour>()
        .Method("LoadNextLevel", &TestTransitionSimulation::LoadNextLevel);
    TypeRegistry::Component<PerehodTest>("PerehodTest")
        .Base<engine::Behaviour>()
        .Method("GoToFight", &PerehodTest::GoToFight)
        .Method("GoToPlayground", &PerehodTest::GoToPlayground);
    // Both fields are registered, yet SampleScript::Start overwrites them with the renderers found
    // on its own object, so values loaded earlier do not last.
    TypeRegistry::Component<SampleScript>("SampleScript")
        .Base<engine::Behaviour>()
        .Field("linerenderer", &SampleScript::linerenderer)
        .Field("trailrenderer", &SampleScript::trailrenderer);
    TypeRegistry::Component<LookAtTest>("LookAtTest")
        .Base<engine::Behaviour>()
        .Field("target", &LookAtTest::target);
    TypeRegistry::Component<ExampleClass>("ExampleClass")
        .Base<engine::Behaviour>()
        .Field("originalProjection", &ExampleClass::originalProjection)
        .Field("camera", &ExampleClass::camera);
    TypeRegistry::Component<PatrolWaypoint>("PatrolWaypoint")
        .Base<engine::Behaviour>()
        .Field("StopProbability", &PatrolWaypoint::StopProbability)
        .Field("StopDuration", &PatrolWaypoint::StopDuration)
        .Field("StopDurationVariation", &PatrolWaypoint::StopDurationVariation);
}
