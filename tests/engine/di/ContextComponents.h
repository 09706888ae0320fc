/*
 * Supplies the components and installers that the context tests put into scenes and templates. An
 * installer binds an int under "Answer", Reader picks it up in Inject and writes it to the shared
 * Journal() in Awake, so one journal line shows both the order of events and whether injection
 * came first. RegisterTestTypes has to run before a test loads JSON that names these types.
 */
#pragma once

#include "DiFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Installer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ScriptableObjectInstaller.h"

#include <functional>
#include <string>

namespace ditest {

// Reads the int bound under "Answer" in Inject; its Awake notes what it had by then (-1: nothing).
class Reader : public engine::Component {
public:
    void Inject(engine::Container& c) override {
        if (auto answer = c.TryResolve<int>("Answer")) value = *answer;
    }
    void Awake() override { Journal().push_back(Name() + ".Awake " + std::to_string(value)); }
    int value = -1;
};

// Adds no behaviour. Being a type of its own lets RegisterTestTypes give it order -100 without
// moving Reader.
class EarlyReader : public Reader {};

// Notes Initialize and Dispose.
class Lifecycled : public engine::IInitializable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IInitializable, engine::IDisposable>;
    explicit Lifecycled(std::string name = "Lifecycled") : name(std::move(name)) {}
    void Initialize() override { Journal().push_back(name + ".Initialize"); }
    void Dispose() override { Journal().push_back(name + ".Dispose"); }
    std::string name;
};

// A plain installer that notes itself and runs an optional extra step.
class NamedInstaller : public engine::Installer {
public:
    explicit NamedInstaller(std::string name, std::function<void(engine::Container&)> extra = {})
        : name(std::move(name)), extra(std::move(extra)) {}
    void InstallBindings(engine::Container& c) override {
        Journal().push_back(name + ".Install");
        // Calling an empty std::function throws std::bad_function_call, so the default has to be
        // skipped.
        if (extra) extra(c);
    }
    std::string name;
    std::function<void(engine::Container&)> extra;
};

// A settings-asset installer: binds its value under "Answer".
class AnswerSettings : public engine::ScriptableObjectInstaller {
public:
    void Fields(engine::FieldVisitor& v) override { v.Field("m_value", value); }
    void InstallBindings(engine::Container& c) override {
        Journal().push_back(Name() + ".Install");
        c.BindInstance(value).WithId("Answer");
    }
    int value = 0;
};

// A component installer; `extra` lets a test add bindings.
class ModuleInstaller : public engine::MonoInstaller {
public:
    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_label", label);
        v.Field("m_answer", answer);
    }
    void InstallBindings(engine::Container& c) override {
        Journal().push_back(label + ".Install");
        // A negative answer binds nothing: the default -1 leaves "Answer" for another installer or
        // for extra, while 0 is bound like any other value.
        if (answer >= 0) c.BindInstance(answer).WithId("Answer");
        if (extra) extra(c);
    }
    std::string label = "Module";
    int answer = -1;
    // Static because the instances come from JSON, so a test has no object to set it on before the
    // install runs. Every instance shares it.
    static inline std::function<void(engine::Container&)> extra;
};

inline void RegisterTestTypes() {
    engine::ComponentRegistry::Register<Reader>("Reader");
    engine::ComponentRegistry::Register<EarlyReader>("EarlyReader");
    engine::ComponentRegistry::Register<ModuleInstaller>("ModuleInstaller");
    engine::ComponentRegistry::RegisterAsset<AnswerSettings>("AnswerSettings");
    engine::ExecutionOrder::Set("EarlyReader", -100);
    // Drops a callable that an earlier test in the same process may have left behind.
    ModuleInstaller::extra = nullptr;
}

}  // namespace ditest
