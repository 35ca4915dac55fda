#pragma once
// The services' tests: a caller object for the services' asynchronous answers.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/support/ServiceFilesTest.h"

namespace servicestest {

class ServicesTest : public testsupport::ServiceFilesTest {
protected:
    void SetUp() override {
        ServiceFilesTest::SetUp();
        caller = engine::GameObject::Create("Caller")->AddComponent<engine::Component>();
    }
    engine::Component* caller = nullptr;
};

} // namespace servicestest
