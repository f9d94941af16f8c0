/*
 * Turns a figure's JSON into bones, slots and animations that refer to each other by index, and
 * computes a bone's pose at a given time. Parsing goes bones, slots, animations, because each step
 * looks names up in what came before it. Files sit behind shared futures that callers and a
 * background thread both wait on, so each is parsed once and then only read.
 */
#include "engine/animation/skeleton_data.h"

#include <future>
#include <map>
#include <optional>
#include <thread>

#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

using TrackKey = SkeletonData::Key;

constexpr const char* kChannelNames[] = {"x", "y", "rotation", "scaleX", "scaleY"};

float Number(const Json& value, float absent = 0) {
  return value.IsNull() ? absent : static_cast<float>(value.AsDouble());
}

template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const T& item) { return item.name == name; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
int RequireIndex(const std::vector<T>& list, const std::string& name) {
  const int index = IndexOf(list, name);
  if (index < 0) throw JsonError("A skeleton mentions \"" + name + "\" without defining it");
  return index;
}

SkeletonData::BonePose ReadPose(const Json& json) {
  SkeletonData::BonePose pose;
  // The comparison turns into 0 or 1, so an absent scale rests at 1 and an absent position or
  // rotation at 0.
  for (size_t i = 0; i < pose.size(); ++i) pose[i] = Number(json[kChannelNames[i]], i >= SkeletonData::kScaleX);
  return pose;
}

SkeletonData::Attachment ReadAttachment(const std::string& name, const Json& json) {
  const Json &rect = json["rect"], &pivot = json["pivot"];
  const Rect source{Number(rect.At(0)), Number(rect.At(1)), Number(rect.At(2)), Number(rect.At(3))};
  // The flip applies before the pose, because pictures run y down and bones y up. The rect puts
  // the pivot at the origin: a pivot of (20, 5) in a 40 by 30 source gives (-20, -5, 40, 30).
  const Transform2 y_up = Transform2::Of({}, 0, {1, -1});
  return {name,
          source,
          {-Number(pivot.At(0)), -Number(pivot.At(1)), source.w, source.h},
          ToTransform(ReadPose(json)) * y_up};
}

std::vector<TrackKey> ReadTrack(const Json& json) {
  std::vector<TrackKey> track;
  for (const Json& key : json) {
    // A key of two elements is Smooth. The words must stand in the order of Ease, because their
    // position is cast to it.
    const int ease = key.Size() > 2 ? ParseChoice(key.At(2).AsString(), "smooth linear in out step") : 0;
    track.push_back({Number(key.At(0)), Number(key.At(1)), static_cast<TrackKey::Ease>(ease)});
  }
  return track;
}

SkeletonData::Animation ReadAnimation(const SkeletonData& data, const std::string& name, const Json& json) {
  SkeletonData::Animation animation{name, Number(json["length"]), {}, {}};
  // Bones and slots without tracks get empty entries too, since the lists are later indexed with
  // no check.
  animation.bones.resize(data.bones.size());
  animation.slots.resize(data.slots.size());
  for (const auto& [bone, tracks] : json["bones"].Members()) {
    auto& channels = animation.bones[RequireIndex(data.bones, bone)];
    for (size_t i = 0; i < channels.size(); ++i) channels[i] = ReadTrack(tracks[kChannelNames[i]]);
  }
  for (const auto& [slot, keys] : json["slots"].Members()) {
    const int index = RequireIndex(data.slots, slot);
    for (const Json& key : keys) {
      // A name the slot lacks becomes -1, so this key hides the slot.
      animation.slots[index].push_back({Number(key.At(0)), data.slots[index].AttachmentIndex(key.At(1).AsString())});
    }
  }
  return animation;
}

float Shape(TrackKey::Ease ease, float t) {
  switch (ease) {
    case TrackKey::Ease::Smooth: return t * t * (3 - 2 * t);
    case TrackKey::Ease::In: return t * t;
    case TrackKey::Ease::Out: return t * (2 - t);
    case TrackKey::Ease::Step: return 0;
    default: return t;
  }
}

// The track must be sorted by time and not empty; Sample skips empty ones. Times outside the keys
// take the value of the nearest key.
float ValueAt(const std::vector<TrackKey>& track, float time) {
  const auto next =
      std::partition_point(track.begin(), track.end(), [&](const TrackKey& key) { return key.time <= time; });
  if (next == track.begin()) return next->value;
  const TrackKey& last = next[-1];
  if (next == track.end()) return last.value;
  // Here last.time <= time < next->time, so the divisor is above 0. Between keys (1, 10) and (3,
  // 20), time 2 gives 15 with Linear and 12.5 with In.
  return Lerp(last.value, next->value, Shape(last.ease, (time - last.time) / (next->time - last.time)));
}

// Each is read by whoever first waits for it.
using Skeletons = std::map<std::string, std::shared_future<SkeletonData>>;

Skeletons ListSkeletons() {
  Skeletons skeletons;
  for (const std::string& path : ListResources("figures")) {
    // An exception from a bad file is kept in the future: the reader's wait() passes over it, and
    // get() in Find throws it to the caller.
    skeletons[path] =
        std::async(std::launch::deferred, [path] { return SkeletonData::Parse(ReadResource(path).value()); });
  }
  return skeletons;
}

}  // namespace

Transform2 ToTransform(const SkeletonData::BonePose& pose) {
  const auto [x, y, rotation, scale_x, scale_y] = pose;
  return Transform2::Of({x, y}, rotation, {scale_x, scale_y});
}

const SkeletonData* SkeletonData::Find(std::string_view name) {
  // Declared before the reader and so destroyed after it: at exit the jthread joins before the map
  // it walks goes away.
  static const Skeletons skeletons = ListSkeletons();
  // Reading one would stall the screen that first shows it, so the others are read ahead.
  static const std::jthread reader([] {
    for (const auto& [path, skeleton] : skeletons) skeleton.wait();
  });
  const auto found = skeletons.find(ToLower("figures/" + std::string(name) + ".json"));
  return found == skeletons.end() ? nullptr : &found->second.get();
}

SkeletonData SkeletonData::Parse(std::string_view text) {
  const Json json = Json::ParseOrThrow(text);
  SkeletonData data;
  for (const Json& bone : json["bones"]) {
    // Only bones read so far are searched, so a parent must come before its children. DrawPose
    // relies on that order.
    const int parent = bone["parent"].IsString() ? RequireIndex(data.bones, bone["parent"].AsString()) : -1;
    data.bones.push_back({bone["name"].AsString(), parent, ReadPose(bone)});
  }
  for (const Json& entry : json["slots"]) {
    Slot slot{entry["name"].AsString(), RequireIndex(data.bones, entry["bone"].AsString()), {}, -1};
    for (const auto& [name, attachment] : json["attachments"][slot.name].Members()) {
      slot.attachments.push_back(ReadAttachment(name, attachment));
    }
    slot.attachment = slot.AttachmentIndex(entry["attachment"].AsString());
    data.slots.push_back(std::move(slot));
  }
  for (const auto& [name, animation] : json["animations"].Members()) {
    data.animations.push_back(ReadAnimation(data, name, animation));
  }
  Vec2 top;
  // Carries the origin of "top" up through its parents: y 100 under a root at y 20, with no scale
  // or rotation, gives 120. Without such a bone the loop does not run.
  for (int bone = data.BoneIndex("top"); bone >= 0; bone = data.bones[bone].parent) {
    top = ToTransform(data.bones[bone].rest)(top);
  }
  data.height = top.y;
  return data;
}

int SkeletonData::Slot::AttachmentIndex(std::string_view wanted) const { return IndexOf(attachments, wanted); }
int SkeletonData::BoneIndex(std::string_view name) const { return IndexOf(bones, name); }
int SkeletonData::SlotIndex(std::string_view name) const { return IndexOf(slots, name); }

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = IndexOf(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

SkeletonData::BonePose SkeletonData::Sample(const Animation* animation, int bone, float time) const {
  BonePose pose = bones[bone].rest;
  for (int i = 0; animation && i < kChannelCount; ++i) {
    const auto& track = animation->bones[bone][i];
    if (track.empty()) continue;
    const float value = ValueAt(track, time);
    // Keys are relative to rest: a rest x of 10 with a key of 5 gives 15, and a rest scale of 2
    // with a key of 0.5 gives 1.
    pose[i] = i >= kScaleX ? pose[i] * value : pose[i] + value;
  }
  return pose;
}

}  // namespace lk
