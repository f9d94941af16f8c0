/*
 * Builds a scene from a map's JSON and draws its bands of scenery as rows of tiles. MakeMapScene,
 * which World knows as a scene maker, attaches a plain layer for the sky, then one layer for each
 * entry and, if the map names a colour for them, the motes. MapLayer::Draw places the tiles anew
 * from the current view.
 */
#include "engine/animation/map_scene.h"

#include "base/files.h"
#include "base/json.h"
#include "engine/animation/camera.h"
#include "engine/animation/particles.h"
#include "engine/scene/bind.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace lk {

BIND(MapLayer, src, top, enlarge, parallax, scrollOffset, blend);

namespace {

constexpr int kBackOrder = -100, kFrontOrder = 5;

// The variable exists for its initialiser, which registers the maker at program start.
[[maybe_unused]] const bool kRegistered = World::AddSceneMaker(MakeMapScene);

Color ColorOf(const Json& value) { return Color::FromHtml(value.AsString()).value_or(kBlack); }

float NumberOr(const Json& value, float absent) {
  return value.IsNull() ? absent : static_cast<float>(value.AsDouble());
}

MapLayer& AttachLayer(Node& scene, int order) {
  auto& layer = static_cast<MapLayer&>(scene.Attach(std::make_unique<MapLayer>()));
  layer.layer = "Background";
  layer.order = order;
  return layer;
}

}  // namespace

void MapLayer::Draw(const VisualState& state) {
  const View& view = state.view;
  if (!src) return state.list.Fill(view.bounds, {}, {state.tint, blend});

  // Scenery never shrinks with the zoom, so that it covers the height of any screen.
  const float pixels = view.bounds.h / Camera::kFrameHeight;
  // With parallax 0.5, a view zoom of 1.4 enlarges the band by 1.2, while 0.8 counts as 1.
  const float zoom = 1 + std::max(view.zoom - 1, 0.f) * parallax;
  // origin is where the field's zero point lands on the screen, centre where the view's own
  // transform puts zero. Parallax moves the band between the two.
  const Vec2 origin = view.At({})({}), centre = view.screen({});
  const float ground = Camera::Main() ? Camera::Main()->groundLine : 0;
  const Vec2 tile = src.Size() * (enlarge * zoom * pixels);
  // Measuring from the ground line makes the band grow about it: with top 220, ground 720 and
  // pixels 1, a zoom of 1.2 puts the top 600 above centre.y instead of 500.
  const float y = centre.y + (top - ground) * zoom * pixels;
  const float start = centre.x + (origin.x - centre.x) * parallax - tile.x * (0.5f + scrollOffset);

  // Tiles meet on whole pixels, or a seam would show.
  for (float i = std::floor((view.bounds.x - start) / tile.x); start + i * tile.x < view.bounds.Right(); ++i) {
    // The right edge is the same sum as the next tile's left edge, so both round to one pixel.
    // Adding a rounded width would let errors pile up.
    const float left = std::round(start + i * tile.x), right = std::round(start + (i + 1) * tile.x);
    const Rect place{left, std::round(y), right - left, std::round(y + tile.y) - std::round(y)};
    state.list.Draw(src, place, {}, {state.tint, blend});
  }
}

std::unique_ptr<Node> MakeMapScene(std::string_view name) {
  const auto text = ReadResource("Maps/" + std::string(name) + ".json");
  if (!text) return nullptr;
  // A missing map gives null above, but one that cannot be parsed throws.
  const Json map = Json::ParseOrThrow(*text);
  auto scene = std::make_unique<Node>();
  scene->name = name;
  AttachLayer(*scene, kBackOrder).color = ColorOf(map["sky"]);
  for (const Json& entry : map["layers"]) {
    MapLayer& layer = AttachLayer(*scene, entry["front"] == Json(true) ? kFrontOrder : kBackOrder);
    layer.src = Sprite::Load(entry["picture"].AsString());
    layer.top = NumberOr(entry["y"], 0);
    layer.enlarge = NumberOr(entry["scale"], 1);
    // A band without this entry moves with the ground, unlike a new MapLayer, whose parallax is 0.
    layer.parallax = NumberOr(entry["parallax"], 1);
  }
  if (map["motes"].IsString()) {
    scene->Attach(BuildLayout("MapMotes")).As<Particles>()->color = ColorOf(map["motes"]);
  }
  return scene;
}

}  // namespace lk
