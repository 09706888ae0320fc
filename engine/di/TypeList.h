#pragma once

namespace engine {

// A list of types. C++ has no reflection, so a class names the interfaces the container may
// bind it to:  `using Interfaces = engine::TypeList<IFoo, IInitializable>;`
// BindInterfacesTo<Impl>() binds Impl::Interfaces; BindInterfacesAndSelfTo<Impl>() adds Impl.
template <class... Types>
struct TypeList {};

}  // namespace engine
