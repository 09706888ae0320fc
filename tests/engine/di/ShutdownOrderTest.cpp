#include "ContextComponents.h"

#include <optional>

namespace ditest {
namespace {

// A settings asset that binds a service reading it; both note what they see at shutdown.
class GoodbyeSettings : public engine::ScriptableObjectInstaller {
public:
    ~GoodbyeSettings() override { Journal().push_back("settings freed"); }
    void Fields(engine::FieldVisitor& v) override { v.Field("m_text", text); }
    void InstallBindings(engine::Container& c) override;
    std::string text;
};

class Farewell : public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IDisposable>;
    explicit Farewell(GoodbyeSettings* settings) : settings_(settings) {}
    void Dispose() override { Journal().push_back("dispose reads " + settings_->text); }

private:
    GoodbyeSettings* settings_;  // owned by the resource cache, as settings assets are
};

void GoodbyeSettings::InstallBindings(engine::Container& c) {
    c.BindInterfacesTo<Farewell>().FromInstance(std::make_shared<Farewell>(this)).AsSingle().NonLazy();
}

// The engine shuts down with a project context whose service reads its settings asset when it
// is disposed: the asset must still be there, whichever of the two caches was made first.
TEST(ShutdownOrderTest, TheProjectContextIsDisposedBeforeTheAssetsAreFreed) {
    testsupport::TempContentRoot content("zesto-di");
    ASSERT_FALSE(content.Path().empty());
    content.Write("Resources/Settings/Goodbye.asset", R"({"type": "GoodbyeSettings", "fields": {"m_text": "bye"}})");
    engine::ComponentRegistry::RegisterAsset<GoodbyeSettings>("GoodbyeSettings");
    Journal().clear();
    {
        engine::ManualClock clock;
        std::optional<engine::Engine> engine(std::in_place, clock);
        engine::Resources::UnloadAll();  // the resource cache is in use before the context
        engine::ProjectContext::AddPreInstallHook([](engine::ProjectContext& context) {
            context.SetScriptableObjectInstallers({engine::Resources::Load<GoodbyeSettings>("Settings/Goodbye")});
        });
        engine::ProjectContext::Instance();
        engine->Steps(2, 0.02f);
        engine.reset();
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose reads bye", "settings freed"}));
}

}  // namespace
}  // namespace ditest
