// How widgets are measured and placed. Widths are settled first, then heights, since text wraps.

#include <numeric>

#include "engine/ui/widget.h"

namespace lk {
namespace {

using Kind = Length::Kind;

// Same figure as the default of maxW and maxH, so it stands for no limit.
constexpr float kUnlimited = 1e6f;

// The part of the spare room that goes before an item. Spread gives 0 like Start; ArrangeLine does
// the spreading by widening its step instead.
float Share(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.f : 0.f; }

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

// Counts the gaps between items, so one item has none. The test also keeps an empty list from
// wrapping count - 1 round to a huge unsigned number.
float Gaps(size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// Gives the room left to the "fill" items. Where there is too little, the largest "auto" items give way first.
void Distribute(std::vector<float>& sizes, const std::vector<Length>& lengths, float room) {
  // Expects room with gaps and margins already taken off. Fixed and percent sizes are subtracted
  // as they are, and the incoming size of a fill item is ignored.
  float weights = 0;
  std::vector<float> yielding;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (lengths[i].kind == Kind::Fill) {
      weights += lengths[i].value;
    } else if (lengths[i].kind == Kind::Auto) {
      yielding.push_back(sizes[i]);
    } else {
      room -= sizes[i];
    }
  }
  // The smallest go first, so what they leave unused raises the cap for the larger ones. Autos of
  // 50, 100 and 300 in a room of 300 see caps of 100, 125 and 150 and end as 50, 100 and 150. The
  // last cap is the one applied, and without the sort it could be too low or too high.
  std::sort(yielding.begin(), yielding.end());
  float cap = kUnlimited;
  for (size_t i = 0; i < yielding.size(); ++i) {
    cap = std::max(room, 0.f) / static_cast<float>(yielding.size() - i);
    room -= std::min(yielding[i], cap);
  }
  for (size_t i = 0; i < sizes.size(); ++i) {
    // By now room holds only what the other kinds left. With 150 left, weights 1 and 2 give 50 and
    // 100; a negative rest gives 0.
    if (lengths[i].kind == Kind::Fill) sizes[i] = std::max(room, 0.f) * lengths[i].value / weights;
    if (lengths[i].kind == Kind::Auto) sizes[i] = std::min(sizes[i], cap);
  }
}

// Auto and Fill both come out as the whole room. WidthIn and HeightIn deal with Auto before
// calling this, and a fill weight counts only in Distribute.
float Resolve(const Length& length, float room) {
  return length.kind == Kind::Fixed ? length.value : length.kind == Kind::Percent ? room * length.value / 100 : room;
}

}  // namespace

Rect Widget::Inner() const { return {pad_.left, pad_.top, rect_.w - pad_.Total().x, rect_.h - pad_.Total().y}; }

// Works on a copy, so erasing pinned items leaves the shown list whole. In a Free flow pinned
// children stay in, since everything there is placed by its anchor.
std::vector<Widget*> Widget::Flowing() {
  std::vector<Widget*> items = Shown();
  if (flow != Flow::Free) std::erase_if(items, [](const Widget* item) { return item->pinned_; });
  return items;
}

// Includes padding but not margins. A negative cache means not measured yet; a fixed width skips
// the cache, the content and the min and max.
float Widget::NaturalWidth() {
  if (width().kind == Kind::Fixed) return width().value;
  if (natural_width_ < 0) natural_width_ = std::clamp(ContentWidth() + pad_.Total().x, minW, maxW);
  return natural_width_;
}

float Widget::NaturalHeight(float own_width) {
  if (height().kind == Kind::Fixed) return height().value;
  // The cache holds the height for one width only, as another width may wrap text differently. The
  // content is measured without padding: a width of 200 with 10 on either side asks for the height
  // at 180.
  if (std::exchange(measured_for_, own_width) != own_width) {
    natural_height_ = std::clamp(ContentHeight(own_width - pad_.Total().x) + pad_.Total().y, minH, maxH);
  }
  return natural_height_;
}

// The room passed in still includes this widget's margins. With 300 of room and 20 of margins, an
// auto widget that wants 400 gets 280 and a 50% one gets 140. The clamp comes last, so minW wins
// even where the room is smaller; minW must not exceed maxW.
float Widget::WidthIn(float room) {
  room -= margin_.Total().x;
  return std::clamp(width().kind == Kind::Auto ? std::min(NaturalWidth(), room) : Resolve(width(), room), minW, maxW);
}

float Widget::HeightIn(float room, float own_width) {
  room -= margin_.Total().y;
  const float wanted = height().kind == Kind::Auto ? std::min(NaturalHeight(own_width), room) : Resolve(height(), room);
  return std::clamp(wanted, minH, maxH);
}

std::vector<float> Widget::RowWidths(const std::vector<Widget*>& items, float room) {
  std::vector<float> widths;
  std::vector<Length> lengths;
  // Percentages are taken from the full room, while Distribute gets only what gaps and margins
  // leave. Three items in 400 with a gap of 10 share 380, so two fixed ones of 100 leave 180 for a
  // fill item.
  float left = room - Gaps(items.size(), gap);
  for (Widget* item : items) {
    widths.push_back(item->WidthIn(room));
    lengths.push_back(item->width());
    left -= item->margin_.Total().x;
  }
  Distribute(widths, lengths, left);
  return widths;
}

// Each column but the last brings a gap, so adding one gap to the room makes a plain division
// work: 320 of room with cells of 100 and gaps of 10 gives 330 / 110 = 3. The extra 0.01 keeps
// rounding from losing a column that fits exactly, and the lower bound of 1 guards against
// dividing by zero.
int Widget::GridColumns(float room, float cell_width) const {
  return columns > 0 ? columns : std::max(1, static_cast<int>((room + gap + 0.01f) / std::max(cell_width + gap, 1.f)));
}

float Widget::ContentWidth() {
  const std::vector<Widget*> items = Flowing();
  float widest = 0, total = 0;
  for (Widget* item : items) {
    // A picture stretched behind the content does not decide how large the content is.
    if (flow == Flow::Free && item->width().kind == Kind::Fill && item->Shown().empty()) continue;
    const float outer = item->NaturalWidth() + item->margin_.Total().x;
    widest = std::max(widest, outer);
    total += outer;
  }
  // A grid without a set column count asks for enough width to put all its items in one row; a
  // narrower place makes it wrap later.
  const size_t across = flow == Flow::Grid && columns > 0 ? columns : items.size();
  if (flow == Flow::Grid) return widest * static_cast<float>(across) + Gaps(across, gap);
  return flow == Flow::Row ? total + Gaps(across, gap) : widest;
}

float Widget::ContentHeight(float width) {
  const std::vector<Widget*> items = Flowing();
  if (items.empty()) return 0;
  if (flow == Flow::Grid) {
    const int across = GridColumns(width, items[0]->NaturalWidth());
    // Rounds up, so 7 items at 3 across take 3 rows. The cell width below is worked out as in
    // ArrangeGrid and has to stay the same there, or the measured height will not match the placed
    // one.
    const size_t rows = (items.size() + across - 1) / across;
    const float cell_width = items[0]->WidthIn((width - Gaps(across, gap)) / static_cast<float>(across));
    return items[0]->NaturalHeight(cell_width) * static_cast<float>(rows) + Gaps(rows, gap);
  }
  const std::vector<float> widths = flow == Flow::Row ? RowWidths(items, width) : std::vector<float>();
  float tallest = 0, total = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    Widget& item = *items[i];
    if (flow != Flow::Column && item.height().kind == Kind::Fill && item.Shown().empty()) continue;
    // Measures at the width the item will really get: its share in a row, or its own choice
    // elsewhere.
    const float outer = item.NaturalHeight(widths.empty() ? item.WidthIn(width) : widths[i]) + item.margin_.Total().y;
    tallest = std::max(tallest, outer);
    total += outer;
  }
  return flow == Flow::Column ? total + Gaps(items.size(), gap) : tallest;
}

void Widget::Place(const Rect& place) {
  // Compared before rect_ is overwritten. A move alone does not arrange the children again,
  // because their rectangles are relative to this widget.
  const bool resized = place.Size() != rect_.Size();
  rect_ = {place.x + shift_.x, place.y + shift_.y, place.w, place.h};
  // The exchange stands first so that dirty_ is cleared even when the size changed too; the other
  // way round, the flag would survive and cause a second pass.
  if (std::exchange(dirty_, false) || resized) ArrangeContent(Inner());
}

void Widget::ArrangeContent(const Rect& inner) {
  if (flow == Flow::Grid) ArrangeGrid(inner);
  if (flow == Flow::Row || flow == Flow::Column) ArrangeLine(inner, flow == Flow::Column);
  for (Widget* child : Shown()) {
    if (flow == Flow::Free) {
      ArrangeFree(*child, inner);
    } else if (child->pinned_) {
      // Pinned children of a row, column or grid are placed in the whole rectangle, ignoring the
      // padding.
      ArrangeFree(*child, {0, 0, rect_.w, rect_.h});
    }
  }
}

void Widget::ArrangeFree(Widget& child, const Rect& inner) {
  const float w = child.WidthIn(inner.w), h = child.HeightIn(inner.h, w);
  // The anchor splits the spare room. A child of 100 with margins of 10 in a width of 400 has 280
  // to spare, so at 0.5 it starts at 10 + 140 = 150. A child that is too large has negative spare
  // room and sticks out by the same split.
  const Vec2 spare = inner.Size() - child.margin_.Total() - Vec2{w, h};
  const Vec2 origin = inner.Origin() + child.margin_.Start() + spare * child.at_;
  child.Place({origin.x, origin.y, w, h});
}

// Axis 0 lays out a row, axis 1 a column. Sizes along the axis are settled for all items first,
// since fill and auto items depend on their siblings.
void Widget::ArrangeLine(const Rect& inner, int axis) {
  const std::vector<Widget*> items = Flowing();
  std::vector<float> along;
  float room = inner.Size()[axis] - Gaps(items.size(), gap);
  for (const Widget* item : items) room -= item->margin_.Total()[axis];
  if (axis == 0) {
    along = RowWidths(items, inner.w);
  } else {
    std::vector<Length> lengths;
    for (Widget* item : items) {
      along.push_back(item->HeightIn(inner.h, item->WidthIn(inner.w)));
      lengths.push_back(item->height());
    }
    Distribute(along, lengths, room);
  }

  const float spare = room - Sum(along);
  // With Spread, the spare room is divided among the gaps: three items with 60 to spare and a gap
  // of 10 step by 10 + 30 = 40.
  const float step = gap + (justify == Align::Spread && items.size() > 1 ? spare / Gaps(items.size(), 1) : 0);
  float cursor = inner.Origin()[axis] + spare * Share(justify);
  for (size_t i = 0; i < items.size(); ++i) {
    Widget& item = *items[i];
    const Vec2 size =
        axis == 0 ? Vec2{along[i], item.HeightIn(inner.h, along[i])} : Vec2{item.WidthIn(inner.w), along[i]};
    Vec2 origin = inner.Origin() + item.margin_.Start() + (inner.Size() - item.margin_.Total() - size) * Share(align);
    // Replaces the coordinate along the axis, so align acts only across it.
    origin[axis] = cursor + item.margin_.Start()[axis];
    item.Place({origin.x, origin.y, size.x, size.y});
    cursor += along[i] + item.margin_.Total()[axis] + step;
  }
}

// All cells take the size of the first.
void Widget::ArrangeGrid(const Rect& inner) {
  const std::vector<Widget*> items = Flowing();
  if (items.empty()) return;
  const int count = static_cast<int>(items.size()), across = GridColumns(inner.w, items[0]->NaturalWidth());
  const float w = items[0]->WidthIn((inner.w - Gaps(across, gap)) / static_cast<float>(across));
  const float h = items[0]->NaturalHeight(w);
  for (int i = 0; i < count; ++i) {
    const auto [row, column] = std::div(i, across);
    // A centred grid centres each row; otherwise short rows start where the full ones do.
    const int in_row = justify == Align::Center ? std::min(across, count - row * across) : across;
    // With 7 items at 3 across, cells of 100 and a width of 320, a centred last row holds one cell
    // and has 220 to spare. It starts at 110 only if align is Center too, as align decides how the
    // spare room is split.
    const float spare = inner.w - w * static_cast<float>(in_row) - Gaps(in_row, gap);
    items[i]->Place({inner.x + spare * Share(align) + (w + gap) * static_cast<float>(column),
                     inner.y + (h + gap) * static_cast<float>(row), w, h});
  }
}

}  // namespace lk
