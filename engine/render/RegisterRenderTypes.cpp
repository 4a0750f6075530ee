/*
 * Makes rendering known to the rest of the engine in one call. Resources learns which file
 * extensions yield pictures, sprites and fonts and how to preload pictures; TypeRegistry learns
 * each render component as a name, a base and a set of getters, setters and methods. Sprites load
 * through the same decode step as textures, so both follow the preloading switch alike. The frame
 * callbacks that drive these components are added last.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    // While a scene or template is preloaded its pictures are read now and decoded on worker threads (or
    // when first drawn, whichever comes first); elsewhere they decode at once.
    auto decode = [](const std::filesystem::path& f, const std::string& p) {
        // The switch is read on each load, not when the loader is registered, so one loader serves
        // both modes: a picture requested during a preload is deferred, and the same request made
        // later in play decodes before it returns.
        return Resources::preloading() ? Texture2D::DecodeDeferred(f, p) : Texture2D::Decode(f, p);
    };
    // Texture2D and Sprite both claim .svg and .png, so the requested type, not the extension,
    // picks the loader. The sprite loader captures decode by value because it runs after this
    // function has returned, when a reference to the local would dangle.
    Resources::RegisterLoader<Texture2D>({".svg", ".png"}, decode);
    Resources::RegisterLoader<Sprite>({".svg", ".png"},
                                      [decode](const std::filesystem::path& f, const std::string& p) {
                                          // A picture that cannot be read (logged once by the decoder) gives
                                          // a sprite without a texture, which draws nothing.
                                          auto s = Sprite::Create(decode(f, p));
                                          // Keeps s non-null, since the next line dereferences it
                                          // and the caller is handed a usable sprite even for an
                                          // unreadable picture.
                                          if (!s) s = Sprite::Empty();
                                          // The name is the file name without folder or extension:
                                          // "ui/hero.png" gives a sprite named "hero". Fonts below
                                          // are named by the same rule.
                                          s->name(f.stem().string());
                                          return s;
                                      });
    // One wait serves both types, because a sprite's background work is the decoding of its
    // texture and so ends up in Texture2D as well.
    auto waitDecodes = [] { Texture2D::WaitForBackgroundDecodes(); };
    // The first callable starts the work for one asset and the second, which takes no asset,
    // blocks until the started decodes are done. Keeping them apart lets many pictures decode side
    // by side before anything waits.
    Resources::RegisterPreload<Texture2D>([](Texture2D& t) { t.DecodeInBackground(); }, waitDecodes);
    Resources::RegisterPreload<Sprite>(
        [](Sprite& s) {
            // A sprite made by Sprite::Empty in the loader above has no texture, so there is
            // nothing to decode.
            if (s.texture()) s.texture()->DecodeInBackground();
        },
        waitDecodes);
    // Fonts get no preload step here: whatever Font::FromFile does happens during the load itself,
    // whether or not a preload is running.
    Resources::RegisterLoader<Font>({".ttf", ".otf"}, [](const std::filesystem::path& f, const std::string&) {
        return Font::FromFile(f.stem().string(), f);
    });

    // Each property is a name, a getter and a setter. Getter and setter are overloads of one
    // method, so the same member address appears twice and the parameter types pick the right one.
    // Renderer has a pure virtual Draw and cannot be created itself; its entry holds the sorting
    // and lighting properties once, for the types below that name it as their base.
    TypeRegistry::Component<Renderer>("Renderer")
        .Base<Behaviour>()
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::sortingLayerName)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::sortingOrder)
        .Property("lit", &Renderer::lit, &Renderer::lit);
    // Adds just what a sprite has beyond Renderer. A new property shared by all renderers belongs
    // in the Renderer entry instead of here.
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::sprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::color)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::flipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::flipY);
    // A camera is a Behaviour and not a Renderer, so it has no sorting layer and is not in
    // Renderer::registry(). RenderSystem reads clearFlags, backgroundColor and the viewport anew
    // each frame, so values set through these properties show in the next frame drawn.
    TypeRegistry::Component<Camera>("Camera")
        .Base<Behaviour>()
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::orthographicSize)
        .Property("orthographic", &Camera::orthographic, &Camera::orthographic)
        .Property("depth", &Camera::depth, &Camera::depth)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::backgroundColor)
        .Property("clearFlags", &Camera::clearFlags, &Camera::clearFlags)
        .Property("cullingMask", &Camera::cullingMask, &Camera::cullingMask)
        .Property("rect", &Camera::rect, &Camera::rect)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::nearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::farClipPlane);
    // Besides properties this type exposes methods, so playback can be started, stopped, cleared
    // or restarted by name. The particles themselves are not exposed as a property.
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Property("duration", &ParticleSystem::duration, &ParticleSystem::duration)
        .Property("loop", &ParticleSystem::loop, &ParticleSystem::loop)
        .Property("playOnAwake", &ParticleSystem::playOnAwake, &ParticleSystem::playOnAwake)
        .Property("emissionRate", &ParticleSystem::emissionRate, &ParticleSystem::emissionRate)
        .Property("burstCount", &ParticleSystem::burstCount, &ParticleSystem::burstCount)
        .Property("startLifetime", &ParticleSystem::startLifetime, &ParticleSystem::startLifetime)
        .Property("startSpeed", &ParticleSystem::startSpeed, &ParticleSystem::startSpeed)
        .Property("startSize", &ParticleSystem::startSize, &ParticleSystem::startSize)
        .Property("startColor", &ParticleSystem::startColor, &ParticleSystem::startColor)
        .Property("simulationSpeed", &ParticleSystem::simulationSpeed, &ParticleSystem::simulationSpeed)
        .Property("useUnscaledTime", &ParticleSystem::useUnscaledTime, &ParticleSystem::useUnscaledTime)
        .Property("spreadAngle", &ParticleSystem::spreadAngle, &ParticleSystem::spreadAngle)
        .Property("gravity", &ParticleSystem::gravity, &ParticleSystem::gravity)
        .Property("maxParticles", &ParticleSystem::maxParticles, &ParticleSystem::maxParticles)
        .Property("sprite", &ParticleSystem::sprite, &ParticleSystem::sprite)
        .Property("additive", &ParticleSystem::additive, &ParticleSystem::additive)
        .Property("collision", &ParticleSystem::collision, &ParticleSystem::collision)
        .Property("collidesWith", &ParticleSystem::collidesWith, &ParticleSystem::collidesWith)
        .Property("collisionRadius", &ParticleSystem::collisionRadius, &ParticleSystem::collisionRadius)
        .Property("killOnCollision", &ParticleSystem::killOnCollision, &ParticleSystem::killOnCollision)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Restart", &ParticleSystem::Restart);
    // The setter of positions is called SetPositions, unlike the other properties here, where
    // getter and setter share one name.
    TypeRegistry::Component<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
        .Property("startWidth", &LineRenderer::startWidth, &LineRenderer::startWidth)
        .Property("endWidth", &LineRenderer::endWidth, &LineRenderer::endWidth)
        .Property("widthMultiplier", &LineRenderer::widthMultiplier, &LineRenderer::widthMultiplier)
        .Property("startColor", &LineRenderer::startColor, &LineRenderer::startColor)
        .Property("endColor", &LineRenderer::endColor, &LineRenderer::endColor)
        .Property("useWorldSpace", &LineRenderer::useWorldSpace, &LineRenderer::useWorldSpace)
        .Property("loop", &LineRenderer::loop, &LineRenderer::loop);
    // The recorded points have no property, in contrast to LineRenderer's positions; by name they
    // can only be dropped, through Clear.
    TypeRegistry::Component<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Property("time", &TrailRenderer::time, &TrailRenderer::time)
        .Property("startWidth", &TrailRenderer::startWidth, &TrailRenderer::startWidth)
        .Property("endWidth", &TrailRenderer::endWidth, &TrailRenderer::endWidth)
        .Property("startColor", &TrailRenderer::startColor, &TrailRenderer::startColor)
        .Property("endColor", &TrailRenderer::endColor, &TrailRenderer::endColor)
        .Property("minVertexDistance", &TrailRenderer::minVertexDistance, &TrailRenderer::minVertexDistance)
        .Property("emitting", &TrailRenderer::emitting, &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
    // A light is a Renderer too, so RenderSystem culls, sorts and draws it along with sprites, and
    // its sorting layer and order decide what it is drawn over.
    TypeRegistry::Component<Light>("Light")
        .Base<Renderer>()
        .Property("type", &Light::type, &Light::type)
        .Property("color", &Light::color, &Light::color)
        .Property("intensity", &Light::intensity, &Light::intensity)
        .Property("range", &Light::range, &Light::range);

    // Without these callbacks the components could be created and edited, but nothing here would
    // step particles and trails or draw a frame.
    RenderSystem::Install();
}

} // namespace engine
