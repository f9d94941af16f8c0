/*
 * Builds the page in a fixed 1920 by 1080 space and maps it onto the real screen with one
 * transform. The three texts are laid out first, since their measured sizes decide where they go;
 * then the list is emptied and filled from back to front.
 */
#include "engine/render/failure_page.h"

#include <algorithm>

namespace lk {
namespace {

// Laid out for 1920 by 1080, as the screens are, in the colours of their panels.
constexpr Vec2 kReference{1920, 1080}, kPanel{1400, 560};
constexpr float kEdge = 6, kMargin = 80;
constexpr Color kDusk{0.06f, 0.08f, 0.17f}, kPanelBlue{0.11f, 0.16f, 0.31f}, kGold{0.85f, 0.64f, 0.25f};
constexpr Color kCream{1, 0.95f, 0.82f}, kInk{0.08f, 0.05f, 0.1f};

}  // namespace

void FailurePage::Draw(Vec2 screen_size, DrawList& list) const {
  const float width = kPanel.x - 2 * kMargin;
  const auto title_text = LayOutText(title, {.face = Typeface::Title, .script = script, .size = 60}, width);
  const auto message_text = LayOutText(message, {.script = script, .size = 36}, width);
  const auto hint_text = LayOutText(hint, {.script = script, .size = 28}, width);

  // The smaller ratio keeps the whole layout visible, and the rest is split evenly: 2560 by 1080
  // gives scale 1 and an offset of 320 across.
  const float scale = std::min(screen_size.x / kReference.x, screen_size.y / kReference.y);
  const Transform2 place = Transform2::Of((screen_size - kReference * scale) / 2, 0, {scale, scale});
  const Rect frame{(kReference.x - kPanel.x) / 2, (kReference.y - kPanel.y) / 2, kPanel.x, kPanel.y};
  const auto centred = [&](const TextLayout& text, float top) {
    return Rect{frame.Center().x - text.size.x / 2, top, text.size.x, text.size.y};
  };
  list.Reset(screen_size);
  // Drawn without `place`, so that it also covers the margins that the scaled layout leaves.
  list.Fill({0, 0, screen_size.x, screen_size.y}, {}, {.color = kDusk});
  list.Fill({frame.x - kEdge, frame.y - kEdge, frame.w + 2 * kEdge, frame.h + 2 * kEdge}, place, {.color = kGold});
  list.Fill(frame, place, {.color = kPanelBlue});
  list.DrawText(title_text, centred(*title_text, frame.y + 60), place, kGold, 4, kInk);
  list.DrawText(message_text, centred(*message_text, frame.Center().y - message_text->size.y / 2 + 20), place, kCream,
                3, kInk);
  // Placed by its lower edge, at 820 - 60 = 760, so longer hints grow upwards.
  list.DrawText(hint_text, centred(*hint_text, frame.Bottom() - 60 - hint_text->size.y), place, kCream.Faded(0.7f), 2,
                kInk);
}

}  // namespace lk
