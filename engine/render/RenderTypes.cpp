/*
 * Ties each class, given as a template argument, to the name the registry knows it by. Components
 * and assets go through separate calls.
 */
#include "engine/render/RenderTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStackData.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// Names are plain strings without a namespace, as with video::VideoPlayer and audio::AudioSource.
// Renderer, the base of the mesh, skinned mesh and sprite renderers, has no entry of its own.
void RegisterRenderTypes() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraStackData>("CameraStackData");
    ComponentRegistry::Register<video::VideoPlayer>("VideoPlayer");
    ComponentRegistry::Register<AudioListener>("AudioListener");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<audio::AudioSource>("AudioSource");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    // Assets take their name from the class's kTypeName, so the string is written in one place;
    // for RenderTexture it is the type named in its .asset file.
    ComponentRegistry::RegisterAsset<Material>(Material::kTypeName);
    ComponentRegistry::RegisterAsset<RenderTexture>(RenderTexture::kTypeName);
}

}  // namespace engine
